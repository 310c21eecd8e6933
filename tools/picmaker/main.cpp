// picmaker OUTDIR [ICONDIR]
// picmaker --traditional DIR: the pictures that carry words, lettered in Traditional, for the
// Traditional windows (they live outside the content store).
// Renders the program's pictures, encodes them to their exact sizes and checks
// every file it wrote. Run with QT_QPA_PLATFORM=offscreen.

#include "Ink.h"
#include "JpegCheck.h"
#include "JpegWriter.h"
#include "Pictures.h"
#include "Sizes.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <exception>

namespace {

// Runs the tool in one of three modes chosen from the arguments: the full picture set with
// optional icons, the system pictures in Traditional lettering, or the desktop icons. Each JPEG
// goes through makeJpeg, which renders it, fits it to its byte count, writes it, then reads it
// back from disk for checking. The icon functions likewise reload what they saved. Helpers report
// trouble on the error stream and return false, so a run carries on past a bad picture and main
// turns the results into the exit code. Both streams are function statics that buffer their text
// and flush it at normal exit at the latest.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    // Kept apart from out(), so messages on the two streams may not appear in the order they were
    // written.
    static QTextStream stream(stderr);
    return stream;
}

// Chooses the renderer by picture name. Lettering is passed on for the lot tubes and system cards
// but has no effect on the Tui Bei cards.
QImage render(const PictureSize &picture, Lettering lettering)
{
    const QSize size(picture.width, picture.height);
    if (picture.name == "QIAN1")
        return renderLotTube(1, size, lettering);
    if (picture.name == "QIAN2")
        return renderLotTube(2, size, lettering);
    // A card's place in kTuiBeiPictures is its image number: entry 0 is image 1. Reordering that
    // table would put a different scene under each name.
    for (int n = 1; n <= int(kTuiBeiPictures.size()); ++n) {
        if (kTuiBeiPictures[n - 1].name == picture.name)
            return renderTuiBei(n, size);
    }
    // Any name not matched above is taken to be a system card.
    return renderSystemCard(picture.name, size, lettering);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write or the -1 that write returns on error both differ from the size and count as
    // failure. The file closes on return, so a later readFile opens it afresh.
    return file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file, so the caller's
    // check has to deal with empty input.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool makeJpeg(const QDir &dir, const PictureSize &picture, Lettering lettering = Lettering::Simplified)
{
    // A string_view need not end in a null character, so the length is passed along.
    const QString name = QString::fromUtf8(picture.name.data(), qsizetype(picture.name.size()));
    const QImage image = render(picture, lettering);
    // Checked before encoding, so a renderer that ignores the requested size is reported as such.
    if (image.size() != QSize(picture.width, picture.height)) {
        err() << name << ": rendered at the wrong size\n";
        return false;
    }
    const auto fitted = jpeg::encodeExact(image, picture.bytes, picture.exif);
    if (!fitted) {
        err() << name << ": cannot get down to " << picture.bytes << " bytes\n";
        return false;
    }
    const QString path = dir.filePath(name + ".jpg");
    if (!writeFile(path, fitted->bytes)) {
        err() << name << ": cannot write " << path << "\n";
        return false;
    }
    // Checks the bytes read back from disk, not those in memory, so damage done in writing shows
    // up too.
    const QStringList faults
        = jpeg::check(readFile(path), { picture.width, picture.height, picture.bytes, picture.exif });
    for (const QString &fault : faults)
        err() << name << ": " << fault << "\n";
    // Printed even when faults were found; only the return value tells the two apart. The width -9
    // aligns the name left. Padding is the target less the natural size: a 20000 byte target and a
    // natural 19400 show 600.
    out() << QString("%1 %2x%3 %4 bytes  quality %5  padding %6\n")
                 .arg(name, -9)
                 .arg(picture.width)
                 .arg(picture.height)
                 .arg(picture.bytes, 6)
                 .arg(fitted->quality)
                 .arg(picture.bytes - fitted->naturalSize);
    return faults.isEmpty();
}

bool makeIcons(const QDir &dir)
{
    bool ok = true;
    const QImage icon = renderAppIcon();
    const QString iconPath = dir.filePath("app.png");
    if (!icon.save(iconPath, "PNG")) {
        err() << "cannot write " << iconPath << "\n";
        ok = false;
    }
    // Loaded again from disk because the format that counts is the one a reader gets. A failed
    // load gives a null image of size 0 x 0, which fails the test below.
    const QImage back(iconPath);
    if (back.size() != QSize(32, 32) || back.format() != QImage::Format_Indexed8) {
        err() << "app.png did not read back as a 32 x 32 indexed image\n";
        ok = false;
    }
    for (std::string_view glyph : kMenuGlyphs) {
        const QString path = dir.filePath(QString::fromUtf8(glyph.data(), qsizetype(glyph.size())) + ".png");
        const QImage image = renderMenuGlyph(glyph);
        // The tests run left to right, so the file is reloaded only after a successful save.
        if (!image.save(path, "PNG") || QImage(path).size() != QSize(16, 16)
            || !QImage(path).hasAlphaChannel()) {
            err() << "cannot write a 16 x 16 glyph to " << path << "\n";
            ok = false;
        }
    }
    return ok;
}

// The desktop's icon theme: DIR/NxN/chengxin.png at the sizes the hicolor theme lists.
bool makeDesktopIcons(const QDir &dir)
{
    bool ok = true;
    for (int size : { 16, 32, 48, 64, 128, 256 }) {
        // One arg call fills both places: 48 gives "48x48".
        const QString folder = dir.filePath(QStringLiteral("%1x%1").arg(size));
        const QString path = folder + "/chengxin.png";
        // mkpath also succeeds when the folder already exists, so the tool can be run again over
        // earlier output.
        if (!QDir().mkpath(folder) || !renderDesktopIcon(size).save(path, "PNG")
            || QImage(path).size() != QSize(size, size)) {
            err() << "cannot write " << path << "\n";
            ok = false;
        }
    }
    return ok;
}

// Qt quietly substitutes another font when the wanted one is missing. QFontInfo describes the font
// really matched, so comparing its family reveals a substitute.
bool kaiFontPresent()
{
    return QFontInfo(ink::kaiFont(20)).family() == ink::kKaiFamily;
}

} // namespace

int main(int argc, char **argv)
{
    // Must exist before any font is looked up or text is drawn. It also removes the options Qt
    // itself handles, which is why the counts below use app.arguments() and not argc.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The option forms are tested first because they too have three arguments, and would otherwise
    // be read as OUTDIR and ICONDIR.
    if (args.size() == 3 && args[1] == "--desktop-icons")
        return makeDesktopIcons(QDir(args[2])) ? 0 : 1;
    if (args.size() == 3 && args[1] == "--traditional") {
        if (!kaiFontPresent() || !QDir().mkpath(args[2]))
            return 1;
        int failures = 0;
        // Tui Bei cards are left out here, as their renderer takes no lettering.
        for (const PictureSize &picture : kSystemPictures)
            failures += makeJpeg(QDir(args[2]), picture, Lettering::Traditional) ? 0 : 1;
        return failures == 0 ? 0 : 1;
    }
    if (args.size() < 2 || args.size() > 3) {
        err() << "usage: picmaker OUTDIR [ICONDIR] | picmaker --desktop-icons DIR | picmaker --traditional "
                 "DIR\n";
        return 2;
    }
    if (!kaiFontPresent()) {
        err() << "font \"" << ink::kKaiFamily << "\" is not installed\n";
        return 1;
    }
    // An exception from a renderer, such as a motif without a painter, ends the whole run with
    // code 1, unlike a false result, which is only counted. Files already written stay in place.
    try {
        const QDir outDir(args[1]);
        if (!QDir().mkpath(outDir.path())) {
            err() << "cannot create " << outDir.path() << "\n";
            return 1;
        }
        int failures = 0;
        for (const PictureSize &picture : kSystemPictures)
            failures += makeJpeg(outDir, picture) ? 0 : 1;
        for (const PictureSize &picture : kTuiBeiPictures)
            failures += makeJpeg(outDir, picture) ? 0 : 1;
        if (args.size() == 3) {
            const QDir iconDir(args[2]);
            // The icon step adds one to the count however many icons in it failed.
            if (!QDir().mkpath(iconDir.path()) || !makeIcons(iconDir))
                ++failures;
        }
        if (failures > 0) {
            err() << failures << " picture(s) failed\n";
            return 1;
        }
    } catch (const std::exception &e) {
        err() << "picmaker: " << e.what() << "\n";
        return 1;
    }
    out() << "all pictures written and checked\n";
    return 0;
}

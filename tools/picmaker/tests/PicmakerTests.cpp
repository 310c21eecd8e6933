// Tests for the picture maker: the counting words, the size table, the exact
// size encoder and the checker that guards the files it writes.

#include "Exif.h"
#include "JpegCheck.h"
#include "JpegWriter.h"
#include "Numerals.h"
#include "Pictures.h"
#include "Sizes.h"
#include "TuiBeiScenes.h"

#include <QPainter>
#include <QSet>
#include <QtTest>

#include <stdexcept>
#include <tuple>

namespace {

// A small picture with enough detail that quality steps change its size.
QImage fixture()
{
    // The gradient gives smooth areas and the antialiased ellipses give edges. The picture has no
    // random part, so each call to fixture() draws the same thing.
    QImage image(96, 72, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 96, 72);
    g.setColorAt(0, QColor(240, 230, 200));
    g.setColorAt(1, QColor(120, 40, 30));
    p.fillRect(image.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 12; ++i) {
        // The last step, i = 11, gives the colour (220, 30, 90), so the channels stay within 0 to
        // 255 for all twelve ellipses.
        p.setPen(QPen(QColor(20 * i, 30, 200 - 10 * i), 1.5));
        p.drawEllipse(QPointF(10 + 7 * i, 36), 6 + i, 20 - i);
    }
    return image;
}

// Byte count of the picture encoded at the start quality. The exact-size tests add a gap to it, so
// they ask for a target a known distance above what the encoder yields by itself.
int naturalSize(const QImage &image, bool exif)
{
    return int(jpeg::encode(image, { jpeg::kStartQuality, exif, 0 }).size());
}

// Compares elements in order and field by field; the same elements in another order count as
// different. Nothing else a Scene may hold is compared.
bool sameElements(const Scene &a, const Scene &b)
{
    // Must come first: the loop runs over a's length and indexes b with it.
    if (a.elements.size() != b.elements.size())
        return false;
    for (std::size_t i = 0; i < a.elements.size(); ++i) {
        const Element &x = a.elements[i], &y = b.elements[i];
        if (std::tie(x.motif, x.x, x.y, x.size, x.variant, x.flip)
            != std::tie(y.motif, y.x, y.y, y.size, y.variant, y.flip))
            return false;
    }
    return true;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the rows for
// the slot of the same name, which then runs once per row. Renaming one of such a pair without the
// other breaks the link.
class PicmakerTests final : public QObject {
    Q_OBJECT

private slots:
    void numbersAndYears_data();
    void numbersAndYears();
    void numbersOutOfRangeThrow();

    void systemTableMatchesTheStore();
    void tuiBeiTableKeepsItsBounds();
    void everySceneIsItsOwn();

    void exactSizeIsReached_data();
    void exactSizeIsReached();
    void gapTooSmallForACommentLowersTheQuality();
    void impossibleTargetIsRefused();

    void checkerCatchesBrokenFiles_data();
    void checkerCatchesBrokenFiles();
    void exifPayloadIsAValidTiff();

    void renderersKeepTheirSizes_data();
    void renderersKeepTheirSizes();
    void iconsHaveTheirFormats();
    void traditionalLettering_data();
    void traditionalLettering();
    void traditionalVersionsDiffer();
};

// The rows cover the different shapes of a counting word: a single digit, ten without a leading
// one, teens, round tens without a unit, and tens with a unit.
void PicmakerTests::numbersAndYears_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("year");
    QTest::newRow("first") << 1 << "第一象"
                           << "甲子";
    QTest::newRow("ten") << 10 << "第十象"
                         << "癸酉";
    QTest::newRow("teens") << 11 << "第十一象"
                           << "甲戌";
    QTest::newRow("round tens") << 20 << "第二十象"
                                << "癸未";
    QTest::newRow("tens and units") << 21 << "第二十一象"
                                    << "甲申";
    // The year pairs a cycle of ten stems with one of twelve branches, both counted from n - 1.
    // For 47 that is 46 % 10 = 6, the stem 庚, and 46 % 12 = 10, the branch 戌.
    QTest::newRow("forty-seven") << 47 << "第四十七象"
                                 << "庚戌";
    QTest::newRow("last") << 60 << "第六十象"
                          << "癸亥";
}

void PicmakerTests::numbersAndYears()
{
    QFETCH(int, n);
    QFETCH(QString, title);
    QFETCH(QString, year);
    QCOMPARE(tuiBeiTitle(n), title);
    QCOMPARE(sexagenaryYear(n), year);
}

// 61 is one past the last scene. Bad numbers must throw and not yield an empty word or a
// neighbouring scene.
void PicmakerTests::numbersOutOfRangeThrow()
{
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, chineseNumber(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, chineseNumber(100));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, tuiBeiScene(61));
}

void PicmakerTests::systemTableMatchesTheStore()
{
    struct Want {
        const char *name;
        int w, h, bytes;
        bool exif;
    };
    // Written out again on purpose of comparison, in the table's order: a changed or moved row in
    // kSystemPictures has to be changed here too.
    const Want want[] = { { "GUANDI", 354, 398, 38054, false }, { "HDX", 357, 398, 28888, true },
        { "GUANYIN", 357, 399, 40618, false }, { "MAZU", 358, 398, 22174, true },
        { "ZHUGE", 494, 380, 42204, true }, { "TONGYONG", 324, 361, 16632, false },
        { "QIAN1", 189, 209, 6188, false }, { "QIAN2", 179, 205, 6296, false } };
    // A failed QCOMPARE leaves the test function, so the loop below cannot index past a shorter
    // table.
    QCOMPARE(kSystemPictures.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        const PictureSize &got = kSystemPictures[i];
        QCOMPARE(QString::fromUtf8(got.name.data(), qsizetype(got.name.size())), QString(want[i].name));
        QCOMPARE(std::tie(got.width, got.height, got.bytes, got.exif),
            std::tie(want[i].w, want[i].h, want[i].bytes, want[i].exif));
    }
}

void PicmakerTests::tuiBeiTableKeepsItsBounds()
{
    for (int n = 1; n <= 60; ++n) {
        // Scene numbers start at 1 and table indexes at 0, so T1 is entry 0 and T60 entry 59.
        const PictureSize &t = kTuiBeiPictures[std::size_t(n - 1)];
        const QByteArray where = "T" + QByteArray::number(n);
        QCOMPARE(QByteArray(t.name.data(), qsizetype(t.name.size())), where);
        // Three width groups: 176 for T1 to T51, 163 for T52 alone, 168 for T53 to T60.
        QCOMPARE(t.width, n <= 51 ? 176 : n == 52 ? 163 : 168);
        QVERIFY2(!t.exif, where);
        // Only the named extremes may touch the bounds.
        if (n == 49)
            QCOMPARE(t.height, 167);
        else if (n == 55)
            QCOMPARE(t.height, 225);
        else
            QVERIFY2(t.height > 167 && t.height < 225, where);
        // The byte extremes belong to other pictures than the height extremes: T25 is the smallest
        // file and T10 the largest. The strict comparisons keep a second picture from sharing
        // either value.
        if (n == 25)
            QCOMPARE(t.bytes, 3943);
        else if (n == 10)
            QCOMPARE(t.bytes, 19903);
        else
            QVERIFY2(t.bytes > 3943 && t.bytes < 19903, where);
    }
    // The expected side uses make_tuple because std::tie takes only lvalues, not literals.
    QCOMPARE(std::tie(kTuiBeiPictures[59].height, kTuiBeiPictures[59].bytes), std::make_tuple(198, 8479));
}

void PicmakerTests::everySceneIsItsOwn()
{
    for (int a = 1; a <= 60; ++a) {
        // The pairwise comparison would not notice a single empty scene, since it differs from all
        // the others.
        QVERIFY(!tuiBeiScene(a).elements.empty());
        // Starting at a + 1 visits each pair once and never compares a scene with itself: 60 × 59
        // / 2 = 1770 pairs.
        for (int b = a + 1; b <= 60; ++b)
            QVERIFY2(!sameElements(tuiBeiScene(a), tuiBeiScene(b)),
                qPrintable(QString("T%1 = T%2").arg(a).arg(b)));
    }
}

void PicmakerTests::exactSizeIsReached_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<bool>("exif");
    QTest::newRow("no padding") << 0 << false;
    // A JPEG comment segment takes two marker bytes and two length bytes, so 4 is the smallest gap
    // one can fill, with no text at all.
    QTest::newRow("bare comment header") << 4 << false;
    QTest::newRow("short note") << 9 << true;
    // The length field holds at most 65535 and counts its own two bytes but not the marker, so the
    // longest segment is 65535 + 2 = 65537 bytes.
    QTest::newRow("one full segment") << 65537 << false;
    // Just over one segment: the split must not leave a piece under 4 bytes.
    QTest::newRow("one byte over") << 65538 << true;
    // 65540 - 65537 leaves 3, still too short for a second segment, so the first one has to give
    // up some bytes.
    QTest::newRow("three bytes over") << 65540 << false;
    // Two full segments take 131074 bytes, which leaves 8926 for a third.
    QTest::newRow("two segments and more") << 140000 << true;
}

void PicmakerTests::exactSizeIsReached()
{
    QFETCH(int, gap);
    QFETCH(bool, exif);
    const QImage image = fixture();
    const int target = naturalSize(image, exif) + gap;
    const auto fitted = jpeg::encodeExact(image, target, exif);
    // Stops the test before the result is dereferenced when no fit was found.
    QVERIFY(fitted);
    // An unchanged quality shows that the gap was filled by padding and not by encoding the
    // picture more coarsely.
    QCOMPARE(fitted->quality, jpeg::kStartQuality);
    QCOMPARE(int(fitted->bytes.size()), target);
    // An empty fault list means the checker accepts the file, so the padding must also leave the
    // segment structure valid.
    QCOMPARE(jpeg::check(fitted->bytes, { image.width(), image.height(), target, exif }), QStringList());
}

void PicmakerTests::gapTooSmallForACommentLowersTheQuality()
{
    const QImage image = fixture();
    // These gaps are below the 4 bytes of an empty comment. The encoder has to go down in quality
    // until the picture is either exactly the target size or far enough below it to pad.
    for (int gap : { 1, 2, 3 }) {
        const int target = naturalSize(image, false) + gap;
        const auto fitted = jpeg::encodeExact(image, target, false);
        QVERIFY(fitted);
        QVERIFY(fitted->quality < jpeg::kStartQuality);
        QCOMPARE(int(fitted->bytes.size()), target);
        QCOMPARE(jpeg::check(fitted->bytes, { image.width(), image.height(), target, false }), QStringList());
    }
}

void PicmakerTests::impossibleTargetIsRefused()
{
    // Too few bytes for this picture at any quality: the answer must be an empty result, not the
    // nearest size.
    QVERIFY(!jpeg::encodeExact(fixture(), 300, false));
}

void PicmakerTests::checkerCatchesBrokenFiles_data()
{
    // The fault column is matched as part of the checker's message, so rewording a message in the
    // checker means changing its row here.
    QTest::addColumn<QString>("mutation");
    QTest::addColumn<QString>("fault");
    QTest::newRow("byte after EOI") << "append"
                                    << "bytes follow the EOI marker";
    QTest::newRow("cut short") << "truncate"
                               << "does not end with EOI";
    QTest::newRow("progressive frame") << "progressive"
                                       << "is not baseline";
    QTest::newRow("Exif where none belongs") << "exif"
                                             << "unexpected Exif segment";
    QTest::newRow("wrong size") << "size"
                                << "size ";
}

void PicmakerTests::checkerCatchesBrokenFiles()
{
    QFETCH(QString, mutation);
    QFETCH(QString, fault);
    const QImage image = fixture();
    QByteArray file = jpeg::encode(image, { 85, mutation == "exif", 0 });
    // Exif is never expected, which makes the "exif" file wrong as soon as it is encoded.
    // Mutations that change the length also update want.bytes, so the size agrees and the fault
    // has to come from the structure.
    jpeg::Expectation want { image.width(), image.height(), int(file.size()), false };
    if (mutation == "append") {
        file.append('\0');
        want.bytes = int(file.size());
    } else if (mutation == "truncate") {
        // Takes the EOI marker, the last two bytes, along with the end of the picture data.
        file.chop(40);
        want.bytes = int(file.size());
    } else if (mutation == "progressive") {
        // FF C0 marks a baseline frame header and FF C2 a progressive one. Changing that one byte
        // keeps the length and the rest of the file as they were.
        const qsizetype sof = file.indexOf(QByteArray("\xFF\xC0", 2));
        QVERIFY(sof > 0);
        file[sof + 1] = char(0xC2);
    } else if (mutation == "exif") {
        want.bytes = int(file.size());
    } else if (mutation == "size") {
        // Here the file stays intact and only the expectation moves, by a single byte.
        want.bytes += 1;
    }
    const QStringList faults = jpeg::check(file, want);
    QVERIFY2(faults.join('\n').contains(fault), qPrintable(faults.join(" | ")));
}

void PicmakerTests::exifPayloadIsAValidTiff()
{
    const QByteArray exif = exifPayload("picmaker");
    // The explicit length is needed because the literal contains null bytes, at which the plain
    // constructor would stop.
    QVERIFY(exif.startsWith(QByteArray("Exif\0\0II*\0", 10)));
    // Offsets inside a TIFF count from its byte order mark, so the six bytes of "Exif\0\0" are cut
    // off first.
    const QByteArray tiff = exif.mid(6);
    // II means little-endian, low byte first. The cast to uchar keeps bytes of 0x80 and above from
    // turning negative.
    auto u16 = [&](int at) { return int(uchar(tiff[at])) | int(uchar(tiff[at + 1])) << 8; };
    auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
    const int ifd = u32(4);
    // The directory is a two-byte entry count, then 12 bytes per entry: tag, type, count, value.
    // The two entries therefore start at ifd + 2 and ifd + 14, and the offset of the next
    // directory is at ifd + 26.
    QCOMPARE(u16(ifd), 2);
    QCOMPARE(u16(ifd + 2), 0x0112); // orientation, a SHORT
    QCOMPARE(u16(ifd + 4), 3);
    QCOMPARE(u16(ifd + 10), 1);
    QCOMPARE(u16(ifd + 14), 0x0131); // software, ASCII
    QCOMPARE(u16(ifd + 16), 2);
    const int count = u32(ifd + 18), offset = u32(ifd + 22);
    // Eight letters and the closing null. Values longer than four bytes do not fit in the entry,
    // so it holds an offset to them instead.
    QCOMPARE(count, 9);
    QVERIFY(offset + count <= tiff.size());
    QCOMPARE(tiff.mid(offset, count), QByteArray("picmaker\0", 9));
    QCOMPARE(u32(ifd + 26), 0); // last IFD
}

void PicmakerTests::renderersKeepTheirSizes_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < kSystemPictures.size(); ++i)
        QTest::newRow(kSystemPictures[i].name.data()) << int(i);
    // Chosen for their edges: T25 is the smallest file, T49 the lowest picture, T52 the narrowest
    // and T55 the tallest. Adding 100 keeps these rows apart from the system table's indexes.
    for (int n : { 1, 25, 49, 52, 55, 60 })
        QTest::newRow(qPrintable(QString("T%1").arg(n))) << 100 + n;
}

void PicmakerTests::renderersKeepTheirSizes()
{
    QFETCH(int, index);
    // Undoes the row's numbering: 149 stands for T49, which is entry 149 - 101 = 48.
    const PictureSize &picture
        = index >= 100 ? kTuiBeiPictures[std::size_t(index - 101)] : kSystemPictures[std::size_t(index)];
    const QSize size(picture.width, picture.height);
    QImage image;
    if (index >= 100)
        image = renderTuiBei(index - 100, size);
    else if (picture.name.starts_with("QIAN"))
        image = renderLotTube(picture.name == "QIAN1" ? 1 : 2, size);
    else
        image = renderSystemCard(picture.name, size);
    QCOMPARE(image.size(), size);
    // A drawn picture, not a flat fill: count its colours on a coarse grid.
    QSet<QRgb> colours;
    // Every fourth pixel each way is enough: T49, at 176 by 167, still gives 44 × 42 = 1848
    // samples against the 200 colours asked for.
    for (int y = 0; y < size.height(); y += 4)
        for (int x = 0; x < size.width(); x += 4)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 200, qPrintable(QString::number(colours.size())));
}

void PicmakerTests::traditionalLettering_data()
{
    QTest::addColumn<QString>("simplified");
    QTest::addColumn<QString>("traditional");
    QTest::newRow("the lot, 籤") << QStringLiteral("关帝灵签") << QStringLiteral("關帝靈籤");
    QTest::newRow("the holy mother, 聖") << QStringLiteral("天上圣母") << QStringLiteral("天上聖母");
    QTest::newRow("the tube's label") << QStringLiteral("灵签") << QStringLiteral("靈籤");
    QTest::newRow("the same in both") << QStringLiteral("慈航普度") << QStringLiteral("慈航普度");
}

void PicmakerTests::traditionalLettering()
{
    QFETCH(QString, simplified);
    QFETCH(QString, traditional);
    // Simplified must hand the words back unchanged.
    QCOMPARE(lettered(simplified, Lettering::Simplified), simplified);
    QCOMPARE(lettered(simplified, Lettering::Traditional), traditional);
}

// Every picture that carries words can be drawn in Traditional, and then looks otherwise.
void PicmakerTests::traditionalVersionsDiffer()
{
    // Unknown words throw even though these two look the same in both scripts; 慈航普度 above, also
    // the same in both, is accepted.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, lettered(QStringLiteral("未知"), Lettering::Traditional));
    for (const PictureSize &picture : kSystemPictures) {
        const QSize size(picture.width, picture.height);
        const bool tube = picture.name.starts_with("QIAN");
        // Only used for the tube pictures; for a card the value is ignored.
        const int frame = picture.name == "QIAN1" ? 1 : 2;
        const QImage simplified = tube ? renderLotTube(frame, size) : renderSystemCard(picture.name, size);
        const QImage traditional = tube ? renderLotTube(frame, size, Lettering::Traditional)
                                        : renderSystemCard(picture.name, size, Lettering::Traditional);
        QVERIFY2(simplified != traditional, picture.name.data());
    }
}

void PicmakerTests::iconsHaveTheirFormats()
{
    const QImage icon = renderAppIcon();
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    // The palette must have its full 256 entries, however few the icon uses.
    QCOMPARE(icon.colorCount(), 256);
    for (std::string_view name : kMenuGlyphs) {
        const QImage glyph = renderMenuGlyph(name);
        QCOMPARE(glyph.size(), QSize(16, 16));
        QVERIFY(glyph.hasAlphaChannel());
        int opaque = 0, clear = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const int alpha = qAlpha(glyph.pixel(x, y));
                // Half-transparent edge pixels count neither as opaque nor as clear.
                opaque += alpha > 200 ? 1 : 0;
                clear += alpha == 0 ? 1 : 0;
            }
        }
        // Out of 256 pixels, this rejects both a blank glyph and one that fills its whole square.
        QVERIFY2(opaque > 20 && clear > 20, name.data());
    }
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, renderMenuGlyph("nothing"));
}

// Supplies main() and creates the application object before the tests run. The .moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PicmakerTests)
#include "PicmakerTests.moc"

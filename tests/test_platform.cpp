// The platform layer: GBK, the error box text, AppPath, the JPEG decoder's errors, the error
// display of the application object, and the forms' modal results.

#include "TestMain.h"
#include "core/platform/AppPath.h"
#include "core/platform/Errors.h"
#include "core/platform/Fonts.h"
#include "core/platform/Gbk.h"
#include "core/platform/JpegPicture.h"
#include "core/platform/Script.h"
#include "ui/platform/CommonDialogs.h"
#include "ui/platform/Dialog.h"
#include "ui/platform/Handlers.h"
#include "ui/platform/Modal.h"

#include <QApplication>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// The current script, the font substitutions and Qt's translations belong to the whole process, so
// a test that changes them has to put Simplified back before it can fail.
class TestPlatform final : public QObject {
  Q_OBJECT

 private slots:
  // The plain message is wide enough for its caption, whatever the length of its text.
  void aShortMessageHasRoomForItsCaption() {
    // The width is measured against the window title, so the title has to be set before the box
    // opens.
    setApplicationTitle(kProgramTitle);
    int width = 0;
    int needed = 0;
    // showMessage() returns only when the box is closed. The timer therefore has to be started
    // first; it fires inside the box's own event loop, measures the box while it is on screen and
    // then accepts it.
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        width = box->width();
        needed = box->fontMetrics().horizontalAdvance(box->windowTitle()) + 100;
        box->accept();
      }
    });
    showMessage(QStringLiteral("设置完成"));
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
  }

  // The real font dialog opens on the face a substituted name is drawn in, not on some other
  // face, and gives the name back when nothing is changed.
  void theFontDialogOpensOnTheShownFace() {
    QFont song(QStringLiteral("宋体"));
    song.setPointSize(12);
    // QFontInfo tells the face really used for drawing, where QFont only repeats the name asked
    // for.
    const QString shownFace = QFontInfo(song).family();
    FontDialog dialog(nullptr);
    dialog.font = song;
    QString preselected;
    // Runs inside the dialog's event loop, as execute() blocks until the dialog ends. The choice
    // is read before OK is clicked, while the chooser still exists.
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* chooser = modal ? modal->findChild<QFontDialog*>() : nullptr) {
        preselected = chooser->currentFont().family();
      }
      if (auto* box = modal ? modal->findChild<QDialogButtonBox*>() : nullptr) {
        box->button(QDialogButtonBox::Ok)->click();
      } else if (modal) {
        // Without a button box to click, closing the dialog lets execute() return, so the test
        // fails instead of hanging.
        modal->close();
      }
    });
    QVERIFY(dialog.execute());
    QCOMPARE(preselected, shownFace);
    // The dialog showed the substitute face, yet the unchanged choice comes back under the
    // requested name. Otherwise a mere OK would replace 宋体 with the substitute.
    QCOMPARE(dialog.font.family(), QStringLiteral("宋体"));
    QCOMPARE(dialog.font.pointSize(), 12);
  }

  // In each script the font dialog is titled as its menu item is, and opens on the regular style of
  // the face the pane shows: with Qt's Chinese translations it took Noto Serif CJK HK Bold.
  void theFontDialogOpensOnTheShownStyle_data() {
    QTest::addColumn<TextScript>("script");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("style");
    QTest::newRow("Simplified") << TextScript::Simplified << "字体"
                                << "AR PL UMing CN"
                                << "Light";
    // Hong Kong's and Taiwan's own word for it, as their menu item has it.
    QTest::newRow("Hong Kong") << TextScript::HongKong << "字型"
                               << "Noto Serif CJK HK"
                               << "Regular";
    QTest::newRow("Taiwan") << TextScript::Taiwan << "字型"
                            << "AR PL UMing TW"
                            << "Light";
  }
  void theFontDialogOpensOnTheShownStyle() {
    QFETCH(TextScript, script);
    QFETCH(QString, title);
    QFETCH(QString, face);
    QFETCH(QString, style);
    // The three go together: the script, the faces standing in for the Chinese names, and Qt's own
    // texts. They precede the font and the dialog, which are to be made under the new settings.
    setCurrentScript(script);
    installChineseFonts(script);
    Application::installQtTranslations(script);
    QFont song(QStringLiteral("宋体"));
    song.setPointSize(12);
    FontDialog dialog(nullptr);
    dialog.font = song;
    QString shownTitle;
    QFont preselected;
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      // With no dialog open there is nothing to read, and the checks on title and face then fail.
      if (!modal) return;
      shownTitle = modal->windowTitle();
      if (auto* chooser = modal->findChild<QFontDialog*>()) preselected = chooser->currentFont();
      if (auto* box = modal->findChild<QDialogButtonBox*>()) box->button(QDialogButtonBox::Ok)->click();
    });
    // Kept and checked only after the settings are restored: a failing QVERIFY returns from the
    // function at once and would leave the later tests in this row's script.
    const bool chosen = dialog.execute();
    setCurrentScript(TextScript::Simplified);
    installChineseFonts(TextScript::Simplified);
    Application::installQtTranslations(TextScript::Simplified);
    QVERIFY(chosen);
    QCOMPARE(shownTitle, title);
    QCOMPARE(preselected.family(), face);
    QCOMPARE(preselected.styleName(), style);
    QVERIFY(!preselected.bold());
    // An unchanged choice is the pane's font as it was.
    QCOMPARE(dialog.font.family(), QStringLiteral("宋体"));
    // The chooser worked with a named style such as Light. If that name came back with the font,
    // it would tie 宋体 to a style of the substitute face.
    QVERIFY(dialog.font.styleName().isEmpty());
    QVERIFY(!dialog.font.bold());
  }

  // Each row is checked in both directions. ASCII keeps its single bytes, while a Chinese
  // character or the ideographic space takes two.
  void gbkRoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("gbk");
    QTest::newRow("Song face") << QStringLiteral("宋体") << QByteArray("\xcb\xce\xcc\xe5");
    QTest::newRow("ASCII and CR LF") << QStringLiteral("a b\r\n") << QByteArray("a b\r\n");
    QTest::newRow("ideographic space") << QStringLiteral("\u3000") << QByteArray("\xa1\xa1");
    QTest::newRow("empty") << QString() << QByteArray();
  }
  void gbkRoundTrip() {
    QFETCH(QString, text);
    QFETCH(QByteArray, gbk);
    QCOMPARE(toGbk(text), gbk);
    QCOMPARE(fromGbk(gbk), text);
  }

  void gbkReplacesWhatItCannotCarry() {
    // The emoji is two UTF-16 units but one character, and gives one question mark, not two.
    QCOMPARE(toGbk(QStringLiteral("a😀b")), QByteArray("a?b"));
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xff escape. The bad byte alone is replaced; the b after it survives.
    QCOMPARE(fromGbk(QByteArray("a\xff"
                                "b")),
             QStringLiteral("a\uFFFDb"));
    // A lead byte at the very end is cut off, not swallowed with what precedes it.
    QCOMPARE(fromGbk(QByteArray("\xcb\xce\xcc")), QStringLiteral("宋\uFFFD"));
  }

  // A full stop is added when the last character sorts after it. A digit does (0x30 against 0x2E),
  // so "#53" becomes "#53."; a comma (0x2C) does not, nor does the full stop itself. An empty
  // message stays empty.
  void errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Resource t0 not found"
                            << "Resource t0 not found.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("comma sorts before the full stop") << "a,"
                                                      << "a,";
    QTest::newRow("digit sorts after") << "JPEG error #53"
                                       << "JPEG error #53.";
    QTest::newRow("Chinese") << QStringLiteral("出错") << QStringLiteral("出错.");
    QTest::newRow("empty") << ""
                           << "";
  }
  void errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // The :: is needed because this test's own name hides the global function.
    QCOMPARE(::errorBoxText(message), shown);
  }

  // The messages themselves carry no full stop. It is added for the box, so "JPEG error #53" is
  // shown as "JPEG error #53." further down.
  void errorMessages() {
    QCOMPARE(ResourceNotFound(QStringLiteral("t61")).message(), QStringLiteral("Resource t61 not found"));
    QCOMPARE(JpegError(53).message(), QStringLiteral("JPEG error #53"));
    QCOMPARE(SettingsWriteError(QStringLiteral("/a/dat/DizOz.ini")).message(),
             QStringLiteral("Unable to write to /a/dat/DizOz.ini"));
    QCOMPARE(FileCreateError(QStringLiteral("/x/a.rtf")).message(),
             QStringLiteral("Cannot create file /x/a.rtf"));
  }

  // The folder runs up to and including the last separator, so a file name can be appended
  // directly. Both kinds of path are recognised by their text and not by the platform the test
  // runs on. A drive without a separator gains one, and a bare name gives the current folder.
  void appPathFromExecutable_data() {
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("folder");
    QTest::newRow("unix") << "/opt/chengxin/chengxin"
                          << "/opt/chengxin/";
    QTest::newRow("unix root") << "/chengxin"
                               << "/";
    QTest::newRow("windows") << "C:\\Program Files\\DizOz\\DizOz.exe"
                             << "C:\\Program Files\\DizOz\\";
    QTest::newRow("windows drive root") << "C:\\DizOz.exe"
                                        << "C:\\";
    QTest::newRow("drive without separator") << "C:DizOz.exe"
                                             << "C:\\";
    QTest::newRow("bare name") << "chengxin"
                               << "./";
  }
  void appPathFromExecutable() {
    QFETCH(QString, executable);
    QFETCH(QString, folder);
    // As above, :: reaches the global function behind the test of the same name.
    QCOMPARE(::appPathFromExecutable(executable), folder);
  }

  void jpegDecodes() {
    QImage source(40, 30, QImage::Format_RGB32);
    source.fill(QColor(200, 40, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(source.save(&buffer, "JPG"));
    JpegPicture picture;
    picture.loadFromData(bytes);
    QCOMPARE(picture.width(), 40);
    QCOMPARE(picture.height(), 30);
    // JPEG is lossy, so the colour is compared with a tolerance.
    QVERIFY(qAbs(picture.image().pixelColor(20, 15).red() - 200) < 8);
  }

  void jpegErrorsCarryTheDecodersCode_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("not a JPEG") << QByteArray("GIF89a....");
    QTest::newRow("empty") << QByteArray();
    // A valid start-of-image marker (FF D8) gets past a check of the first bytes, so the failure
    // has to come from further into the data.
    QTest::newRow("start of image, then garbage") << QByteArray("\xff\xd8\xff\x01\x02\x03", 6);
  }
  void jpegErrorsCarryTheDecodersCode() {
    QFETCH(QByteArray, data);
    JpegPicture picture;
    try {
      picture.loadFromData(data);
      // Reached only if loadFromData() accepts the data; without it such a row would pass
      // unnoticed.
      QFAIL("no error raised");
    } catch (const JpegError& error) {
      QVERIFY(error.code() > 0);
      QCOMPARE(error.message(), QStringLiteral("JPEG error #%1").arg(error.code()));
    }
  }

  // An error escaping a click handler is shown in the error box and the program goes on.
  void escapingErrorIsShownAndProgramGoesOn() {
    ModalScript script;
    QPushButton button;
    int clicks = 0;
    // The handler throws on each click. The second click shows that the first error neither ended
    // the event loop nor cut the connection.
    connectHandler(&button, &QPushButton::clicked, &button, [&] {
      ++clicks;
      throw ResourceNotFound(QStringLiteral("t61"));
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    const QList<ModalEvent> boxes = script.boxes();
    QCOMPARE(boxes.size(), 2);
    // The caption and the final full stop are added on the way to the box; the exception carries
    // neither.
    QCOMPARE(boxes[0].text, QStringLiteral("Resource t61 not found."));
    QCOMPARE(boxes[0].caption, kProgramTitle);
    QCOMPARE(boxes[0].icon, BoxIcon::Error);
    QCOMPARE(boxes[0].buttons, BoxButtons::Ok);
  }

  // The last resort: an error thrown by an event handler that runs outside RunHandler.
  void applicationCatchesWhatEscapesAnEvent() {
    ModalScript script;
    // Throws a plain standard exception from event() itself, so neither connectHandler() nor the
    // program's own error types are involved.
    struct Thrower final : QObject {
      bool event(QEvent*) override { throw std::runtime_error("plain"); }
    } thrower;
    QEvent event(QEvent::User);
    // sendEvent() passes through the application object, which catches the exception. The event
    // counts as handled although its receiver never returned a value.
    QVERIFY(QCoreApplication::sendEvent(&thrower, &event));
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("plain."));
  }

  void aDialogClosesWhenItsHandlerFails() {
    ModalScript script;
    Dialog dialog;
    auto* button = new QPushButton(QStringLiteral("OK"), &dialog);
    // The handler fails before it could change the result, so the Ok carried by the button stands
    // and the dialog closes after the error box.
    dialog.onClick(
        button, [] { throw JpegError(53); }, ModalResult::Ok);
    // The function runs while the dialog is open; showModal() below blocks until the click has
    // ended it.
    script.drive([&](QWidget&) { button->click(); });
    QCOMPARE(dialog.showModal(), ModalResult::Ok);
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("JPEG error #53."));
  }

  void messageBoxesAreRecordedAndAnswered() {
    ModalScript script;
    QWidget owner;
    // Meant for the question that follows. The plain Ok box after it gives Ok, not No.
    script.answer(BoxAnswer::No);
    QCOMPARE(messageBox(&owner, "q?", "c", BoxButtons::YesNo, BoxIcon::Information), BoxAnswer::No);
    QCOMPARE(messageBox(&owner, "ok", "c", BoxButtons::Ok, BoxIcon::None), BoxAnswer::Ok);
    showMessage(QStringLiteral("设置完成"));
    QCOMPARE(script.unanswered(), 0);
    const QList<ModalEvent> boxes = script.boxes();
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(boxes[0].owner.data(), &owner);
    QCOMPARE(boxes[2].kind, ModalEvent::Kind::Message);
    QCOMPARE(boxes[2].caption, kProgramTitle);
    // showMessage() takes no owner, unlike messageBox(), which records the one it was given.
    QVERIFY(boxes[2].owner.isNull());
  }

  void modalResults_data() {
    QTest::addColumn<ModalResult>("carried");  // the button's modal result
    QTest::addColumn<bool>("handlerSets");     // whether the handler sets setByHandler
    QTest::addColumn<ModalResult>("setByHandler");
    QTest::addColumn<bool>("pressCloseBox");
    QTest::addColumn<ModalResult>("result");
    QTest::newRow("OK button closes with OK")
        << ModalResult::Ok << false << ModalResult::None << false << ModalResult::Ok;
    // None keeps the dialog open, so the Ok is lost and the later close box yields Cancel. The
    // plain button's row ends the same way.
    QTest::newRow("handler sets it back to none")
        << ModalResult::Ok << true << ModalResult::None << false << ModalResult::Cancel;
    QTest::newRow("handler changes it to cancel")
        << ModalResult::Ok << true << ModalResult::Cancel << false << ModalResult::Cancel;
    QTest::newRow("plain button keeps it open")
        << ModalResult::None << false << ModalResult::None << false << ModalResult::Cancel;
    QTest::newRow("close box gives cancel")
        << ModalResult::Ok << false << ModalResult::None << true << ModalResult::Cancel;
  }
  // closing() comes exactly once whichever way the dialog ends. A dialog the handler keeps open is
  // closed afterwards by its close box, as the script does with dialogs left open.
  void modalResults() {
    QFETCH(ModalResult, carried);
    QFETCH(bool, handlerSets);
    QFETCH(ModalResult, setByHandler);
    QFETCH(bool, pressCloseBox);
    QFETCH(ModalResult, result);
    ModalScript script;
    Dialog dialog;
    auto* button = new QPushButton(QStringLiteral("OK"), &dialog);
    int handled = 0;
    int closed = 0;
    // Connected before the dialog opens, so that a second closing() would be counted too.
    QObject::connect(&dialog, &Dialog::closing, &dialog, [&] { ++closed; });
    dialog.onClick(
        button,
        [&] {
          ++handled;
          // The button's result is in place before its handler runs. That is why a handler can
          // read it and override it, and why one that does nothing closes the dialog with it.
          QCOMPARE(dialog.modalResult(), carried);
          if (handlerSets) dialog.setModalResult(setByHandler);
        },
        carried);
    script.drive([&](QWidget&) {
      if (pressCloseBox)
        dialog.close();
      else
        button->click();
    });
    QCOMPARE(dialog.showModal(), result);
    // The close box bypasses the button, so its handler must not have run.
    QCOMPARE(handled, pressCloseBox ? 0 : 1);
    QCOMPARE(closed, 1);
    QVERIFY(!dialog.isVisible());
  }

  // Qt's own buttons read in Chinese from its translations.
  void standardButtonsReadInChinese() {
    // The box is never shown: its buttons and their texts exist as soon as they are set.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    const auto caption = [&](QMessageBox::StandardButton which) {
      // Strips the keyboard mnemonic, which the Chinese texts for Yes and No may append in
      // brackets. text() returns a copy, so the button itself is unchanged.
      return box.button(which)->text().remove(QStringLiteral("(&Y)")).remove(QStringLiteral("(&N)"));
    };
    QCOMPARE(caption(QMessageBox::Ok), QStringLiteral("确定"));
    QCOMPARE(caption(QMessageBox::Cancel), QStringLiteral("取消"));
    QCOMPARE(caption(QMessageBox::Yes), QStringLiteral("是"));
    QCOMPARE(caption(QMessageBox::No), QStringLiteral("否"));
  }

  void songFaceMapsToAnInstalledChineseFont() {
    // QFontInfo resolves the substitution. Either family is accepted, as it depends on the fonts
    // installed; on failure the face found is printed.
    const QFontInfo shown(QFont(QStringLiteral("宋体")));
    QVERIFY2(
        shown.family().contains(QStringLiteral("Ming")) || shown.family().contains(QStringLiteral("CJK")),
        qPrintable(shown.family()));
  }

  void shownComesOnceAtTheShow() {
    ModalScript script;
    Dialog dialog;
    int shows = 0;
    // Connected before showModal(), or the one signal would be missed.
    QObject::connect(&dialog, &Dialog::shown, &dialog, [&] { ++shows; });
    script.drive([&](QWidget& shown) {
      QCOMPARE(&shown, &dialog);
      // Already 1 while the script drives the dialog, so shown() comes before any scripted input;
      // the check after the close proves that no second one follows.
      QCOMPARE(shows, 1);
    });
    dialog.showModal();
    QCOMPARE(shows, 1);
    QCOMPARE(script.shown().size(), 1);
    QCOMPARE(script.shown()[0].dialogClass, QStringLiteral("Dialog"));
  }
};

DIZOZ_TEST_MAIN(TestPlatform)
#include "test_platform.moc"

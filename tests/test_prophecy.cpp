// The 推背图 viewer and the prophecy text window, opened from the main window's menu.

#include "MainWindowFixture.h"
#include "TestMain.h"
#include "core/platform/Gbk.h"
#include "core/prophecy/Prophecies.h"
#include "ui/platform/Modal.h"
#include "ui/prophecy/ProphecyTextWindow.h"
#include "ui/prophecy/TuiBeiViewer.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

namespace {

// Drives two windows through the main window's menu actions and checks what they show: the picture
// viewer with its sixty images, and the plain text window that seven actions share. A made-up
// content store feeds both, with an image's number readable from its picture's width and from its
// text. Each test gets its own main window from init, queues a callback on a ModalScript, and only
// then triggers the action that opens the dialog, so the callback acts while the dialog is up.
// Message boxes are read back from the same script afterwards. The last two tests build the text
// window directly.
const QStringList kProphecyItems = {"QIANKUN", "CHANG",    "SHAOBING", "MEIHUA",
                                    "TOUTIAN", "MAQIANKE", "ZAZHAN"};

// Image n's picture is n + 100 pixels wide and its text names n, so both tell what is shown.
ContentStore prophecyStore() {
  std::map<QByteArray, QByteArray> items;
  for (const char* name : {"GUANDI", "HDX", "GUANYIN", "MAZU", "ZHUGE", "TONGYONG"})
    items[name] = flatJpeg(8, 20);
  std::map<int, QString> strings;
  for (int n = 1; n <= 60; ++n) {
    // Image 33, for example, gets key T33, a picture 133 pixels wide and string 2633; the tests
    // rely on all three running in step.
    items["T" + QByteArray::number(n)] = flatJpeg(n + 100, 20);
    strings[2600 + n] = QStringLiteral("推背图第%1象\r\n谶曰").arg(n);
  }
  for (const QString& name : kProphecyItems) {
    // Stored as GBK bytes with CRLF line ends and a final line break; the window is expected to
    // show plain line feeds and no empty last line.
    items[name.toLatin1()] = toGbk(QStringLiteral("%1 引\r\n\r\n\u3000\u3000正文\r\n").arg(name));
  }
  return ContentStore(std::move(items), std::move(strings));
}

// The viewer's controls, found as a user sees them.
struct Viewer {
  explicit Viewer(TuiBeiViewer& viewer)
      : window(viewer),
        picture(child<ImageControl>(viewer, "picture")),
        text(child<QPlainTextEdit>(viewer, "text")),
        list(child<QComboBox>(viewer, "imageList")),
        previous(child<QToolButton>(viewer, "previousButton")),
        next(child<QToolButton>(viewer, "nextButton")) {}
  // Undoes the width coding of prophecyStore: a picture 117 pixels wide is image 17. It holds only
  // for pictures made with that width rule, so a test with its own store must keep it.
  int shownImage() const { return picture->picture().width() - 100; }
  // Setting the index from code does not emit activated, which Qt sends only for a user's choice,
  // so it is emitted by hand. Indexes count from 0: pick(16) chooses image 17.
  void pick(int index) const {
    list->setCurrentIndex(index);
    emit list->activated(index);
  }

  TuiBeiViewer& window;
  ImageControl* picture;
  QPlainTextEdit* text;
  QComboBox* list;
  QToolButton* previous;
  QToolButton* next;
};

// Runs parallel to kProphecyItems: the action at position i must open the item at position i, so
// both lists change together.
const char* const kProphecyActions[] = {"qianKunAction", "changAction",    "shaoBingAction", "meiHuaAction",
                                        "touTianAction", "maQianKeAction", "zaZhanAction"};

}  // namespace

class TestProphecy final : public QObject {
  Q_OBJECT

 private:
  // Held by pointer so that a test can drop the fixture from init and build another around a
  // different store.
  std::unique_ptr<MainWindowFixture> m_fixture;

  // Opens the viewer from the menu and lets action play the user.
  void openViewer(ModalScript& script, const std::function<void(const Viewer&)>& action) {
    // Shows that the callback really ran. A failed check inside the callback leaves only the
    // callback, and without this flag a viewer that never opened would let the test pass with
    // nothing checked.
    bool opened = false;
    script.drive([&](QWidget& dialog) {
      auto* viewer = qobject_cast<TuiBeiViewer*>(&dialog);
      QVERIFY(viewer);
      opened = true;
      action(Viewer(*viewer));
    });
    m_fixture->trigger("tuiBeiAction");
    QVERIFY(opened);
  }

 private slots:
  void init() {
    m_fixture = std::make_unique<MainWindowFixture>(prophecyStore());
    m_fixture->open();
  }
  // Qt Test runs this after each test, also a failed one, so the fixture is gone before init makes
  // the next.
  void cleanup() { m_fixture.reset(); }

  void viewerOpensOnTheFirstImageWithSixtyItems() {
    ModalScript script;
    openViewer(script, [](const Viewer& viewer) {
      QCOMPARE(viewer.window.windowTitle(), QStringLiteral("李淳风－推背图"));
      QCOMPARE(viewer.window.size(), QSize(514, 294));
      QCOMPARE(viewer.list->count(), 60);
      QCOMPARE(viewer.list->itemText(0), QStringLiteral("第1像"));
      QCOMPARE(viewer.list->itemText(59), QStringLiteral("第60像"));
      QCOMPARE(viewer.text->toPlainText(), QStringLiteral("推背图第1象\n谶曰"));
      QCOMPARE(viewer.text->textCursor().position(), 0);
      QCOMPARE(viewer.shownImage(), 1);
      QCOMPARE(viewer.previous->toolTip(), QStringLiteral("上一图"));
      QCOMPARE(viewer.next->toolTip(), QStringLiteral("下一图"));
    });
  }

  // The list drops down below the box, 20 rows of 12 pixels, with or without a skin.
  void imageListDropsDownTwentyRows() {
    ModalScript script;
    openViewer(script, [](const Viewer& viewer) {
      viewer.list->showPopup();
      QAbstractItemView* list = viewer.list->view();
      // A row has a height to measure only once the popup is laid out, hence showPopup first.
      QCOMPARE(list->visualRect(list->model()->index(3, 0)).height(), 12);
      // Twenty rows make 240 pixels; up to 8 more are allowed for the popup's frame.
      QVERIFY(list->window()->height() <= 20 * 12 + 8);
      QVERIFY(list->window()->height() >= 20 * 12);
      viewer.list->hidePopup();
    });
  }

  void ringAtBothEnds() {
    ModalScript script;
    openViewer(script, [](const Viewer& viewer) {
      // The viewer opens at index 0, so one step back must wrap to index 59, image 60, and the
      // next step forward must return to image 1.
      viewer.previous->click();
      QCOMPARE(viewer.list->currentIndex(), 59);
      QCOMPARE(viewer.shownImage(), 60);
      QCOMPARE(viewer.text->toPlainText(), QStringLiteral("推背图第60象\n谶曰"));
      viewer.next->click();
      QCOMPARE(viewer.list->currentIndex(), 0);
      QCOMPARE(viewer.shownImage(), 1);
      viewer.next->click();
      QCOMPARE(viewer.shownImage(), 2);
    });
  }

  // A step shows its image once: the text is filled once, as one setPlainText fills it.
  void eachStepShowsItsImageOnce() {
    ModalScript script;
    openViewer(script, [](const Viewer& viewer) {
      QSignalSpy filled(viewer.text, &QPlainTextEdit::textChanged);
      // The lambdas differ in type, so the list names std::function as their common one.
      for (const std::function<void()>& step : std::initializer_list<std::function<void()>>{
               [&] { viewer.next->click(); }, [&] { viewer.previous->click(); }, [&] { viewer.pick(9); }}) {
        // Counts each step alone. The pick both changes the index and emits activated, so a viewer
        // that filled its text on both would count 2 here.
        filled.clear();
        step();
        QCOMPARE(filled.count(), 1);
      }
    });
  }

  void pickingFromTheListAndTypedTextIsDiscarded() {
    ModalScript script;
    openViewer(script, [](const Viewer& viewer) {
      viewer.text->appendPlainText(QStringLiteral("typed"));
      viewer.pick(32);
      QCOMPARE(viewer.shownImage(), 33);
      QCOMPARE(viewer.text->toPlainText(), QStringLiteral("推背图第33象\n谶曰"));
    });
  }

  void indexSurvivesReopeningButNotANewWindow() {
    ModalScript script;
    // Leaves index 16 behind for the second opening to find.
    openViewer(script, [](const Viewer& viewer) { viewer.pick(16); });
    openViewer(script, [](const Viewer& viewer) {
      QCOMPARE(viewer.list->count(), 60);
      QCOMPARE(viewer.list->currentIndex(), 16);
      QCOMPARE(viewer.shownImage(), 17);
      QCOMPARE(viewer.text->toPlainText(), QStringLiteral("推背图第17象\n谶曰"));
    });
    // Closing and opening again keeps the fixture and its store, so only the new main window can
    // account for the index going back to 0.
    m_fixture->close();
    m_fixture->open();
    openViewer(script, [](const Viewer& viewer) { QCOMPARE(viewer.list->currentIndex(), 0); });
  }

  void missingPictureIsReportedWithTheTextShown() {
    std::map<QByteArray, QByteArray> items = {{"GUANDI", flatJpeg(8, 20)}};
    m_fixture.reset();  // one fixture at a time: each puts its store and folder in place
    m_fixture = std::make_unique<MainWindowFixture>(
        ContentStore(std::move(items), {{2601, QStringLiteral("推背图第一象")}}));
    m_fixture->open();
    ModalScript script;
    openViewer(script, [](const Viewer& viewer) {
      QCOMPARE(viewer.text->toPlainText(), QStringLiteral("推背图第一象"));
    });
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("Resource t1 not found."));
  }

  // Stepping onto an image without its picture shows the new text and keeps the old picture.
  void missingPictureOnAStepKeepsThePreviousPicture() {
    // T1 keeps the width rule at 101 pixels, so shownImage still reads 1 after the step to image 2
    // has found no picture.
    std::map<QByteArray, QByteArray> items = {{"GUANDI", flatJpeg(8, 20)}, {"T1", flatJpeg(101, 20)}};
    m_fixture.reset();  // one fixture at a time: each puts its store and folder in place
    m_fixture = std::make_unique<MainWindowFixture>(
        ContentStore(std::move(items), {{2601, QStringLiteral("一")}, {2602, QStringLiteral("二")}}));
    m_fixture->open();
    ModalScript script;
    openViewer(script, [](const Viewer& viewer) {
      viewer.next->click();
      QCOMPARE(viewer.text->toPlainText(), QStringLiteral("二"));
      QCOMPARE(viewer.shownImage(), 1);
    });
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("Resource t2 not found."));
  }

  void eachProphecyItemShowsItsOwnText() {
    ModalScript script;
    for (int i = 0; i < kProphecyItems.size(); ++i) {
      QString shown;
      QString caption;
      // Starts at a value no caret can have, so a callback that never ran cannot pass for a caret
      // at 0.
      int caret = -1;
      script.drive([&](QWidget& window) {
        auto* text = child<QPlainTextEdit>(window, "text");
        shown = text->toPlainText();
        caption = window.windowTitle();
        caret = text->textCursor().position();
        // Typed after the values are copied out; the last round types into the zaZhanAction
        // window, which is opened once more below.
        text->appendPlainText(QStringLiteral("typed"));
      });
      m_fixture->trigger(kProphecyActions[i]);
      QCOMPARE(shown, QStringLiteral("%1 引\n\n\u3000\u3000正文").arg(kProphecyItems[i]));
      QCOMPARE(caption, QStringLiteral("民间预言"));
      QCOMPARE(caret, 0);
    }
    // Text typed at one opening is gone at the next.
    QString again;
    script.drive([&](QWidget& window) { again = child<QPlainTextEdit>(window, "text")->toPlainText(); });
    m_fixture->trigger("zaZhanAction");
    QCOMPARE(again, QStringLiteral("ZAZHAN 引\n\n\u3000\u3000正文"));
    // Eight callbacks were queued for eight openings, and none may be left waiting.
    QVERIFY(script.queueEmpty());
  }

  void missingProphecyItemOpensNoWindow() {
    std::map<QByteArray, QByteArray> items = {{"GUANDI", flatJpeg(8, 20)}};
    m_fixture.reset();  // one fixture at a time: each puts its store and folder in place
    m_fixture = std::make_unique<MainWindowFixture>(ContentStore(std::move(items), {}));
    m_fixture->open();
    ModalScript script;
    m_fixture->trigger("qianKunAction");
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("Resource qiankun not found."));
    // The message box must be the only thing shown: a text window would be recorded as a Dialog
    // event.
    for (const ModalEvent& event : script.shown()) QVERIFY(event.kind != ModalEvent::Kind::Dialog);
  }

  // At the designed size the verse lines of 乾坤万年歌, the widest of the texts, fit one screen
  // line each: one character short, "名。" and "愁。" stood alone on lines of their own.
  void theWidestVersesFitTheDesignedWindow() {
    // Takes the built-in text instead of the test store, since the widths of the real verses are
    // what is measured.
    ProphecyTextWindow window(prophecyLines(builtInContent(), QStringLiteral("qiankun")));
    window.show();
    // Lets the pending layout work finish, so that the line counts below belong to the shown size.
    QCoreApplication::processEvents();
    int wrapped = 0;
    const auto* text = child<QPlainTextEdit>(window, "text");
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
      // Verse lines are told by their two leading ideographic spaces; other paragraphs may wrap
      // and are not counted.
      if (block.text().startsWith(QStringLiteral("\u3000\u3000")) && block.layout()->lineCount() > 1)
        ++wrapped;
    }
    QCOMPARE(wrapped, 0);
  }

  void textWindowFollowsAResize() {
    ProphecyTextWindow window(QStringLiteral("正文"));
    window.show();
    const auto* text = child<QPlainTextEdit>(window, "text");
    QCOMPARE(window.size(), QSize(496, 454));
    // The editor's geometry is in its parent's coordinates, so equality with rect means it fills
    // the window with no margin.
    QCOMPARE(text->geometry(), window.rect());
    window.resize(800, 600);
    QCoreApplication::processEvents();
    QCOMPARE(text->geometry(), window.rect());
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  }
};

DIZOZ_TEST_MAIN(TestProphecy)
#include "test_prophecy.moc"

// "诚心求测": the reading of the lot the draw dialog hands back, composed by the catalogue's rule
// and put into the pane as plain lines; the cup choice carried from one draw to the next.

#include "MainWindowFixture.h"
#include "TestMain.h"
#include "core/divination/QianSystems.h"
#include "core/divination/Reading.h"
#include "core/platform/Gbk.h"
#include "core/platform/Script.h"
#include "ui/platform/Modal.h"

#include <QComboBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// Strings at the edges of every system's range, shaped like the real seams.
ContentStore readingStore() {
  // The picture names all share one flat JPEG, as no test here looks at the pictures.
  std::map<QByteArray, QByteArray> items;
  for (const char* name : {"GUANDI", "HDX", "GUANYIN", "MAZU", "ZHUGE", "TONGYONG", "QIAN1", "QIAN2"}) {
    items[name] = flatJpeg();
  }
  // The key is a system's first number plus the lot index, doubled where a lot has two strings. 关帝
  // lot 100 is 2000 + 2 * 100 = 2200 with its second half at 2201; 诸葛神签 has one string a lot, so
  // index 383 is 1001 + 383 = 1384.
  std::map<int, QString> strings = {
      {2000, QStringLiteral("000→王签→\r\n甲\r\n乙\r\n丙\r\n丁\r\n")},
      {2001, QStringLiteral(" ")},
      {2200, QStringLiteral("100→一佰签→癸癸→题\r\n\r\n上上")},
      {2201, QStringLiteral("\r\n占验\r\n验")},
      {2300, QStringLiteral("001→第一签")},
      {2301, QStringLiteral("\r\n附注→注")},
      {2498, QStringLiteral("100→一百签")},
      {2499, QStringLiteral("\r\n附注→末")},
      {2700, QStringLiteral("一签、上签子宫：【题】诗")},
      {2701, QStringLiteral("\r\n\r\n故事：始")},
      {3120, QStringLiteral("第六十签\r\n\r\n　　诗")},
      {3121, QStringLiteral("\r\n\r\n　　末")},
      {1401, QStringLiteral("<b>诗</b>\r\n\r\n断曰：&amp;")},  // looks like markup, must stay text
      {3200, QStringLiteral("第一卦：名卦上上\r\n\r\n")},
      {3201, QStringLiteral("求财:财\r\n\r\n")},
      {2898, QStringLiteral("一百签、上签亥宫：【题】诗")},
      {2899, QStringLiteral("\r\n\r\n故事：事")},
      {3000, QStringLiteral("签王\r\n\r\n　　诗")},
      {3001, QStringLiteral("\r\n\r\n　　解")},
      {1001, QStringLiteral("第○○一签签诗：诗\r\n\r\n解签：解")},
      {1384, QStringLiteral("第三八四签签诗：诗\r\n\r\n解签：解")},
      {1464, QStringLiteral("诗\r\n\r\n断曰：断")},
      {3262, QStringLiteral("第三二卦：名卦上上\r\n\r\n")},
      {3263, QStringLiteral("求职:职\r\n\r\n")},
  };
  return ContentStore(std::move(items), std::move(strings));
}

// Plays a whole draw: shake, stop, pick lotIndex, choose cups, "解签"; or the close box.
void scriptDraw(ModalScript& script, int lotIndex, int cups = 0, bool close = false) {
  // The lambda copies its arguments because it runs when the dialog opens, after scriptDraw has
  // returned; references to the parameters would dangle by then.
  script.drive([=](QWidget& dialog) {
    auto* cupList = child<QComboBox>(dialog, "cupList");
    cupList->setCurrentIndex(cups);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand.
    emit cupList->activated(cups);
    // The cups are chosen before this exit, so a closed dialog has still seen the choice.
    if (close) {
      dialog.close();
      return;
    }
    child<QPushButton>(dialog, "drawButton")->click();
    child<QPushButton>(dialog, "drawButton")->click();
    // Set after the second click has stopped the shake, so that the lot read is the one the test
    // asked for.
    child<QComboBox>(dialog, "lotList")->setCurrentIndex(lotIndex);
    child<QPushButton>(dialog, "interpretButton")->click();
  });
}

}  // namespace

// The table tests call composeReading and readingLines directly. The others go through the window:
// they open the fixture, put the dialog's steps into a ModalScript, click the draw button and then
// look at the pane or at what the dialog showed.
class TestReading final : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindowFixture> m_fixture;

  QString paneText() const { return m_fixture->pane()->toPlainText(); }
  // The script must be set up before this call, since the tests look at the results as soon as it
  // returns.
  void draw() const { m_fixture->control<QPushButton>("drawButton")->click(); }

 private slots:
  // Qt Test runs init and cleanup around each test function and each data row, so pane text and
  // cup choice cannot leak from one window to the next.
  void init() { m_fixture = std::make_unique<MainWindowFixture>(readingStore()); }
  void cleanup() { m_fixture.reset(); }

  void composition_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("lotIndex");
    QTest::addColumn<QString>("reading");
    // The first half ends in a line break and the joiner adds another, which leaves an empty line
    // before the second half, a single space.
    QTest::newRow("关帝 lot king") << 0 << 0 << QStringLiteral("000→王签→\r\n甲\r\n乙\r\n丙\r\n丁\r\n\r\n ");
    QTest::newRow("关帝 last, joined by CR LF")
        << 0 << 100 << QStringLiteral("100→一佰签→癸癸→题\r\n\r\n上上\r\n\r\n占验\r\n验");
    QTest::newRow("黄大仙 first") << 1 << 0 << QStringLiteral("001→第一签\r\n\r\n附注→注");
    QTest::newRow("黄大仙 last") << 1 << 99 << QStringLiteral("100→一百签\r\n\r\n附注→末");
    QTest::newRow("观音 first") << 2 << 0 << QStringLiteral("一签、上签子宫：【题】诗\r\n\r\n故事：始");
    // Here the second half brings both of its line breaks itself; a joiner would add a third.
    QTest::newRow("观音 last, joined by nothing")
        << 2 << 99 << QStringLiteral("一百签、上签亥宫：【题】诗\r\n\r\n故事：事");
    QTest::newRow("妈祖 lot king") << 3 << 0 << QStringLiteral("签王\r\n\r\n　　诗\r\n\r\n　　解");
    QTest::newRow("妈祖 last") << 3 << 60 << QStringLiteral("第六十签\r\n\r\n　　诗\r\n\r\n　　末");
    QTest::newRow("诸葛神签 first") << 4 << 0 << QStringLiteral("第○○一签签诗：诗\r\n\r\n解签：解");
    QTest::newRow("诸葛神签 last") << 4 << 383 << QStringLiteral("第三八四签签诗：诗\r\n\r\n解签：解");
    QTest::newRow("金钱课 first") << 5 << 0 << QStringLiteral("<b>诗</b>\r\n\r\n断曰：&amp;");
    QTest::newRow("金钱课 last") << 5 << 63 << QStringLiteral("诗\r\n\r\n断曰：断");
    QTest::newRow("灵感神卦 first") << 6 << 0 << QStringLiteral("第一卦：名卦上上\r\n\r\n求财:财\r\n\r\n");
    QTest::newRow("灵感神卦 last") << 6 << 31 << QStringLiteral("第三二卦：名卦上上\r\n\r\n求职:职\r\n\r\n");
    // Strings 2400 and 2401 are not in the store. Both halves count as empty and the joiner alone
    // is left.
    QTest::newRow("nothing stored, CR LF joiner") << 1 << 50 << QStringLiteral("\r\n");
    QTest::newRow("nothing stored, one string") << 5 << 10 << QString();
  }
  void composition() {
    QFETCH(int, system);
    QFETCH(int, lotIndex);
    QFETCH(QString, reading);
    // The composed reading is GBK bytes, so the expected text is encoded before the comparison.
    QCOMPARE(composeReading(kQianSystems[system], lotIndex, readingStore()), toGbk(reading));
  }

  void readingLines_data() {
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("final break starts no line") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("same without it") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("empty line kept") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
    // CR LF counts as one break, but a CR or LF standing alone is a break too.
    QTest::newRow("lone CR and LF") << "a\rb\nc" << QStringList{"a", "b", "c"};
    QTest::newRow("empty") << "" << QStringList{};
  }
  void readingLines() {
    QFETCH(QString, reading);
    QFETCH(QStringList, lines);
    // The leading colons reach the free function, which the slot of the same name hides.
    QCOMPARE(::readingLines(toGbk(reading)), lines);
  }

  void drawReplacesThePaneWithPlainLines() {
    ModalScript script;
    m_fixture->open();
    // Bold and italic text, all of it selected, is the hard starting point: a reading that took
    // over the old format or left the selection would be caught below.
    m_fixture->pane()->setHtml(QStringLiteral("<b>edited</b> <i>text</i>"));
    m_fixture->pane()->selectAll();
    scriptDraw(script, 0);
    draw();
    QCOMPARE(script.shown()[0].dialogClass, QStringLiteral("LotDrawDialog"));
    QCOMPARE(paneText(), QStringLiteral("000→王签→\n甲\n乙\n丙\n丁\n\n "));
    const QTextCursor caret = m_fixture->pane()->textCursor();
    QCOMPARE(caret.position(), 0);
    QVERIFY(!caret.hasSelection());
    // Walks all text runs of all paragraphs, as old formatting could survive in just one of them.
    for (QTextBlock block = m_fixture->pane()->document()->begin(); block.isValid(); block = block.next()) {
      for (auto run = block.begin(); !run.atEnd(); ++run) {
        const QTextCharFormat format = run.fragment().charFormat();
        QVERIFY(format.fontWeight() != QFont::Bold && !format.fontItalic());
      }
    }
  }

  void theSelectedTabIsTheSystem() {
    ModalScript script;
    m_fixture->open();
    m_fixture->systemTabs()->setTabIndex(4);
    scriptDraw(script, 383);
    draw();
    QCOMPARE(paneText(), QStringLiteral("第三八四签签诗：诗\n\n解签：解"));
  }

  // In a Traditional script the reading comes in that script, Taiwan's phrasing and all.
  void aReadingInTheChosenScript() {
    // Choosing Taiwan changes the current script beyond this window. The guard puts it back when
    // the test ends, also when a failed check returns early.
    const ScopedOverride simplifiedAgain(currentScript, setCurrentScript, TextScript::Simplified);
    ModalScript script;
    m_fixture->open();
    m_fixture->trigger("taiwanAction");
    m_fixture->systemTabs()->setTabIndex(4);
    scriptDraw(script, 383);
    draw();
    QCOMPARE(paneText(), QStringLiteral("第三八四籤籤詩：詩\n\n解籤：解"));
  }

  void aReadingThatLooksLikeMarkupStaysText() {
    ModalScript script;
    m_fixture->open();
    m_fixture->systemTabs()->setTabIndex(5);
    scriptDraw(script, 0);
    draw();
    QCOMPARE(paneText(), QStringLiteral("<b>诗</b>\n\n断曰：&amp;"));
  }

  void cancelLeavesThePaneButCarriesTheCupChoice() {
    ModalScript script;
    m_fixture->open();
    m_fixture->pane()->setPlainText(QStringLiteral("my own notes"));
    // With close set the lot index is not used; only cup choice 2 reaches the dialog.
    scriptDraw(script, 0, 2, true);
    draw();
    QCOMPARE(paneText(), QStringLiteral("my own notes"));
    // The next dialog opens with the carried choice.
    int shownChoice = -1;
    script.drive([&](QWidget& dialog) { shownChoice = child<QComboBox>(dialog, "cupList")->currentIndex(); });
    draw();
    QCOMPARE(shownChoice, 2);
  }

  void aNewWindowStartsWithoutCups() {
    ModalScript script;
    m_fixture->open();
    // Minus one is no entry of the list, so the test also fails if the dialog never opens.
    int shownChoice = -1;
    script.drive([&](QWidget& dialog) { shownChoice = child<QComboBox>(dialog, "cupList")->currentIndex(); });
    draw();
    QCOMPARE(shownChoice, 0);
  }
};

DIZOZ_TEST_MAIN(TestReading)
#include "test_reading.moc"

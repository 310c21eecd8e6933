// The reading pane's document layout in the pane of a first start (134 pixels of text beside the
// 450-pixel tab strip): documents taller than Qt's layout can place, a paragraph broken into lines
// while the window goes on, where clicks and the caret land, and what an edit moves.

#include "MainWindowFixture.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "ui/platform/TextFlowLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <cmath>

namespace {

TextFlowLayout* layoutOf(const QTextEdit& pane) {
  auto* layout = qobject_cast<TextFlowLayout*>(pane.document()->documentLayout());
  if (!layout) qFatal("the pane's document has another layout");
  return layout;
}

// How far apart the pane font's lines stand: whole pixels, leading included.
qreal lineAdvance(const QTextEdit& pane) {
  const QFontMetricsF metrics(pane.document()->defaultFont());
  return std::ceil(metrics.ascent() + metrics.descent() + std::max<qreal>(metrics.leading(), 0));
}

// Events go on until the layout has placed every paragraph; the number of times a 10 ms timer
// fired meanwhile, which only an event loop that goes on lets it.
int layOutWhole(const QTextEdit& pane) {
  int ticks = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
  tick.start(10);
  const TextFlowLayout* layout = layoutOf(pane);
  for (int i = 0; i < 60000 && !layout->isComplete(); ++i) QTest::qWait(10);
  return ticks;
}

QTextBlock lastBlock(const QTextEdit& pane) { return pane.document()->lastBlock(); }

}  // namespace

class TestTextFlow final : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindowFixture> m_fixture;

  QTextEdit& pane() const { return *m_fixture->pane(); }

 private slots:
  void init() {
    m_fixture = std::make_unique<MainWindowFixture>(ContentStore({{"GUANDI", flatJpeg()}}, {}));
    m_fixture->open();
    QCOMPARE(pane().viewport()->width(), 134);
  }
  void cleanup() { m_fixture.reset(); }

  // 600,000 one-line paragraphs stand over 10 million pixels tall, beyond the 8,388,607 at which
  // Qt's own layout in a text edit never finishes: every one is placed, the window answering all
  // the while, and the last is where the lines before it put it.
  void aDocumentTallerThanFixedPointIsLaidOutWhole() {
    QStringList lines(600000, QStringLiteral("甲"));
    m_fixture->readingPane()->showReading(lines);
    // A drag above the pane's top asks for the first paragraph, not for the whole to be laid out.
    QCOMPARE(pane().document()->documentLayout()->hitTest(QPointF(5, -10), Qt::FuzzyHit), 0);
    QVERIFY(!layoutOf(pane())->isComplete());
    QVERIFY(layOutWhole(pane()) > 2);
    QVERIFY(layoutOf(pane())->isComplete());
    const qreal advance = lineAdvance(pane());
    const qreal margin = pane().document()->documentMargin();
    QCOMPARE(pane().document()->documentLayout()->blockBoundingRect(lastBlock(pane())).top(),
             margin + 599999 * advance);
    QCOMPARE(pane().document()->documentLayout()->documentSize().height(), 2 * margin + 600000 * advance);
    QVERIFY(pane().verticalScrollBar()->maximum() > 8388607);
    // A click on the last line finds the last paragraph.
    const QPointF onLastLine(margin + 1, margin + 599999 * advance + advance / 2);
    QCOMPARE(pane().document()->documentLayout()->hitTest(onLastLine, Qt::FuzzyHit),
             lastBlock(pane()).position());
  }

  // One paragraph of two million characters is broken into lines over many slices: its first
  // lines show at once, the caret moves down them, and the window answers until the last is there.
  void aLongParagraphShowsWhileItIsBroken() {
    QString paragraph;
    for (int i = 0; paragraph.size() < 2000000; ++i) paragraph += QStringLiteral("天地玄黄%1").arg(i);
    m_fixture->readingPane()->showReading({paragraph});
    QApplication::processEvents();
    QVERIFY(!layoutOf(pane())->isComplete());
    const QImage shown = pane().viewport()->grab().toImage();
    int inked = 0;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < shown.width(); ++x) inked += shown.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    }
    QVERIFY2(inked > 100, qPrintable(QString::number(inked)));
    QTextCursor caret = pane().textCursor();
    QVERIFY(caret.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 3));
    QVERIFY(caret.position() > 0);
    QCOMPARE(caret.blockNumber(), 0);
    QVERIFY(layOutWhole(pane()) > 2);
    const QTextLayout* lines = pane().document()->firstBlock().layout();
    const QTextLine last = lines->lineAt(lines->lineCount() - 1);
    QCOMPARE(last.textStart() + last.textLength(), paragraph.size());
  }

  // Where a click lands and where the caret is drawn agree, line after line, also far down.
  void clicksAndTheCaretAgree_data() {
    QTest::addColumn<int>("paragraph");
    QTest::newRow("the first") << 0;
    QTest::newRow("the fifth") << 4;
    QTest::newRow("far down") << 29999;
  }
  void clicksAndTheCaretAgree() {
    QFETCH(int, paragraph);
    QStringList lines;
    for (int i = 0; i < 30000; ++i) lines << QStringLiteral("甲乙丙");
    m_fixture->readingPane()->showReading(lines);
    QTextCursor cursor(pane().document()->findBlockByNumber(paragraph));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);
    pane().setTextCursor(cursor);
    pane().ensureCursorVisible();
    const QRect caret = pane().cursorRect();
    QVERIFY(pane().viewport()->rect().contains(caret.center()));
    QCOMPARE(pane().cursorForPosition(caret.center() + QPoint(1, 0)).position(), cursor.position());
    const qreal top = pane().document()->documentMargin() + paragraph * lineAdvance(pane());
    QCOMPARE(caret.top() + pane().verticalScrollBar()->value(), qRound(top));
  }

  // An edit moves what follows it by what it added, and undoing it moves it back.
  void anEditMovesWhatFollows() {
    QStringList lines;
    for (int i = 0; i < 2000; ++i) lines << QStringLiteral("第%1行").arg(i + 1);
    m_fixture->readingPane()->showReading(lines);
    layOutWhole(pane());
    const QAbstractTextDocumentLayout* layout = pane().document()->documentLayout();
    const qreal before = layout->blockBoundingRect(pane().document()->findBlockByNumber(1500)).top();
    const qreal height = layout->documentSize().height();
    pane().document()->setUndoRedoEnabled(true);
    QTextCursor cursor(pane().document()->findBlockByNumber(10));
    cursor.insertText(QStringLiteral("新行\n"));
    const qreal advance = lineAdvance(pane());
    QCOMPARE(layout->blockBoundingRect(pane().document()->findBlockByNumber(1501)).top(), before + advance);
    layOutWhole(pane());
    QCOMPARE(layout->documentSize().height(), height + advance);
    pane().document()->undo();
    QCOMPARE(layout->blockBoundingRect(pane().document()->findBlockByNumber(1500)).top(), before);
    layOutWhole(pane());
    QCOMPARE(layout->documentSize().height(), height);
  }

  // The selection and the caret are drawn: selected text on the highlight, in its colour.
  void theSelectionIsDrawn() {
    m_fixture->readingPane()->showReading({QStringLiteral("甲乙丙丁"), QStringLiteral("戊己庚辛")});
    const QColor highlight = pane().palette().color(QPalette::Active, QPalette::Highlight);
    const auto highlighted = [&] {
      const QImage shown = pane().viewport()->grab().toImage();
      int count = 0;
      for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) count += shown.pixelColor(x, y) == highlight ? 1 : 0;
      }
      return count;
    };
    QCOMPARE(highlighted(), 0);
    QTextCursor cursor(pane().document());
    cursor.setPosition(1);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    pane().setTextCursor(cursor);
    QVERIFY(highlighted() > 200);
  }
};

DIZOZ_TEST_MAIN(TestTextFlow)
#include "test_textflow.moc"

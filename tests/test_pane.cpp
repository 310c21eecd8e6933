// The reading pane's editing and styling commands: 默认值, 字体, 背景色, the six edit commands and
// 设置选中文字, each answered through the modal script.

#include "MainWindowFixture.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "core/content/ContentStore.h"
#include "core/platform/AppPath.h"
#include "ui/platform/CommonDialogs.h"
#include "ui/platform/Modal.h"
#include "ui/shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

// The format of the one character at position. charFormat() describes the character before the
// cursor, so the cursor must end at position + 1; the position must therefore hold a character.
QTextCharFormat formatAt(const QTextEdit& pane, int position) {
  QTextCursor cursor(pane.document());
  cursor.setPosition(position);
  cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
  return cursor.charFormat();
}

// The cursor made here is a separate object, and the pane's selection changes only when
// setTextCursor() hands it over. Equal ends leave the pane with a caret and no selection.
void select(QTextEdit& pane, int from, int to) {
  QTextCursor cursor(pane.document());
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  pane.setTextCursor(cursor);
}

}  // namespace

class TestPane final : public QObject {
  Q_OBJECT

 private:
  // Made anew by init() and released by cleanup(), so text, fonts and colours set by one test do
  // not reach the next.
  std::unique_ptr<MainWindowFixture> m_fixture;

 private slots:
  // The text gives the positions the tests select by: 0 to 3 are the first line, 4 is the line
  // break and 5 to 7 the second line.
  void init() {
    m_fixture = std::make_unique<MainWindowFixture>(ContentStore({{"GUANDI", flatJpeg()}}, {}));
    m_fixture->open();
    m_fixture->pane()->setPlainText(QStringLiteral("签诗一首\n解曰吉"));
  }
  void cleanup() { m_fixture.reset(); }

  void defaultsKeepTheFontColour() {
    ModalScript script;
    // Set to something recognisable, so that a reset of the colour along with the font would show.
    m_fixture->readingPane()->setFontColor(Qt::darkGreen);
    QFont font = m_fixture->pane()->font();
    font.setFamily(QStringLiteral("Noto Sans CJK SC"));
    font.setPointSize(20);
    m_fixture->pane()->setFont(font);
    m_fixture->trigger("defaultTextAction");
    QCOMPARE(m_fixture->pane()->font().family(), QStringLiteral("宋体"));
    QCOMPARE(m_fixture->pane()->font().pointSize(), 12);
    // The number holds blue, green and red from the high byte down, so 0x00C0CCD0 is red 208,
    // green 204, blue 192.
    QCOMPARE(m_fixture->readingPane()->background(), 0x00C0CCD0);
    QCOMPARE(m_fixture->readingPane()->fontColor(), QColor(Qt::darkGreen));
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].kind, ModalEvent::Kind::Message);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("设置完成"));
  }

  void fontTakesNameSizeAndColourButNoStyle() {
    ModalScript script;
    m_fixture->readingPane()->setFontColor(Qt::blue);
    QFont offered;
    QColor offeredColour;
    // Plays the user, and must be in place before the action is triggered. It notes what the
    // dialog was opened with, writes the choice into the dialog's fields and returns true for OK.
    // The cast is unchecked, so the next dialog has to be a FontDialog.
    script.choose([&](QObject& dialog) {
      auto& font = static_cast<FontDialog&>(dialog);
      offered = font.font;
      offeredColour = font.color;
      QFont chosen(QStringLiteral("AR PL UKai CN"));
      chosen.setPointSize(16);
      // Bold and italic are chosen only to show below that the pane does not take them over.
      chosen.setBold(true);
      chosen.setItalic(true);
      font.font = chosen;
      font.color = Qt::red;
      return true;
    });
    m_fixture->trigger("paneFontAction");
    QCOMPARE(offered.family(), QStringLiteral("宋体"));  // the pane font as it was
    QCOMPARE(offered.pointSize(), 12);
    QCOMPARE(offeredColour, QColor(Qt::blue));
    QCOMPARE(m_fixture->pane()->font().family(), QStringLiteral("AR PL UKai CN"));
    QCOMPARE(m_fixture->pane()->font().pointSize(), 16);
    QVERIFY(!m_fixture->pane()->font().bold());
    QVERIFY(!m_fixture->pane()->font().italic());
    QCOMPARE(m_fixture->readingPane()->fontColor(), QColor(Qt::red));
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("设置完成"));
  }

  void backgroundOffersTheCurrentOne() {
    ModalScript script;
    m_fixture->readingPane()->setBackground(0x00112233);
    QColor offered;
    script.choose([&](QObject& dialog) {
      auto& colour = static_cast<ColorDialog&>(dialog);
      offered = colour.color;
      colour.color = QColor(10, 20, 30);
      return true;
    });
    m_fixture->trigger("paneBackgroundAction");
    // The lowest byte is red: 0x00112233 is offered as red 0x33, green 0x22, blue 0x11. On the way
    // back 10, 20, 30 are 0x0A, 0x14, 0x1E and are stored as 0x001E140A.
    QCOMPARE(offered, QColor(0x33, 0x22, 0x11));
    QCOMPARE(m_fixture->readingPane()->background(), 0x001E140A);
    QCOMPARE(script.boxes().size(), 1);
  }

  void cancelChangesNothingAndShowsNothing() {
    ModalScript script;
    const QFont before = m_fixture->pane()->font();
    const QColor fontColour = m_fixture->readingPane()->fontColor();
    const int background = m_fixture->readingPane()->background();
    // The fields are changed although the answer is false, so the command must go by the answer
    // and not by what the dialog holds.
    script.choose([](QObject& dialog) {
      static_cast<FontDialog&>(dialog).font = QFont(QStringLiteral("Noto Sans CJK SC"));
      static_cast<FontDialog&>(dialog).color = QColor(1, 2, 3);
      return false;
    });
    m_fixture->trigger("paneFontAction");
    // Given only after the font dialog has been answered, since this handler casts to a
    // ColorDialog.
    script.choose([](QObject& dialog) {
      static_cast<ColorDialog&>(dialog).color = Qt::black;
      return false;
    });
    m_fixture->trigger("paneBackgroundAction");
    QCOMPARE(m_fixture->pane()->font(), before);
    QCOMPARE(m_fixture->readingPane()->fontColor(), fontColour);
    QCOMPARE(m_fixture->readingPane()->background(), background);
    QVERIFY(script.boxes().isEmpty());
  }

  void selectionFontNeedsASelection() {
    ModalScript script;
    select(*m_fixture->pane(), 2, 2);
    m_fixture->trigger("selectionFontAction");
    // shown() is checked and not just boxes(), so that an opened font dialog would count as well.
    QVERIFY(script.shown().isEmpty());
  }

  void selectionFontStylesOnlyTheSelection() {
    ModalScript script;
    select(*m_fixture->pane(), 0, 2);
    script.choose([](QObject& dialog) {
      auto& font = static_cast<FontDialog&>(dialog);
      font.font.setBold(true);
      font.font.setUnderline(true);
      font.color = QColor(200, 0, 0);
      return true;
    });
    m_fixture->trigger("selectionFontAction");
    // Position 0 lies inside the selection from 0 to 2, position 3 outside it.
    const QTextCharFormat styled = formatAt(*m_fixture->pane(), 0);
    QVERIFY(styled.font().bold());
    QVERIFY(styled.fontUnderline());
    QCOMPARE(styled.foreground().color(), QColor(200, 0, 0));
    const QTextCharFormat rest = formatAt(*m_fixture->pane(), 3);
    QVERIFY(!rest.font().bold());
    // Asks whether a colour was set at all; an unset foreground also yields a brush, whose colour
    // would prove nothing.
    QVERIFY(!rest.hasProperty(QTextFormat::ForegroundBrush));
    QVERIFY(!m_fixture->pane()->font().bold());
    // Unlike the command for the whole pane's font, this one reports no completion.
    QVERIFY(script.boxes().isEmpty());
  }

  void deleteLeavesTheClipboardAndCutFillsIt() {
    // The clipboard belongs to the application and not to the fixture, so it starts from a known
    // text here.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    select(*m_fixture->pane(), 0, 2);
    m_fixture->trigger("deleteAction");
    QCOMPARE(m_fixture->pane()->toPlainText(), QStringLiteral("一首\n解曰吉"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    // With the first two characters gone, the same range now covers 一首. The cut leaves the caret
    // at 0, so the paste restores the line, and one undo takes back the paste but not the cut.
    select(*m_fixture->pane(), 0, 2);
    m_fixture->trigger("cutAction");
    QCOMPARE(m_fixture->pane()->toPlainText(), QStringLiteral("\n解曰吉"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("一首"));
    m_fixture->trigger("pasteAction");
    QCOMPARE(m_fixture->pane()->toPlainText(), QStringLiteral("一首\n解曰吉"));
    m_fixture->trigger("undoAction");
    QCOMPARE(m_fixture->pane()->toPlainText(), QStringLiteral("\n解曰吉"));
  }

  void selectAllThenDeleteEmptiesThePane() {
    m_fixture->trigger("selectAllAction");
    m_fixture->trigger("copyAction");
    // The paragraph break reaches the clipboard as a plain line feed.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("签诗一首\n解曰吉"));
    m_fixture->trigger("deleteAction");
    QVERIFY(m_fixture->pane()->document()->isEmpty());
  }
};

DIZOZ_TEST_MAIN(TestPane)
#include "test_pane.moc"

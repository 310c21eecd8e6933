// The reading pane's editing and styling commands: 默认值, 字体, 背景色, the six edit commands and
// 设置选中文字, each answered through the modal script.

#include "TestMain.h"
#include "PaneWindow.h"
#include "TestSupport.h"
#include "core/content/ContentStore.h"
#include "core/platform/AppPath.h"
#include "ui/platform/CommonDialogs.h"
#include "ui/platform/Modal.h"
#include "ui/shell/MainWindowProbe.h"
#include "ui/shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

QTextCharFormat formatAt(const QTextEdit& pane, int position) {
  QTextCursor cursor(pane.document());
  cursor.setPosition(position);
  cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
  return cursor.charFormat();
}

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
  std::unique_ptr<PaneWindow> m_fixture;
  TFrmMain* m_window = nullptr;

 private slots:
  void init() {
    m_fixture = std::make_unique<PaneWindow>(QStringLiteral("签诗一首\n解曰吉"));
    m_window = m_fixture->window();
  }
  void cleanup() { m_fixture.reset(); }

  void defaultsKeepTheFontColour() {
    ModalScript script;
    m_window->setPaneFontColor(Qt::darkGreen);
    QFont font = probe(*m_window).redtOut->font();
    font.setFamily(QStringLiteral("Noto Sans CJK SC"));
    font.setPointSize(20);
    probe(*m_window).redtOut->setFont(font);
    probe(*m_window).n11->trigger();
    QCOMPARE(probe(*m_window).redtOut->font().family(), QStringLiteral("宋体"));
    QCOMPARE(probe(*m_window).redtOut->font().pointSize(), 12);
    QCOMPARE(m_window->paneBackground(), 0x00C0CCD0);
    QCOMPARE(m_window->paneFontColor(), QColor(Qt::darkGreen));
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].kind, ModalEvent::Kind::Message);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("设置完成"));
  }

  void fontTakesNameSizeAndColourButNoStyle() {
    ModalScript script;
    m_window->setPaneFontColor(Qt::blue);
    QFont offered;
    QColor offeredColour;
    script.choose([&](QObject& dialog) {
      auto& font = static_cast<FontDialog&>(dialog);
      offered = font.font;
      offeredColour = font.color;
      QFont chosen(QStringLiteral("AR PL UKai CN"));
      chosen.setPointSize(16);
      chosen.setBold(true);
      chosen.setItalic(true);
      font.font = chosen;
      font.color = Qt::red;
      return true;
    });
    probe(*m_window).n12->trigger();
    QCOMPARE(offered.family(), QStringLiteral("宋体"));  // the pane font as it was
    QCOMPARE(offered.pointSize(), 12);
    QCOMPARE(offeredColour, QColor(Qt::blue));
    QCOMPARE(probe(*m_window).redtOut->font().family(), QStringLiteral("AR PL UKai CN"));
    QCOMPARE(probe(*m_window).redtOut->font().pointSize(), 16);
    QVERIFY(!probe(*m_window).redtOut->font().bold());
    QVERIFY(!probe(*m_window).redtOut->font().italic());
    QCOMPARE(m_window->paneFontColor(), QColor(Qt::red));
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("设置完成"));
  }

  void backgroundOffersTheCurrentOne() {
    ModalScript script;
    m_window->setPaneBackground(0x00112233);
    QColor offered;
    script.choose([&](QObject& dialog) {
      auto& colour = static_cast<ColorDialog&>(dialog);
      offered = colour.color;
      colour.color = QColor(10, 20, 30);
      return true;
    });
    probe(*m_window).n13->trigger();
    QCOMPARE(offered, QColor(0x33, 0x22, 0x11));
    QCOMPARE(m_window->paneBackground(), 0x001E140A);
    QCOMPARE(script.boxes().size(), 1);
  }

  void cancelChangesNothingAndShowsNothing() {
    ModalScript script;
    const QFont before = probe(*m_window).redtOut->font();
    const QColor fontColour = m_window->paneFontColor();
    const int background = m_window->paneBackground();
    script.choose([](QObject& dialog) {
      static_cast<FontDialog&>(dialog).font = QFont(QStringLiteral("Noto Sans CJK SC"));
      static_cast<FontDialog&>(dialog).color = QColor(1, 2, 3);
      return false;
    });
    probe(*m_window).n12->trigger();
    script.choose([](QObject& dialog) {
      static_cast<ColorDialog&>(dialog).color = Qt::black;
      return false;
    });
    probe(*m_window).n13->trigger();
    QCOMPARE(probe(*m_window).redtOut->font(), before);
    QCOMPARE(m_window->paneFontColor(), fontColour);
    QCOMPARE(m_window->paneBackground(), background);
    QVERIFY(script.boxes().isEmpty());
  }

  void selectionFontNeedsASelection() {
    ModalScript script;
    select(*probe(*m_window).redtOut, 2, 2);
    probe(*m_window).rlySetFont->trigger();
    QVERIFY(script.shown().isEmpty());
  }

  void selectionFontStylesOnlyTheSelection() {
    ModalScript script;
    select(*probe(*m_window).redtOut, 0, 2);
    script.choose([](QObject& dialog) {
      auto& font = static_cast<FontDialog&>(dialog);
      font.font.setBold(true);
      font.font.setUnderline(true);
      font.color = QColor(200, 0, 0);
      return true;
    });
    probe(*m_window).rlySetFont->trigger();
    const QTextCharFormat styled = formatAt(*probe(*m_window).redtOut, 0);
    QVERIFY(styled.font().bold());
    QVERIFY(styled.fontUnderline());
    QCOMPARE(styled.foreground().color(), QColor(200, 0, 0));
    const QTextCharFormat rest = formatAt(*probe(*m_window).redtOut, 3);
    QVERIFY(!rest.font().bold());
    QVERIFY(!rest.hasProperty(QTextFormat::ForegroundBrush));
    QVERIFY(!probe(*m_window).redtOut->font().bold());
    QVERIFY(script.boxes().isEmpty());
  }

  void deleteLeavesTheClipboardAndCutFillsIt() {
    QApplication::clipboard()->setText(QStringLiteral("before"));
    select(*probe(*m_window).redtOut, 0, 2);
    probe(*m_window).menuItem10->trigger();
    QCOMPARE(probe(*m_window).redtOut->toPlainText(), QStringLiteral("一首\n解曰吉"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    select(*probe(*m_window).redtOut, 0, 2);
    probe(*m_window).menuItem9->trigger();
    QCOMPARE(probe(*m_window).redtOut->toPlainText(), QStringLiteral("\n解曰吉"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("一首"));
    probe(*m_window).menuItem8->trigger();
    QCOMPARE(probe(*m_window).redtOut->toPlainText(), QStringLiteral("一首\n解曰吉"));
    probe(*m_window).menuItem5->trigger();
    QCOMPARE(probe(*m_window).redtOut->toPlainText(), QStringLiteral("\n解曰吉"));
  }

  void selectAllThenDeleteEmptiesThePane() {
    probe(*m_window).menuItem11->trigger();
    probe(*m_window).menuItem7->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("签诗一首\n解曰吉"));
    probe(*m_window).menuItem10->trigger();
    QVERIFY(probe(*m_window).redtOut->document()->isEmpty());
  }
};

DIZOZ_TEST_MAIN(TestPane)
#include "test_pane.moc"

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
  std::unique_ptr<PaneWindow> fixture_;
  TFrmMain* window_ = nullptr;

 private slots:
  void init() {
    fixture_ = std::make_unique<PaneWindow>(QStringLiteral("签诗一首\n解曰吉"));
    window_ = fixture_->Window();
  }
  void cleanup() { fixture_.reset(); }

  void defaultsKeepTheFontColour() {
    ModalScript script;
    window_->SetPaneFontColor(Qt::darkGreen);
    QFont font = Probe(*window_).RedtOut->font();
    font.setFamily(QStringLiteral("Noto Sans CJK SC"));
    font.setPointSize(20);
    Probe(*window_).RedtOut->setFont(font);
    Probe(*window_).N11->trigger();
    QCOMPARE(Probe(*window_).RedtOut->font().family(), QStringLiteral("宋体"));
    QCOMPARE(Probe(*window_).RedtOut->font().pointSize(), 12);
    QCOMPARE(window_->PaneBackground(), 0x00C0CCD0);
    QCOMPARE(window_->PaneFontColor(), QColor(Qt::darkGreen));
    QCOMPARE(script.Boxes().size(), 1);
    QCOMPARE(script.Boxes()[0].kind, ModalEvent::Kind::Message);
    QCOMPARE(script.Boxes()[0].text, QStringLiteral("设置完成"));
  }

  void fontTakesNameSizeAndColourButNoStyle() {
    ModalScript script;
    window_->SetPaneFontColor(Qt::blue);
    QFont offered;
    QColor offeredColour;
    script.Choose([&](QObject& dialog) {
      auto& font = static_cast<FontDialog&>(dialog);
      offered = font.Font;
      offeredColour = font.Color;
      QFont chosen(QStringLiteral("AR PL UKai CN"));
      chosen.setPointSize(16);
      chosen.setBold(true);
      chosen.setItalic(true);
      font.Font = chosen;
      font.Color = Qt::red;
      return true;
    });
    Probe(*window_).N12->trigger();
    QCOMPARE(offered.family(), QStringLiteral("宋体"));  // the pane font as it was
    QCOMPARE(offered.pointSize(), 12);
    QCOMPARE(offeredColour, QColor(Qt::blue));
    QCOMPARE(Probe(*window_).RedtOut->font().family(), QStringLiteral("AR PL UKai CN"));
    QCOMPARE(Probe(*window_).RedtOut->font().pointSize(), 16);
    QVERIFY(!Probe(*window_).RedtOut->font().bold());
    QVERIFY(!Probe(*window_).RedtOut->font().italic());
    QCOMPARE(window_->PaneFontColor(), QColor(Qt::red));
    QCOMPARE(script.Boxes().size(), 1);
    QCOMPARE(script.Boxes()[0].text, QStringLiteral("设置完成"));
  }

  void backgroundOffersTheCurrentOne() {
    ModalScript script;
    window_->SetPaneBackground(0x00112233);
    QColor offered;
    script.Choose([&](QObject& dialog) {
      auto& colour = static_cast<ColorDialog&>(dialog);
      offered = colour.Color;
      colour.Color = QColor(10, 20, 30);
      return true;
    });
    Probe(*window_).N13->trigger();
    QCOMPARE(offered, QColor(0x33, 0x22, 0x11));
    QCOMPARE(window_->PaneBackground(), 0x001E140A);
    QCOMPARE(script.Boxes().size(), 1);
  }

  void cancelChangesNothingAndShowsNothing() {
    ModalScript script;
    const QFont before = Probe(*window_).RedtOut->font();
    const QColor fontColour = window_->PaneFontColor();
    const int background = window_->PaneBackground();
    script.Choose([](QObject& dialog) {
      static_cast<FontDialog&>(dialog).Font = QFont(QStringLiteral("Noto Sans CJK SC"));
      static_cast<FontDialog&>(dialog).Color = QColor(1, 2, 3);
      return false;
    });
    Probe(*window_).N12->trigger();
    script.Choose([](QObject& dialog) {
      static_cast<ColorDialog&>(dialog).Color = Qt::black;
      return false;
    });
    Probe(*window_).N13->trigger();
    QCOMPARE(Probe(*window_).RedtOut->font(), before);
    QCOMPARE(window_->PaneFontColor(), fontColour);
    QCOMPARE(window_->PaneBackground(), background);
    QVERIFY(script.Boxes().isEmpty());
  }

  void selectionFontNeedsASelection() {
    ModalScript script;
    select(*Probe(*window_).RedtOut, 2, 2);
    Probe(*window_).RlySetFont->trigger();
    QVERIFY(script.Shown().isEmpty());
  }

  void selectionFontStylesOnlyTheSelection() {
    ModalScript script;
    select(*Probe(*window_).RedtOut, 0, 2);
    script.Choose([](QObject& dialog) {
      auto& font = static_cast<FontDialog&>(dialog);
      font.Font.setBold(true);
      font.Font.setUnderline(true);
      font.Color = QColor(200, 0, 0);
      return true;
    });
    Probe(*window_).RlySetFont->trigger();
    const QTextCharFormat styled = formatAt(*Probe(*window_).RedtOut, 0);
    QVERIFY(styled.font().bold());
    QVERIFY(styled.fontUnderline());
    QCOMPARE(styled.foreground().color(), QColor(200, 0, 0));
    const QTextCharFormat rest = formatAt(*Probe(*window_).RedtOut, 3);
    QVERIFY(!rest.font().bold());
    QVERIFY(!rest.hasProperty(QTextFormat::ForegroundBrush));
    QVERIFY(!Probe(*window_).RedtOut->font().bold());
    QVERIFY(script.Boxes().isEmpty());
  }

  void deleteLeavesTheClipboardAndCutFillsIt() {
    QApplication::clipboard()->setText(QStringLiteral("before"));
    select(*Probe(*window_).RedtOut, 0, 2);
    Probe(*window_).MenuItem10->trigger();
    QCOMPARE(Probe(*window_).RedtOut->toPlainText(), QStringLiteral("一首\n解曰吉"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    select(*Probe(*window_).RedtOut, 0, 2);
    Probe(*window_).MenuItem9->trigger();
    QCOMPARE(Probe(*window_).RedtOut->toPlainText(), QStringLiteral("\n解曰吉"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("一首"));
    Probe(*window_).MenuItem8->trigger();
    QCOMPARE(Probe(*window_).RedtOut->toPlainText(), QStringLiteral("一首\n解曰吉"));
    Probe(*window_).MenuItem5->trigger();
    QCOMPARE(Probe(*window_).RedtOut->toPlainText(), QStringLiteral("\n解曰吉"));
  }

  void selectAllThenDeleteEmptiesThePane() {
    Probe(*window_).MenuItem11->trigger();
    Probe(*window_).MenuItem7->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("签诗一首\n解曰吉"));
    Probe(*window_).MenuItem10->trigger();
    QVERIFY(Probe(*window_).RedtOut->document()->isEmpty());
  }
};

DIZOZ_TEST_MAIN(TestPane)
#include "test_pane.moc"

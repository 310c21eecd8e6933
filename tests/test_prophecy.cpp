// The 推背图 viewer and the prophecy text window, opened from the main window's menu.

#include "TestMain.h"
#include "TestSupport.h"
#include "core/content/ContentStore.h"
#include "core/platform/AppPath.h"
#include "ui/platform/Controls.h"
#include "core/platform/Gbk.h"
#include "ui/platform/Modal.h"
#include "core/prophecy/Prophecies.h"
#include "ui/prophecy/ProphecyTextWindow.h"
#include "ui/prophecy/TuiBeiViewer.h"
#include "ui/shell/MainWindowProbe.h"
#include "ui/shell/MainWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

const QStringList kProphecyItems = {"QIANKUN", "CHANG", "SHAOBING", "MEIHUA", "TOUTIAN", "MAQIANKE", "ZAZHAN"};

// Image n's picture is n + 100 pixels wide and its text names n, so both tell what is shown.
ContentStore prophecyStore() {
  std::map<QByteArray, QByteArray> items;
  for (const char* name : {"GUANDI", "HDX", "GUANYIN", "MAZU", "ZHUGE", "TONGYONG"}) items[name] = flatJpeg(8, 20);
  std::map<int, QString> strings;
  for (int n = 1; n <= 60; ++n) {
    items["T" + QByteArray::number(n)] = flatJpeg(n + 100, 20);
    strings[2600 + n] = QStringLiteral("推背图第%1象\r\n谶曰").arg(n);
  }
  for (const QString& name : kProphecyItems) {
    items[name.toLatin1()] = toGbk(QStringLiteral("%1 引\r\n\r\n\u3000\u3000正文\r\n").arg(name));
  }
  return ContentStore(std::move(items), std::move(strings));
}

int shownImage(const TFrmTuiBeiTu& viewer) { return viewer.image1->picture().width() - 100; }

}  // namespace

class TestProphecy final : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_folder;
  std::unique_ptr<ScopedExecutablePath> m_executable;
  ContentStore m_store = prophecyStore();
  std::unique_ptr<ScopedContentStore> m_scope;

  // Opens the viewer from the menu and lets action play the user.
  void openViewer(TFrmMain& window, ModalScript& script, const std::function<void(TFrmTuiBeiTu&)>& action) {
    bool opened = false;
    script.drive([&](QWidget& form) {
      auto* viewer = qobject_cast<TFrmTuiBeiTu*>(&form);
      QVERIFY(viewer);
      opened = true;
      action(*viewer);
    });
    probe(window).menuYTuibei->trigger();
    QVERIFY(opened);
  }

 private slots:
  void initTestCase() {
    m_executable = std::make_unique<ScopedExecutablePath>(m_folder.filePath(QStringLiteral("chengxin")));
    m_scope = std::make_unique<ScopedContentStore>(m_store);
  }
  void cleanupTestCase() { m_scope.reset(); }

  void viewerOpensOnTheFirstImageWithSixtyItems() {
    ModalScript script;
    TFrmMain window;
    window.show();
    openViewer(window, script, [](TFrmTuiBeiTu& viewer) {
      QCOMPARE(viewer.windowTitle(), QStringLiteral("李淳风－推背图"));
      QCOMPARE(viewer.size(), QSize(514, 294));
      QCOMPARE(viewer.cboXiang->count(), 60);
      QCOMPARE(viewer.cboXiang->itemText(0), QStringLiteral("第1像"));
      QCOMPARE(viewer.cboXiang->itemText(59), QStringLiteral("第60像"));
      QCOMPARE(viewer.memo1->toPlainText(), QStringLiteral("推背图第1象\n谶曰"));
      QCOMPARE(viewer.memo1->textCursor().position(), 0);
      QCOMPARE(shownImage(viewer), 1);
      QCOMPARE(viewer.sbtoPrev->toolTip(), QStringLiteral("上一图"));
      QCOMPARE(viewer.sbtoNext->toolTip(), QStringLiteral("下一图"));
    });
  }

  // The list drops down below the box, 20 rows of 12 pixels, with or without a skin.
  void imageListDropsDownTwentyRows() {
    ModalScript script;
    TFrmMain window;
    window.show();
    openViewer(window, script, [](TFrmTuiBeiTu& viewer) {
      viewer.cboXiang->showPopup();
      QAbstractItemView* list = viewer.cboXiang->view();
      QCOMPARE(list->visualRect(list->model()->index(3, 0)).height(), 12);
      QVERIFY(list->window()->height() <= 20 * 12 + 8);
      QVERIFY(list->window()->height() >= 20 * 12);
      viewer.cboXiang->hidePopup();
    });
  }

  void ringAtBothEnds() {
    ModalScript script;
    TFrmMain window;
    window.show();
    openViewer(window, script, [](TFrmTuiBeiTu& viewer) {
      viewer.sbtoPrev->click();
      QCOMPARE(viewer.xiangIndex, 59);
      QCOMPARE(viewer.cboXiang->currentIndex(), 59);
      QCOMPARE(shownImage(viewer), 60);
      QCOMPARE(viewer.memo1->toPlainText(), QStringLiteral("推背图第60象\n谶曰"));
      viewer.sbtoNext->click();
      QCOMPARE(viewer.xiangIndex, 0);
      QCOMPARE(shownImage(viewer), 1);
      viewer.sbtoNext->click();
      QCOMPARE(shownImage(viewer), 2);
    });
  }

  // A step shows its image once: the memo is filled once, as by one direct ShowXiang.
  void eachStepShowsItsImageOnce() {
    ModalScript script;
    TFrmMain window;
    window.show();
    openViewer(window, script, [](TFrmTuiBeiTu& viewer) {
      QSignalSpy filled(viewer.memo1, &QPlainTextEdit::textChanged);
      viewer.showXiang();
      const qsizetype once = filled.count();
      QVERIFY(once > 0);
      for (const std::function<void()>& step : std::initializer_list<std::function<void()>>{
               [&] { viewer.sbtoNext->click(); }, [&] { viewer.sbtoPrev->click(); },
               [&] {
                 viewer.cboXiang->setCurrentIndex(9);
                 emit viewer.cboXiang->activated(9);
               }}) {
        filled.clear();
        step();
        QCOMPARE(filled.count(), once);
      }
    });
  }

  void pickingFromTheListAndTypedTextIsDiscarded() {
    ModalScript script;
    TFrmMain window;
    window.show();
    openViewer(window, script, [](TFrmTuiBeiTu& viewer) {
      viewer.memo1->appendPlainText(QStringLiteral("typed"));
      viewer.cboXiang->setCurrentIndex(32);
      emit viewer.cboXiang->activated(32);
      QCOMPARE(viewer.xiangIndex, 32);
      QCOMPARE(shownImage(viewer), 33);
      QCOMPARE(viewer.memo1->toPlainText(), QStringLiteral("推背图第33象\n谶曰"));
    });
  }

  void indexSurvivesReopeningButNotANewWindow() {
    ModalScript script;
    {
      TFrmMain window;
      window.show();
      openViewer(window, script, [](TFrmTuiBeiTu& viewer) {
        viewer.cboXiang->setCurrentIndex(16);
        emit viewer.cboXiang->activated(16);
      });
      QCOMPARE(window.xiangIndex, 16);
      openViewer(window, script, [](TFrmTuiBeiTu& viewer) {
        QCOMPARE(viewer.cboXiang->count(), 60);
        QCOMPARE(viewer.cboXiang->currentIndex(), 16);
        QCOMPARE(shownImage(viewer), 17);
        QCOMPARE(viewer.memo1->toPlainText(), QStringLiteral("推背图第17象\n谶曰"));
      });
    }
    TFrmMain restarted;
    QCOMPARE(restarted.xiangIndex, 0);
  }

  void missingPictureIsReportedWithTheTextShown() {
    std::map<QByteArray, QByteArray> items = {{"GUANDI", flatJpeg(8, 20)}};
    ContentStore noPictures(std::move(items), {{2601, QStringLiteral("推背图第一象")}});
    ScopedContentStore scope(noPictures);
    ModalScript script;
    TFrmMain window;
    window.show();
    openViewer(window, script, [](TFrmTuiBeiTu& viewer) {
      QCOMPARE(viewer.memo1->toPlainText(), QStringLiteral("推背图第一象"));
    });
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("Resource t1 not found."));
  }

  // Stepping onto an image without its picture shows the new text and keeps the old picture.
  void missingPictureOnAStepKeepsThePreviousPicture() {
    std::map<QByteArray, QByteArray> items = {{"GUANDI", flatJpeg(8, 20)}, {"T1", flatJpeg(101, 20)}};
    ContentStore store(std::move(items), {{2601, QStringLiteral("一")}, {2602, QStringLiteral("二")}});
    ScopedContentStore scope(store);
    ModalScript script;
    TFrmMain window;
    window.show();
    openViewer(window, script, [](TFrmTuiBeiTu& viewer) {
      viewer.sbtoNext->click();
      QCOMPARE(viewer.memo1->toPlainText(), QStringLiteral("二"));
      QCOMPARE(shownImage(viewer), 1);
    });
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("Resource t2 not found."));
  }

  void eachProphecyItemShowsItsOwnText() {
    ModalScript script;
    TFrmMain window;
    window.show();
    const QList<QAction*> items = {probe(window).n2, probe(window).n3, probe(window).n4, probe(window).n5, probe(window).n6, probe(window).n7, probe(window).n9};
    for (int i = 0; i < items.size(); ++i) {
      QString shown;
      QString caption;
      int caret = -1;
      script.drive([&](QWidget& form) {
        auto& text = static_cast<TFrmText&>(form);
        shown = text.memo1->toPlainText();
        caption = text.windowTitle();
        caret = text.memo1->textCursor().position();
        text.memo1->appendPlainText(QStringLiteral("typed"));
      });
      items[i]->trigger();
      QCOMPARE(shown, QStringLiteral("%1 引\n\n\u3000\u3000正文").arg(kProphecyItems[i]));
      QCOMPARE(caption, QStringLiteral("民间预言"));
      QCOMPARE(caret, 0);
    }
    // Text typed at one opening is gone at the next.
    QString again;
    script.drive([&](QWidget& form) { again = static_cast<TFrmText&>(form).memo1->toPlainText(); });
    probe(window).n9->trigger();
    QCOMPARE(again, QStringLiteral("ZAZHAN 引\n\n\u3000\u3000正文"));
    QVERIFY(script.queueEmpty());
  }

  void missingProphecyItemOpensNoWindow() {
    std::map<QByteArray, QByteArray> items = {{"GUANDI", flatJpeg(8, 20)}};
    ContentStore noTexts(std::move(items), {});
    ScopedContentStore scope(noTexts);
    ModalScript script;
    TFrmMain window;
    window.show();
    probe(window).n2->trigger();
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("Resource qiankun not found."));
    for (const ModalEvent& event : script.shown()) QVERIFY(event.kind != ModalEvent::Kind::Form);
  }

  // At the designed size the verse lines of 乾坤万年歌, the widest of the texts, fit one screen
  // line each: one character short, "名。" and "愁。" stood alone on lines of their own.
  void theWidestVersesFitTheDesignedWindow() {
    const ScopedContentStore builtIn(builtInContent());
    TFrmText text;
    text.memo1->setPlainText(prophecyLines(content(), QStringLiteral("qiankun")));
    text.show();
    QCoreApplication::processEvents();
    int wrapped = 0;
    for (QTextBlock block = text.memo1->document()->begin(); block.isValid(); block = block.next()) {
      if (block.text().startsWith(QStringLiteral("\u3000\u3000")) && block.layout()->lineCount() > 1) ++wrapped;
    }
    QCOMPARE(wrapped, 0);
  }

  void textWindowFollowsAResize() {
    TFrmText text;
    text.show();
    QCOMPARE(text.size(), QSize(496, 454));
    QCOMPARE(text.memo1->geometry(), text.rect());
    text.resize(800, 600);
    QCoreApplication::processEvents();
    QCOMPARE(text.memo1->geometry(), text.rect());
    QVERIFY(!(text.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(text.windowFlags() & Qt::WindowMaximizeButtonHint);
  }
};

DIZOZ_TEST_MAIN(TestProphecy)
#include "test_prophecy.moc"

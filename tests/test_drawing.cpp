// The lot-drawing dialog and the cup-casting dialog, driven through the modal script: states,
// the announcement, the early stop, the cup gate and its outcomes. Draws and casts follow from
// the seed the clock gives, so the tests choose seeds instead of replacing the generator.

#include "TestMain.h"
#include "TestSupport.h"
#include "core/content/ContentStore.h"
#include "core/divination/Cups.h"
#include "core/divination/LotTube.h"
#include "core/divination/QianSystems.h"
#include "ui/divination/LotDrawDialog.h"
#include "ui/divination/CupCastDialog.h"
#include "ui/platform/Controls.h"
#include "ui/platform/Modal.h"
#include "core/platform/Random.h"

#include <QBuffer>
#include <QComboBox>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// The two lot-tube frames, told apart by their widths as in the real store.
ContentStore tubeStore() {
  return ContentStore({{"QIAN1", flatJpeg(189, 209)}, {"QIAN2", flatJpeg(179, 205)}}, {});
}

QString shownTube(const TFrmSelQian& dialog) {
  const int width = dialog.image1->picture().width();
  return width == 189 ? QStringLiteral("qian1") : width == 179 ? QStringLiteral("qian2") : QString();
}

// The lot number that the first tick after seeding with seed draws in system k.
int firstDraw(int k, quint32 seed) {
  RandomGenerator generator;
  generator.seed(seed);
  return lotNumberFromDraw(qianSystems[k], generator.draw());
}

// A seed after which the casts fall as listed.
quint32 seedFor(const QList<CupCast>& casts) {
  for (quint32 seed = 0;; ++seed) {
    RandomGenerator generator;
    generator.seed(seed);
    bool fits = true;
    for (CupCast wanted : casts) {
      const int a = generator.draw() % 2;
      const int b = generator.draw() % 2;
      if (judgeCast(a, b) != wanted) {
        fits = false;
        break;
      }
    }
    if (fits) return seed;
  }
}

using Action = std::function<void(TFrmSelQian&)>;

// Opens a draw dialog for system k with cup choice beiSel and lets action play the user.
int runDialog(int k, int beiSel, const Action& action, TFrmSelQian** kept = nullptr,
              std::unique_ptr<TFrmSelQian>* owner = nullptr) {
  auto dialog = std::make_unique<TFrmSelQian>();
  dialog->qianKind = k;
  dialog->beiSel = beiSel;
  ModalScript* script = ModalScript::active();
  script->drive([&](QWidget& form) { action(static_cast<TFrmSelQian&>(form)); });
  const int result = dialog->showModal();
  if (kept) *kept = dialog.get();
  if (owner) *owner = std::move(dialog);
  return result;
}

}  // namespace

class TestDrawing final : public QObject {
  Q_OBJECT

 private:
  ContentStore m_store = tubeStore();
  std::unique_ptr<ScopedContentStore> m_scope;
  std::unique_ptr<ScopedLotTube> m_tube;

 private slots:
  void initTestCase() { m_scope = std::make_unique<ScopedContentStore>(m_store); }
  void cleanupTestCase() { m_scope.reset(); }
  // Every test starts with the tube as a fresh run of the program has it.
  void init() { m_tube = std::make_unique<ScopedLotTube>(); }
  void cleanup() { m_tube.reset(); }

  // The lists show their longest entries whole ("不用掷杯" was clipped in its designed 73 pixels).
  void theListsShowTheirEntriesWhole() {
    ModalScript script;
    runDialog(4, 0, [](TFrmSelQian& d) {
      QVERIFY2(d.cboBei->width() >= d.cboBei->sizeHint().width(),
               qPrintable(QStringLiteral("%1 < %2").arg(d.cboBei->width()).arg(d.cboBei->sizeHint().width())));
      QVERIFY2(d.cboQian->width() >= d.cboQian->sizeHint().width(),
               qPrintable(QStringLiteral("%1 < %2").arg(d.cboQian->width()).arg(d.cboQian->sizeHint().width())));
      QVERIFY(d.cboBei->geometry().right() < d.btoChou->geometry().left());
      QVERIFY(d.cboQian->geometry().right() < d.btoChou->geometry().left());
    });
  }

  void theRunsFirstDialogShowsQian1() {
    ModalScript script;
    runDialog(0, 0, [](TFrmSelQian& d) { QCOMPARE(shownTube(d), QStringLiteral("qian1")); });
  }

  void judgeCast_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("cast");
    QTest::newRow("odd, even") << 1 << 0 << int(CupCast::Holy);
    QTest::newRow("even, odd") << 0 << 1 << int(CupCast::Holy);
    QTest::newRow("both odd") << 1 << 1 << int(CupCast::Laughing);
    QTest::newRow("both even") << 0 << 0 << int(CupCast::Yin);
  }
  void judgeCast() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, cast);
    QCOMPARE(int(::judgeCast(a, b)), cast);
  }

  void listAndCaptionPerSystem_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("firstLabel");
    QTest::addColumn<QString>("lastLabel");
    QTest::newRow("关帝") << 0 << "关帝灵签" << 101 << "第0签" << "第100签";
    QTest::newRow("黄大仙") << 1 << "黄大仙灵签" << 100 << "第1签" << "第100签";
    QTest::newRow("观音") << 2 << "观音灵签" << 100 << "第1签" << "第100签";
    QTest::newRow("妈祖") << 3 << "妈祖灵签" << 61 << "第0签" << "第60签";
    QTest::newRow("诸葛神签") << 4 << "诸葛神签" << 384 << "第1签" << "第384签";
    QTest::newRow("金钱课") << 5 << "金钱课" << 64 << "第1签" << "第64签";
    QTest::newRow("灵感神卦") << 6 << "诸葛灵感神卦" << 32 << "第1签" << "第32签";
  }
  void listAndCaptionPerSystem() {
    QFETCH(int, system);
    QFETCH(QString, caption);
    QFETCH(int, count);
    QFETCH(QString, firstLabel);
    QFETCH(QString, lastLabel);
    ModalScript script;
    runDialog(system, 2, [&](TFrmSelQian& dialog) {
      QCOMPARE(dialog.windowTitle(), caption);
      QCOMPARE(dialog.qianCount, count);
      QCOMPARE(dialog.cboQian->count(), count);
      QCOMPARE(dialog.cboQian->itemText(0), firstLabel);
      QCOMPARE(dialog.cboQian->itemText(count - 1), lastLabel);
      QCOMPARE(dialog.cboQian->currentIndex(), 0);
      QCOMPARE(dialog.cboBei->currentIndex(), 2);
      QCOMPARE(dialog.size(), QSize(323, 344));
      QVERIFY(!dialog.btoJie->isEnabled());
    });
  }

  // After ticks, the stop selects the drawn lot's position and announces its number.
  void stopSelectsAndAnnouncesTheDrawnLot_data() {
    QTest::addColumn<int>("system");
    QTest::newRow("counted from 0") << 0;
    QTest::newRow("counted from 1") << 1;
    QTest::newRow("妈祖, from 0") << 3;
    QTest::newRow("金钱课, from 1") << 5;
  }
  void stopSelectsAndAnnouncesTheDrawnLot() {
    QFETCH(int, system);
    const quint32 seed = 1766265600;
    ScopedClock clock([=] { return std::int64_t{seed}; });
    RandomGenerator expected;
    expected.seed(seed);
    expected.draw();
    const int lotNumber = lotNumberFromDraw(qianSystems[system], expected.draw());  // second tick
    ModalScript script;
    runDialog(system, 0, [&](TFrmSelQian& dialog) {
      dialog.btoChou->click();
      QCOMPARE(dialog.btoChou->text(), QStringLiteral("完毕"));
      QVERIFY(!dialog.btoJie->isEnabled());  // not while shaking
      QVERIFY(dialog.timer1->isActive());
      QCOMPARE(dialog.chouState, 1);
      dialog.timer1Timer();
      const int afterFirstTick = dialog.cboQian->currentIndex();
      dialog.timer1Timer();
      QCOMPARE(dialog.cboQian->currentIndex(), afterFirstTick);  // ticks leave the list alone
      dialog.btoChou->click();
      QCOMPARE(dialog.chouState, 2);
      QVERIFY(!dialog.timer1->isActive());
      QVERIFY(!dialog.btoChou->isEnabled());
      QCOMPARE(dialog.btoChou->text(), QStringLiteral("完毕"));
      QVERIFY(dialog.btoJie->isEnabled());
      QCOMPARE(dialog.qianNo, lotNumber);
      QCOMPARE(dialog.cboQian->currentIndex(), lotNumber - qianSystems[system].firstLotNo);
      QCOMPARE(dialog.cboQian->currentText(), QStringLiteral("第%1签").arg(lotNumber));
    });
    QCOMPARE(script.boxes().size(), 1);
    const ModalEvent box = script.boxes()[0];
    QCOMPARE(box.text, QStringLiteral("抽到第%1签!").arg(lotNumber));
    QCOMPARE(box.caption, QStringLiteral("抽签"));
    QCOMPARE(box.icon, BoxIcon::Information);
    QCOMPARE(box.buttons, BoxButtons::Ok);
    QCOMPARE(box.ownerClass, QStringLiteral("TFrmSelQian"));
  }

  // A stop before the first tick draws as a tick would, so lot 0 of a system counted from 1 is
  // never announced and "解签" never hands back -1.
  void earlyStopStillNamesALotOfTheSystem() {
    for (int system : {1, 4, 5, 6}) {
      const quint32 seed = 7;
      ScopedClock clock([=] { return std::int64_t{seed}; });
      const int lotNumber = firstDraw(system, seed);
      ModalScript script;
      TFrmSelQian* dialog = nullptr;
      std::unique_ptr<TFrmSelQian> owner;
      const int result = runDialog(system, 0, [&](TFrmSelQian& d) {
        d.btoChou->click();
        d.btoChou->click();
        d.btoJie->click();
      }, &dialog, &owner);
      QCOMPARE(result, mrOk);
      QCOMPARE(script.boxes()[0].text, QStringLiteral("抽到第%1签!").arg(lotNumber));
      QCOMPARE(dialog->qianNo, lotNumber - 1);
      QVERIFY(dialog->qianNo >= 0);
    }
  }

  // After "重来" a new shaking has drawn nothing yet, so its early stop draws afresh.
  void earlyStopAfterResetDrawsAgain() {
    const quint32 seed = 11;
    ScopedClock clock([=] { return std::int64_t{seed}; });
    RandomGenerator expected;
    expected.seed(seed);
    const int firstLot = lotNumberFromDraw(qianSystems[1], expected.draw());
    const int secondLot = lotNumberFromDraw(qianSystems[1], expected.draw());
    QVERIFY(firstLot != secondLot);
    ModalScript script;
    runDialog(1, 0, [&](TFrmSelQian& d) {
      d.btoChou->click();
      d.timer1Timer();
      d.btoChou->click();
      d.btoReSet->click();
      d.btoChou->click();
      d.btoChou->click();
    });
    QCOMPARE(script.boxes().size(), 2);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("抽到第%1签!").arg(firstLot));
    QCOMPARE(script.boxes()[1].text, QStringLiteral("抽到第%1签!").arg(secondLot));
  }

  // Enter presses the focused button only; in a list it neither resets nor closes the dialog.
  void enterPressesOnlyTheFocusedButton() {
    ModalScript script;
    runDialog(1, 0, [&](TFrmSelQian& d) {
      d.btoChou->click();
      d.timer1Timer();
      d.btoChou->click();
      QTest::keyClick(d.cboQian, Qt::Key_Return);
      QVERIFY(d.isVisible());
      QCOMPARE(d.chouState, 2);
      QVERIFY(d.btoJie->isEnabled());
      d.btoReSet->setFocus();
      QTest::keyClick(d.btoReSet, Qt::Key_Return);
      QCOMPARE(d.chouState, 0);
    });
  }

  void pickedLotIsTheOneTaken() {
    ModalScript script;
    TFrmSelQian* dialog = nullptr;
    std::unique_ptr<TFrmSelQian> owner;
    const int result = runDialog(1, 0, [&](TFrmSelQian& d) {
      d.btoChou->click();
      d.timer1Timer();
      d.btoChou->click();
      d.cboQian->setCurrentIndex(41);
      d.btoJie->click();
    }, &dialog, &owner);
    QCOMPARE(result, mrOk);
    QCOMPARE(dialog->qianNo, 41);
  }

  void resetReturnsToIdleAndKeepsTheSelection() {
    ModalScript script;
    runDialog(0, 0, [&](TFrmSelQian& d) {
      d.btoChou->click();
      d.timer1Timer();
      d.btoChou->click();
      const int selected = d.cboQian->currentIndex();
      d.btoReSet->click();
      QCOMPARE(d.chouState, 0);
      QCOMPARE(d.btoChou->text(), QStringLiteral("抽签"));
      QVERIFY(d.btoChou->isEnabled());
      QVERIFY(!d.btoJie->isEnabled());
      QCOMPARE(d.cboQian->currentIndex(), selected);
      // "重来" while shaking stops the timer.
      d.btoChou->click();
      d.btoReSet->click();
      QVERIFY(!d.timer1->isActive());
      QCOMPARE(d.btoChou->text(), QStringLiteral("抽签"));
    });
  }

  void closeBoxWhileShakingCancelsAndHandsBackTheCupChoice() {
    ModalScript script;
    TFrmSelQian* dialog = nullptr;
    std::unique_ptr<TFrmSelQian> owner;
    const int result = runDialog(2, 0, [&](TFrmSelQian& d) {
      d.cboBei->setCurrentIndex(3);
      emit d.cboBei->activated(3);
      d.btoChou->click();
      d.close();
    }, &dialog, &owner);
    QCOMPARE(result, mrCancel);
    QVERIFY(!dialog->timer1->isActive());
    QVERIFY(!dialog->jpgTong);
    QCOMPARE(dialog->beiSel, 3);
  }

  // Three pictures in the first dialog (its show and two ticks) end on the one it began with, so a
  // toggle restarted per dialog would show that picture again.
  void tubePicturesAlternateAcrossDialogs() {
    ModalScript script;
    QString last;
    runDialog(0, 0, [&](TFrmSelQian& d) {
      const QString first = shownTube(d);
      QVERIFY(!first.isEmpty());
      d.timer1Timer();
      QVERIFY(shownTube(d) != first);
      d.timer1Timer();
      QCOMPARE(shownTube(d), first);
      last = shownTube(d);
    });
    runDialog(0, 0, [&](TFrmSelQian& d) { QVERIFY(shownTube(d) != last); });
  }

  void twoOpeningsInOneSecondDrawTheSameLots() {
    ScopedClock clock([] { return std::int64_t{1766300000}; });
    ModalScript script;
    QList<int> draws[2];
    for (QList<int>& lots : draws) {
      runDialog(4, 0, [&](TFrmSelQian& d) {
        d.btoChou->click();
        for (int tick = 0; tick < 5; ++tick) {
          d.timer1Timer();
          lots.append(d.qianNo);
        }
      });
    }
    QCOMPARE(draws[0], draws[1]);
  }

  void cupOutcomes_data() {
    QTest::addColumn<int>("need");
    QTest::addColumn<QList<int>>("casts");  // CupCast values, in order
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("lastBox");
    QTest::addColumn<QString>("lastCaption");
    const int holy = int(CupCast::Holy), laughing = int(CupCast::Laughing), yin = int(CupCast::Yin);
    QTest::newRow("one holy cup accepts") << 1 << QList<int>{holy} << true << "第1次掷得圣杯！"
                                          << "掷得1次圣杯，此签可用！" << "抽得灵签";
    QTest::newRow("three holy cups accept") << 3 << QList<int>{holy, holy, holy} << true
                                            << "第3次掷得圣杯！" << "掷得3次圣杯，此签可用！" << "抽得灵签";
    QTest::newRow("yin cup after two holy") << 3 << QList<int>{holy, holy, yin} << false
                                            << "第2次掷得圣杯！"
                                            << "阴杯：表示不可、不行、神佛不准，或神明生气了，或凶多吉少，再次请示。"
                                            << "此签不用";
    QTest::newRow("laughing cup first") << 2 << QList<int>{laughing} << false << ""
                                        << "笑杯：表示说明不清、神佛主意未定，再请示！" << "此签不用";
  }
  void cupOutcomes() {
    QFETCH(int, need);
    QFETCH(QList<int>, casts);
    QFETCH(bool, accepted);
    QFETCH(QString, panel);
    QFETCH(QString, lastBox);
    QFETCH(QString, lastCaption);
    QList<CupCast> wanted;
    for (int cast : casts) wanted.append(CupCast(cast));
    const quint32 seed = seedFor(wanted);
    ScopedClock clock([=] { return std::int64_t{seed}; });
    ModalScript script;
    QString panelAtLastBox;
    TFrmSelQian* dialog = nullptr;
    std::unique_ptr<TFrmSelQian> owner;
    const int result = runDialog(1, need, [&](TFrmSelQian& d) {
      d.btoChou->click();
      d.btoChou->click();
      d.cboQian->setCurrentIndex(41);
      script.drive([&](QWidget& form) {
        auto& cups = static_cast<TFrmZhiBei&>(form);
        QCOMPARE(cups.windowTitle(), QStringLiteral("掷杯决定"));
        QCOMPARE(cups.label1->text(), QStringLiteral("连掷%1次圣杯抽得的签才算灵签！").arg(need));
        QCOMPARE(cups.beiCount, 0);
        for (int i = 0; i < casts.size(); ++i) {
          QVERIFY(cups.isVisible());
          cups.btoZhi->click();
        }
        panelAtLastBox = cups.panOut->text();
        QVERIFY(!cups.isVisible());
      });
      d.btoJie->click();
      if (!accepted) {
        QVERIFY(d.isVisible());
        QCOMPARE(d.chouState, 0);
        QVERIFY(!d.btoJie->isEnabled());
        QVERIFY(d.btoChou->isEnabled());
      }
    }, &dialog, &owner);
    QCOMPARE(panelAtLastBox, panel);
    QCOMPARE(result, accepted ? mrOk : mrCancel);
    if (accepted) QCOMPARE(dialog->qianNo, 41);  // the gate hands on to the list's lot
    const ModalEvent box = script.boxes().last();
    QCOMPARE(box.text, lastBox);
    QCOMPARE(box.caption, lastCaption);
    QCOMPARE(box.icon, BoxIcon::Information);
    QCOMPARE(box.ownerClass, QStringLiteral("TFrmZhiBei"));
    QCOMPARE(script.boxes().size(), 2);  // the draw's announcement and the outcome
  }

  void closingTheCupDialogRejectsWithoutABox() {
    const quint32 seed = seedFor({CupCast::Holy});
    ScopedClock clock([=] { return std::int64_t{seed}; });
    ModalScript script;
    const int result = runDialog(0, 2, [&](TFrmSelQian& d) {
      d.btoChou->click();
      d.btoChou->click();
      script.drive([&](QWidget& form) {
        auto& cups = static_cast<TFrmZhiBei&>(form);
        cups.btoZhi->click();
        QCOMPARE(cups.panOut->text(), QStringLiteral("第1次掷得圣杯！"));
        cups.close();
      });
      d.btoJie->click();
      QVERIFY(d.isVisible());
      QVERIFY(!d.btoJie->isEnabled());
      // The next attempt counts from 0 again.
      d.btoChou->click();
      d.btoChou->click();
      script.drive([&](QWidget& form) { QCOMPARE(static_cast<TFrmZhiBei&>(form).beiCount, 0); });
      d.btoJie->click();
    });
    QCOMPARE(result, mrCancel);
    QCOMPARE(script.boxes().size(), 2);  // only the two announcements
  }

  // The real modal loops, real timer and real message box, without the script.
  void realDialogEndToEnd() {
    TFrmSelQian dialog;
    dialog.qianKind = 1;
    bool announced = true;
    int ticksSeen = 0;
    QObject::connect(dialog.timer1, &QTimer::timeout, &dialog, [&] { ++ticksSeen; });
    QTimer::singleShot(50, &dialog, [&] { dialog.btoChou->click(); });
    QTimer::singleShot(1000, &dialog, [&] {
      QTimer::singleShot(200, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          box->button(QMessageBox::Ok)->click();
        } else {
          announced = false;  // no announcement to answer: end the loops instead of hanging
          if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        }
      });
      dialog.btoChou->click();  // the announcement's own modal loop runs here
      dialog.btoJie->click();
    });
    QCOMPARE(dialog.showModal(), mrOk);
    QVERIFY(announced);
    QVERIFY(ticksSeen >= 2);
    QVERIFY(dialog.qianNo >= 0 && dialog.qianNo < 100);
  }

  void noCupsNeverOpensTheCupDialog() {
    ModalScript script;
    const int result = runDialog(0, 0, [&](TFrmSelQian& d) {
      d.btoChou->click();
      d.btoChou->click();
      d.btoJie->click();
    });
    QCOMPARE(result, mrOk);
    for (const ModalEvent& event : script.shown()) QVERIFY(event.formClass != "TFrmZhiBei");
  }
};

DIZOZ_TEST_MAIN(TestDrawing)
#include "test_drawing.moc"

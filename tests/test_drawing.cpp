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
  return ContentStore({{"QIAN1", FlatJpeg(189, 209)}, {"QIAN2", FlatJpeg(179, 205)}}, {});
}

QString shownTube(const TFrmSelQian& dialog) {
  const int width = dialog.Image1->Picture().width();
  return width == 189 ? QStringLiteral("qian1") : width == 179 ? QStringLiteral("qian2") : QString();
}

// The lot number that the first tick after seeding with seed draws in system k.
int firstDraw(int k, quint32 seed) {
  RandomGenerator generator;
  generator.Seed(seed);
  return LotNumberFromDraw(QianSystems[k], generator.Draw());
}

// A seed after which the casts fall as listed.
quint32 seedFor(const QList<CupCast>& casts) {
  for (quint32 seed = 0;; ++seed) {
    RandomGenerator generator;
    generator.Seed(seed);
    bool fits = true;
    for (CupCast wanted : casts) {
      const int a = generator.Draw() % 2;
      const int b = generator.Draw() % 2;
      if (JudgeCast(a, b) != wanted) {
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
  dialog->QianKind = k;
  dialog->BeiSel = beiSel;
  ModalScript* script = ModalScript::Active();
  script->Drive([&](QWidget& form) { action(static_cast<TFrmSelQian&>(form)); });
  const int result = dialog->ShowModal();
  if (kept) *kept = dialog.get();
  if (owner) *owner = std::move(dialog);
  return result;
}

}  // namespace

class TestDrawing final : public QObject {
  Q_OBJECT

 private:
  ContentStore store_ = tubeStore();
  std::unique_ptr<ScopedContentStore> scope_;
  std::unique_ptr<ScopedLotTube> tube_;

 private slots:
  void initTestCase() { scope_ = std::make_unique<ScopedContentStore>(store_); }
  void cleanupTestCase() { scope_.reset(); }
  // Every test starts with the tube as a fresh run of the program has it.
  void init() { tube_ = std::make_unique<ScopedLotTube>(); }
  void cleanup() { tube_.reset(); }

  // The lists show their longest entries whole ("不用掷杯" was clipped in its designed 73 pixels).
  void theListsShowTheirEntriesWhole() {
    ModalScript script;
    runDialog(4, 0, [](TFrmSelQian& d) {
      QVERIFY2(d.CboBei->width() >= d.CboBei->sizeHint().width(),
               qPrintable(QStringLiteral("%1 < %2").arg(d.CboBei->width()).arg(d.CboBei->sizeHint().width())));
      QVERIFY2(d.CboQian->width() >= d.CboQian->sizeHint().width(),
               qPrintable(QStringLiteral("%1 < %2").arg(d.CboQian->width()).arg(d.CboQian->sizeHint().width())));
      QVERIFY(d.CboBei->geometry().right() < d.BtoChou->geometry().left());
      QVERIFY(d.CboQian->geometry().right() < d.BtoChou->geometry().left());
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
    QCOMPARE(int(JudgeCast(a, b)), cast);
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
      QCOMPARE(dialog.QianCount, count);
      QCOMPARE(dialog.CboQian->count(), count);
      QCOMPARE(dialog.CboQian->itemText(0), firstLabel);
      QCOMPARE(dialog.CboQian->itemText(count - 1), lastLabel);
      QCOMPARE(dialog.CboQian->currentIndex(), 0);
      QCOMPARE(dialog.CboBei->currentIndex(), 2);
      QCOMPARE(dialog.size(), QSize(323, 344));
      QVERIFY(!dialog.BtoJie->isEnabled());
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
    expected.Seed(seed);
    expected.Draw();
    const int lotNumber = LotNumberFromDraw(QianSystems[system], expected.Draw());  // second tick
    ModalScript script;
    runDialog(system, 0, [&](TFrmSelQian& dialog) {
      dialog.BtoChou->click();
      QCOMPARE(dialog.BtoChou->text(), QStringLiteral("完毕"));
      QVERIFY(!dialog.BtoJie->isEnabled());  // not while shaking
      QVERIFY(dialog.Timer1->isActive());
      QCOMPARE(dialog.ChouState, 1);
      dialog.Timer1Timer();
      const int afterFirstTick = dialog.CboQian->currentIndex();
      dialog.Timer1Timer();
      QCOMPARE(dialog.CboQian->currentIndex(), afterFirstTick);  // ticks leave the list alone
      dialog.BtoChou->click();
      QCOMPARE(dialog.ChouState, 2);
      QVERIFY(!dialog.Timer1->isActive());
      QVERIFY(!dialog.BtoChou->isEnabled());
      QCOMPARE(dialog.BtoChou->text(), QStringLiteral("完毕"));
      QVERIFY(dialog.BtoJie->isEnabled());
      QCOMPARE(dialog.QianNo, lotNumber);
      QCOMPARE(dialog.CboQian->currentIndex(), lotNumber - QianSystems[system].FirstLotNo);
      QCOMPARE(dialog.CboQian->currentText(), QStringLiteral("第%1签").arg(lotNumber));
    });
    QCOMPARE(script.Boxes().size(), 1);
    const ModalEvent box = script.Boxes()[0];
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
        d.BtoChou->click();
        d.BtoChou->click();
        d.BtoJie->click();
      }, &dialog, &owner);
      QCOMPARE(result, mrOk);
      QCOMPARE(script.Boxes()[0].text, QStringLiteral("抽到第%1签!").arg(lotNumber));
      QCOMPARE(dialog->QianNo, lotNumber - 1);
      QVERIFY(dialog->QianNo >= 0);
    }
  }

  // After "重来" a new shaking has drawn nothing yet, so its early stop draws afresh.
  void earlyStopAfterResetDrawsAgain() {
    const quint32 seed = 11;
    ScopedClock clock([=] { return std::int64_t{seed}; });
    RandomGenerator expected;
    expected.Seed(seed);
    const int firstLot = LotNumberFromDraw(QianSystems[1], expected.Draw());
    const int secondLot = LotNumberFromDraw(QianSystems[1], expected.Draw());
    QVERIFY(firstLot != secondLot);
    ModalScript script;
    runDialog(1, 0, [&](TFrmSelQian& d) {
      d.BtoChou->click();
      d.Timer1Timer();
      d.BtoChou->click();
      d.BtoReSet->click();
      d.BtoChou->click();
      d.BtoChou->click();
    });
    QCOMPARE(script.Boxes().size(), 2);
    QCOMPARE(script.Boxes()[0].text, QStringLiteral("抽到第%1签!").arg(firstLot));
    QCOMPARE(script.Boxes()[1].text, QStringLiteral("抽到第%1签!").arg(secondLot));
  }

  // Enter presses the focused button only; in a list it neither resets nor closes the dialog.
  void enterPressesOnlyTheFocusedButton() {
    ModalScript script;
    runDialog(1, 0, [&](TFrmSelQian& d) {
      d.BtoChou->click();
      d.Timer1Timer();
      d.BtoChou->click();
      QTest::keyClick(d.CboQian, Qt::Key_Return);
      QVERIFY(d.isVisible());
      QCOMPARE(d.ChouState, 2);
      QVERIFY(d.BtoJie->isEnabled());
      d.BtoReSet->setFocus();
      QTest::keyClick(d.BtoReSet, Qt::Key_Return);
      QCOMPARE(d.ChouState, 0);
    });
  }

  void pickedLotIsTheOneTaken() {
    ModalScript script;
    TFrmSelQian* dialog = nullptr;
    std::unique_ptr<TFrmSelQian> owner;
    const int result = runDialog(1, 0, [&](TFrmSelQian& d) {
      d.BtoChou->click();
      d.Timer1Timer();
      d.BtoChou->click();
      d.CboQian->setCurrentIndex(41);
      d.BtoJie->click();
    }, &dialog, &owner);
    QCOMPARE(result, mrOk);
    QCOMPARE(dialog->QianNo, 41);
  }

  void resetReturnsToIdleAndKeepsTheSelection() {
    ModalScript script;
    runDialog(0, 0, [&](TFrmSelQian& d) {
      d.BtoChou->click();
      d.Timer1Timer();
      d.BtoChou->click();
      const int selected = d.CboQian->currentIndex();
      d.BtoReSet->click();
      QCOMPARE(d.ChouState, 0);
      QCOMPARE(d.BtoChou->text(), QStringLiteral("抽签"));
      QVERIFY(d.BtoChou->isEnabled());
      QVERIFY(!d.BtoJie->isEnabled());
      QCOMPARE(d.CboQian->currentIndex(), selected);
      // "重来" while shaking stops the timer.
      d.BtoChou->click();
      d.BtoReSet->click();
      QVERIFY(!d.Timer1->isActive());
      QCOMPARE(d.BtoChou->text(), QStringLiteral("抽签"));
    });
  }

  void closeBoxWhileShakingCancelsAndHandsBackTheCupChoice() {
    ModalScript script;
    TFrmSelQian* dialog = nullptr;
    std::unique_ptr<TFrmSelQian> owner;
    const int result = runDialog(2, 0, [&](TFrmSelQian& d) {
      d.CboBei->setCurrentIndex(3);
      emit d.CboBei->activated(3);
      d.BtoChou->click();
      d.close();
    }, &dialog, &owner);
    QCOMPARE(result, mrCancel);
    QVERIFY(!dialog->Timer1->isActive());
    QVERIFY(!dialog->JpgTong);
    QCOMPARE(dialog->BeiSel, 3);
  }

  // Three pictures in the first dialog (its show and two ticks) end on the one it began with, so a
  // toggle restarted per dialog would show that picture again.
  void tubePicturesAlternateAcrossDialogs() {
    ModalScript script;
    QString last;
    runDialog(0, 0, [&](TFrmSelQian& d) {
      const QString first = shownTube(d);
      QVERIFY(!first.isEmpty());
      d.Timer1Timer();
      QVERIFY(shownTube(d) != first);
      d.Timer1Timer();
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
        d.BtoChou->click();
        for (int tick = 0; tick < 5; ++tick) {
          d.Timer1Timer();
          lots.append(d.QianNo);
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
      d.BtoChou->click();
      d.BtoChou->click();
      d.CboQian->setCurrentIndex(41);
      script.Drive([&](QWidget& form) {
        auto& cups = static_cast<TFrmZhiBei&>(form);
        QCOMPARE(cups.windowTitle(), QStringLiteral("掷杯决定"));
        QCOMPARE(cups.Label1->text(), QStringLiteral("连掷%1次圣杯抽得的签才算灵签！").arg(need));
        QCOMPARE(cups.BeiCount, 0);
        for (int i = 0; i < casts.size(); ++i) {
          QVERIFY(cups.isVisible());
          cups.BtoZhi->click();
        }
        panelAtLastBox = cups.PanOut->text();
        QVERIFY(!cups.isVisible());
      });
      d.BtoJie->click();
      if (!accepted) {
        QVERIFY(d.isVisible());
        QCOMPARE(d.ChouState, 0);
        QVERIFY(!d.BtoJie->isEnabled());
        QVERIFY(d.BtoChou->isEnabled());
      }
    }, &dialog, &owner);
    QCOMPARE(panelAtLastBox, panel);
    QCOMPARE(result, accepted ? mrOk : mrCancel);
    if (accepted) QCOMPARE(dialog->QianNo, 41);  // the gate hands on to the list's lot
    const ModalEvent box = script.Boxes().last();
    QCOMPARE(box.text, lastBox);
    QCOMPARE(box.caption, lastCaption);
    QCOMPARE(box.icon, BoxIcon::Information);
    QCOMPARE(box.ownerClass, QStringLiteral("TFrmZhiBei"));
    QCOMPARE(script.Boxes().size(), 2);  // the draw's announcement and the outcome
  }

  void closingTheCupDialogRejectsWithoutABox() {
    const quint32 seed = seedFor({CupCast::Holy});
    ScopedClock clock([=] { return std::int64_t{seed}; });
    ModalScript script;
    const int result = runDialog(0, 2, [&](TFrmSelQian& d) {
      d.BtoChou->click();
      d.BtoChou->click();
      script.Drive([&](QWidget& form) {
        auto& cups = static_cast<TFrmZhiBei&>(form);
        cups.BtoZhi->click();
        QCOMPARE(cups.PanOut->text(), QStringLiteral("第1次掷得圣杯！"));
        cups.close();
      });
      d.BtoJie->click();
      QVERIFY(d.isVisible());
      QVERIFY(!d.BtoJie->isEnabled());
      // The next attempt counts from 0 again.
      d.BtoChou->click();
      d.BtoChou->click();
      script.Drive([&](QWidget& form) { QCOMPARE(static_cast<TFrmZhiBei&>(form).BeiCount, 0); });
      d.BtoJie->click();
    });
    QCOMPARE(result, mrCancel);
    QCOMPARE(script.Boxes().size(), 2);  // only the two announcements
  }

  // The real modal loops, real timer and real message box, without the script.
  void realDialogEndToEnd() {
    TFrmSelQian dialog;
    dialog.QianKind = 1;
    bool announced = true;
    int ticksSeen = 0;
    QObject::connect(dialog.Timer1, &QTimer::timeout, &dialog, [&] { ++ticksSeen; });
    QTimer::singleShot(50, &dialog, [&] { dialog.BtoChou->click(); });
    QTimer::singleShot(1000, &dialog, [&] {
      QTimer::singleShot(200, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          box->button(QMessageBox::Ok)->click();
        } else {
          announced = false;  // no announcement to answer: end the loops instead of hanging
          if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        }
      });
      dialog.BtoChou->click();  // the announcement's own modal loop runs here
      dialog.BtoJie->click();
    });
    QCOMPARE(dialog.ShowModal(), mrOk);
    QVERIFY(announced);
    QVERIFY(ticksSeen >= 2);
    QVERIFY(dialog.QianNo >= 0 && dialog.QianNo < 100);
  }

  void noCupsNeverOpensTheCupDialog() {
    ModalScript script;
    const int result = runDialog(0, 0, [&](TFrmSelQian& d) {
      d.BtoChou->click();
      d.BtoChou->click();
      d.BtoJie->click();
    });
    QCOMPARE(result, mrOk);
    for (const ModalEvent& event : script.Shown()) QVERIFY(event.formClass != "TFrmZhiBei");
  }
};

DIZOZ_TEST_MAIN(TestDrawing)
#include "test_drawing.moc"

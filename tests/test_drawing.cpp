// The lot-drawing dialog and the cup-casting dialog, driven through the modal script: states,
// the announcement, the early stop, the cup gate and its outcomes. Draws and casts follow from
// the seed the clock gives, so the tests choose seeds instead of replacing the generator; the lots
// and casts each seed gives are written out by hand from the generator's rule. The ritual's sounds
// go to a log, which tells which sound starts and stops at which step.

#include "TestMain.h"
#include "TestSupport.h"
#include "core/content/ContentStore.h"
#include "core/divination/Cups.h"
#include "core/divination/LotTube.h"
#include "core/platform/Random.h"
#include "ui/divination/CupCastDialog.h"
#include "ui/divination/LotDrawDialog.h"
#include "ui/divination/RitualSounds.h"
#include "ui/platform/Controls.h"
#include "ui/platform/Modal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// The two lot-tube frames, told apart by their widths as in the real store.
ContentStore tubeStore() {
  return ContentStore({{"QIAN1", flatJpeg(189, 209)}, {"QIAN2", flatJpeg(179, 205)}}, {});
}

// Seeds after which the casts fall as named: holy, holy holy holy, holy holy yin, laughing.
constexpr quint32 kSeedHoly = 3;
constexpr quint32 kSeedThreeHoly = 11;
constexpr quint32 kSeedHolyHolyYin = 15;
constexpr quint32 kSeedLaughing = 8;

// The draw dialog's controls, found as a user sees them.
struct Draw {
  explicit Draw(QWidget& dialog)
      : window(dialog),
        tube(child<ImageControl>(dialog, "tubePicture")),
        reset(child<QPushButton>(dialog, "resetButton")),
        lots(child<QComboBox>(dialog, "lotList")),
        draw(child<QPushButton>(dialog, "drawButton")),
        interpret(child<QPushButton>(dialog, "interpretButton")),
        cups(child<QComboBox>(dialog, "cupList")),
        timer(child<QTimer>(dialog, "shakeTimer")) {}

  // One tick of the shaking, as the timer gives it.
  void tick() const { QMetaObject::invokeMethod(timer, "timeout"); }
  void chooseCups(int choice) const {
    cups->setCurrentIndex(choice);
    emit cups->activated(choice);
  }
  QString shownTube() const {
    const int width = tube->picture().width();
    return width == 189 ? QStringLiteral("qian1") : width == 179 ? QStringLiteral("qian2") : QString();
  }
  bool idle() const {
    return draw->text() == QStringLiteral("抽签") && draw->isEnabled() && !interpret->isEnabled();
  }
  bool shaking() const {
    return draw->text() == QStringLiteral("完毕") && timer->isActive() && !interpret->isEnabled();
  }
  bool drawn() const { return !draw->isEnabled() && !timer->isActive() && interpret->isEnabled(); }

  QWidget& window;
  ImageControl* tube;
  QPushButton* reset;
  QComboBox* lots;
  QPushButton* draw;
  QPushButton* interpret;
  QComboBox* cups;
  QTimer* timer;
};

// The cup dialog's controls.
struct Cups {
  explicit Cups(QWidget& dialog)
      : window(dialog),
        instruction(child<QLabel>(dialog, "instruction")),
        outcome(child<QLabel>(dialog, "PanOut")),
        cast(child<QPushButton>(dialog, "castButton")) {}

  QWidget& window;
  QLabel* instruction;
  QLabel* outcome;
  QPushButton* cast;
};

using Action = std::function<void(const Draw&)>;

// Opens a draw dialog for the system with the cup choice and lets action play the user; the
// dialog is handed back after its close.
std::unique_ptr<LotDrawDialog> runDialog(int system, int cupChoice, const Action& action,
                                         ModalResult* result = nullptr) {
  auto dialog = std::make_unique<LotDrawDialog>(system, cupChoice);
  ModalScript::active()->drive([&](QWidget& shown) { action(Draw(shown)); });
  const ModalResult closedWith = dialog->showModal();
  if (result) *result = closedWith;
  return dialog;
}

}  // namespace

class TestDrawing final : public QObject {
  Q_OBJECT

 private:
  ContentStore m_store = tubeStore();
  std::unique_ptr<ScopedOverride> m_scope;
  std::unique_ptr<LotTube> m_tube;
  std::unique_ptr<ScopedOverride> m_tubeScope;
  QStringList m_soundLog;
  std::unique_ptr<RitualSounds> m_sounds;
  std::unique_ptr<ScopedOverride> m_soundScope;

 private slots:
  void initTestCase() { m_scope = std::make_unique<ScopedOverride>(contentStoreOverride(), &m_store); }
  void cleanupTestCase() { m_scope.reset(); }
  // Every test starts with the tube and the sounds as a fresh run of the program has them.
  void init() {
    m_tube = std::make_unique<LotTube>();
    m_tubeScope = std::make_unique<ScopedOverride>(lotTubeOverride(), m_tube.get());
    m_soundLog.clear();
    m_sounds = std::make_unique<RitualSounds>(QStringLiteral(":/sounds/"), &m_soundLog);
    m_soundScope = std::make_unique<ScopedOverride>(ritualSoundsOverride(), m_sounds.get());
  }
  void cleanup() {
    m_soundScope.reset();
    m_sounds.reset();
    m_tubeScope.reset();
    m_tube.reset();
  }

  // The lists show their longest entries whole ("不用掷杯" was clipped in its designed 73 pixels).
  void theListsShowTheirEntriesWhole() {
    ModalScript script;
    runDialog(4, 0, [](const Draw& d) {
      for (const QComboBox* list : {d.cups, d.lots}) {
        QVERIFY2(list->width() >= list->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(list->width()).arg(list->sizeHint().width())));
        QVERIFY(list->geometry().right() < d.draw->geometry().left());
      }
    });
  }

  void theRunsFirstDialogShowsQian1() {
    ModalScript script;
    runDialog(0, 0, [](const Draw& d) { QCOMPARE(d.shownTube(), QStringLiteral("qian1")); });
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
    QTest::newRow("关帝") << 0 << "关帝灵签" << 101 << "第0签"
                          << "第100签";
    QTest::newRow("黄大仙") << 1 << "黄大仙灵签" << 100 << "第1签"
                            << "第100签";
    QTest::newRow("观音") << 2 << "观音灵签" << 100 << "第1签"
                          << "第100签";
    QTest::newRow("妈祖") << 3 << "妈祖灵签" << 61 << "第0签"
                          << "第60签";
    QTest::newRow("诸葛神签") << 4 << "诸葛神签" << 384 << "第1签"
                              << "第384签";
    QTest::newRow("金钱课") << 5 << "金钱课" << 64 << "第1签"
                            << "第64签";
    QTest::newRow("灵感神卦") << 6 << "诸葛灵感神卦" << 32 << "第1签"
                              << "第32签";
  }
  void listAndCaptionPerSystem() {
    QFETCH(int, system);
    QFETCH(QString, caption);
    QFETCH(int, count);
    QFETCH(QString, firstLabel);
    QFETCH(QString, lastLabel);
    ModalScript script;
    runDialog(system, 2, [&](const Draw& d) {
      QCOMPARE(d.window.windowTitle(), caption);
      QCOMPARE(d.lots->count(), count);
      QCOMPARE(d.lots->itemText(0), firstLabel);
      QCOMPARE(d.lots->itemText(count - 1), lastLabel);
      QCOMPARE(d.lots->currentIndex(), 0);
      QCOMPARE(d.cups->currentIndex(), 2);
      QCOMPARE(d.window.size(), QSize(323, 344));
      QVERIFY(d.idle());
    });
  }

  // After ticks, the stop selects the drawn lot's position and announces its number: the lot of
  // the second draw after seeding with 1766265600.
  void stopSelectsAndAnnouncesTheDrawnLot_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("lotNumber");
    QTest::addColumn<int>("lotIndex");
    QTest::newRow("关帝, counted from 0") << 0 << 21 << 21;
    QTest::newRow("黄大仙, counted from 1") << 1 << 82 << 81;
    QTest::newRow("妈祖, from 0") << 3 << 16 << 16;
    QTest::newRow("金钱课, from 1") << 5 << 54 << 53;
  }
  void stopSelectsAndAnnouncesTheDrawnLot() {
    QFETCH(int, system);
    QFETCH(int, lotNumber);
    QFETCH(int, lotIndex);
    const ScopedOverride clock = clockAt(1766265600);
    ModalScript script;
    runDialog(system, 0, [&](const Draw& d) {
      d.draw->click();
      QVERIFY(d.shaking());  // "解签" is not for while shaking
      d.tick();
      const int afterFirstTick = d.lots->currentIndex();
      d.tick();
      QCOMPARE(d.lots->currentIndex(), afterFirstTick);  // ticks leave the list alone
      d.draw->click();
      QVERIFY(d.drawn());
      QCOMPARE(d.draw->text(), QStringLiteral("完毕"));
      QCOMPARE(d.lots->currentIndex(), lotIndex);
      QCOMPARE(d.lots->currentText(), QStringLiteral("第%1签").arg(lotNumber));
    });
    QCOMPARE(script.boxes().size(), 1);
    const ModalEvent box = script.boxes()[0];
    QCOMPARE(box.text, QStringLiteral("抽到第%1签!").arg(lotNumber));
    QCOMPARE(box.caption, QStringLiteral("抽签"));
    QCOMPARE(box.icon, BoxIcon::Information);
    QCOMPARE(box.buttons, BoxButtons::Ok);
    QCOMPARE(box.ownerClass, QStringLiteral("LotDrawDialog"));
  }

  // A stop before the first tick draws as a tick would, so lot 0 of a system counted from 1 is
  // never announced and "解签" never hands back -1: the first draw after seeding with 7.
  void earlyStopStillNamesALotOfTheSystem_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("lotNumber");
    QTest::newRow("黄大仙") << 1 << 5;
    QTest::newRow("诸葛神签") << 4 << 117;
    QTest::newRow("金钱课") << 5 << 53;
    QTest::newRow("灵感神卦") << 6 << 21;
  }
  void earlyStopStillNamesALotOfTheSystem() {
    QFETCH(int, system);
    QFETCH(int, lotNumber);
    const ScopedOverride clock = clockAt(7);
    ModalScript script;
    ModalResult result = ModalResult::None;
    const auto dialog = runDialog(
        system, 0,
        [](const Draw& d) {
          d.draw->click();
          d.draw->click();
          d.interpret->click();
        },
        &result);
    QCOMPARE(result, ModalResult::Ok);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("抽到第%1签!").arg(lotNumber));
    QCOMPARE(dialog->lotIndex(), lotNumber - 1);
  }

  // After "重来" a new shaking has drawn nothing yet, so its early stop draws afresh: the first
  // and second draws after seeding with 11.
  void earlyStopAfterResetDrawsAgain() {
    const ScopedOverride clock = clockAt(11);
    ModalScript script;
    runDialog(1, 0, [&](const Draw& d) {
      d.draw->click();
      d.tick();
      d.draw->click();
      d.reset->click();
      d.draw->click();
      d.draw->click();
    });
    QCOMPARE(script.boxes().size(), 2);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("抽到第43签!"));
    QCOMPARE(script.boxes()[1].text, QStringLiteral("抽到第98签!"));
  }

  // Enter presses the focused button only; in a list it neither resets nor closes the dialog.
  void enterPressesOnlyTheFocusedButton() {
    ModalScript script;
    runDialog(1, 0, [&](const Draw& d) {
      d.draw->click();
      d.tick();
      d.draw->click();
      QTest::keyClick(d.lots, Qt::Key_Return);
      QVERIFY(d.window.isVisible());
      QVERIFY(d.drawn());
      d.reset->setFocus();
      QTest::keyClick(d.reset, Qt::Key_Return);
      QVERIFY(d.idle());
    });
  }

  void pickedLotIsTheOneTaken() {
    ModalScript script;
    ModalResult result = ModalResult::None;
    const auto dialog = runDialog(
        1, 0,
        [&](const Draw& d) {
          d.draw->click();
          d.tick();
          d.draw->click();
          d.lots->setCurrentIndex(41);
          d.interpret->click();
        },
        &result);
    QCOMPARE(result, ModalResult::Ok);
    QCOMPARE(dialog->lotIndex(), 41);
  }

  void resetReturnsToIdleAndKeepsTheSelection() {
    ModalScript script;
    runDialog(0, 0, [&](const Draw& d) {
      d.draw->click();
      d.tick();
      d.draw->click();
      const int selected = d.lots->currentIndex();
      d.reset->click();
      QVERIFY(d.idle());
      QCOMPARE(d.lots->currentIndex(), selected);
      // "重来" while shaking stops the timer.
      d.draw->click();
      d.reset->click();
      QVERIFY(!d.timer->isActive());
      QVERIFY(d.idle());
    });
  }

  void closeBoxWhileShakingCancelsAndHandsBackTheCupChoice() {
    ModalScript script;
    QTimer* timer = nullptr;
    ModalResult result = ModalResult::None;
    const auto dialog = runDialog(
        2, 0,
        [&](const Draw& d) {
          d.chooseCups(3);
          d.draw->click();
          timer = d.timer;
          d.window.close();
        },
        &result);
    QCOMPARE(result, ModalResult::Cancel);
    QVERIFY(!timer->isActive());
    QCOMPARE(dialog->cupChoice(), 3);
  }

  // Three pictures in the first dialog (its show and two ticks) end on the one it began with, so a
  // toggle restarted per dialog would show that picture again.
  void tubePicturesAlternateAcrossDialogs() {
    ModalScript script;
    runDialog(0, 0, [&](const Draw& d) {
      QCOMPARE(d.shownTube(), QStringLiteral("qian1"));
      d.tick();
      QCOMPARE(d.shownTube(), QStringLiteral("qian2"));
      d.tick();
      QCOMPARE(d.shownTube(), QStringLiteral("qian1"));
    });
    runDialog(0, 0, [&](const Draw& d) { QCOMPARE(d.shownTube(), QStringLiteral("qian2")); });
  }

  // Both dialogs are seeded with the same second, so the same ticks draw the same lots: the fifth
  // draw after seeding with 1766300000, in 诸葛神签.
  void twoOpeningsInOneSecondDrawTheSameLots() {
    const ScopedOverride clock = clockAt(1766300000);
    ModalScript script;
    for (int opening = 0; opening < 2; ++opening) {
      runDialog(4, 0, [&](const Draw& d) {
        d.draw->click();
        for (int tick = 0; tick < 5; ++tick) d.tick();
        d.draw->click();
      });
    }
    QCOMPARE(script.boxes().size(), 2);
    QCOMPARE(script.boxes()[0].text, QStringLiteral("抽到第227签!"));
    QCOMPARE(script.boxes()[1].text, QStringLiteral("抽到第227签!"));
  }

  void cupOutcomes_data() {
    QTest::addColumn<int>("need");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("casts");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("lastBox");
    QTest::addColumn<QString>("lastCaption");
    QTest::addColumn<int>("holy");  // the holy cups the draw dialog hands back with the casts
    QTest::newRow("one holy cup accepts") << 1 << kSeedHoly << 1 << true << "第1次掷得圣杯！"
                                          << "掷得1次圣杯，此签可用！"
                                          << "抽得灵签" << 1;
    QTest::newRow("three holy cups accept") << 3 << kSeedThreeHoly << 3 << true << "第3次掷得圣杯！"
                                            << "掷得3次圣杯，此签可用！"
                                            << "抽得灵签" << 3;
    QTest::newRow("yin cup after two holy")
        << 3 << kSeedHolyHolyYin << 3 << false << "第2次掷得圣杯！"
        << "阴杯：表示不可、不行、神佛不准，或神明生气了，或凶多吉少，再次请示。"
        << "此签不用" << 2;
    QTest::newRow("laughing cup first") << 2 << kSeedLaughing << 1 << false << ""
                                        << "笑杯：表示说明不清、神佛主意未定，再请示！"
                                        << "此签不用" << 0;
  }
  void cupOutcomes() {
    QFETCH(int, need);
    QFETCH(quint32, seed);
    QFETCH(int, casts);
    QFETCH(bool, accepted);
    QFETCH(QString, panel);
    QFETCH(QString, lastBox);
    QFETCH(QString, lastCaption);
    QFETCH(int, holy);
    const ScopedOverride clock = clockAt(seed);
    ModalScript script;
    QString panelAtLastBox;
    ModalResult result = ModalResult::None;
    const auto dialog = runDialog(
        1, need,
        [&](const Draw& d) {
          d.draw->click();
          d.draw->click();
          d.lots->setCurrentIndex(41);
          script.drive([&](QWidget& dialog) {
            const Cups cups(dialog);
            QCOMPARE(cups.window.windowTitle(), QStringLiteral("掷杯决定"));
            QCOMPARE(cups.instruction->text(), QStringLiteral("连掷%1次圣杯抽得的签才算灵签！").arg(need));
            QVERIFY(cups.outcome->text().isEmpty());
            for (int i = 0; i < casts; ++i) {
              QVERIFY(cups.window.isVisible());
              cups.cast->click();
            }
            panelAtLastBox = cups.outcome->text();
            QVERIFY(!cups.window.isVisible());
          });
          d.interpret->click();
          if (!accepted) {
            QVERIFY(d.window.isVisible());
            QVERIFY(d.idle());
          }
        },
        &result);
    QCOMPARE(panelAtLastBox, panel);
    QCOMPARE(result, accepted ? ModalResult::Ok : ModalResult::Cancel);
    if (accepted) QCOMPARE(dialog->lotIndex(), 41);  // the gate hands on to the list's lot
    const ModalEvent box = script.boxes().last();
    QCOMPARE(box.text, lastBox);
    QCOMPARE(box.caption, lastCaption);
    QCOMPARE(box.icon, BoxIcon::Information);
    QCOMPARE(box.ownerClass, QStringLiteral("CupCastDialog"));
    QCOMPARE(script.boxes().size(), 2);  // the draw's announcement and the outcome
    QCOMPARE(dialog->cupTally().casts, casts);
    QCOMPARE(dialog->cupTally().holyCups, holy);
  }

  void closingTheCupDialogRejectsWithoutABox() {
    const ScopedOverride clock = clockAt(kSeedHoly);
    ModalScript script;
    ModalResult result = ModalResult::None;
    const auto dialog = runDialog(
        0, 2,
        [&](const Draw& d) {
          d.draw->click();
          d.draw->click();
          script.drive([&](QWidget& dialog) {
            const Cups cups(dialog);
            cups.cast->click();
            QCOMPARE(cups.outcome->text(), QStringLiteral("第1次掷得圣杯！"));
            cups.window.close();
          });
          d.interpret->click();
          QVERIFY(d.window.isVisible());
          QVERIFY(d.idle());
          // The next attempt counts from 0 again: its first holy cup is the first.
          d.draw->click();
          d.draw->click();
          QString counted;
          script.drive([&](QWidget& dialog) {
            const Cups cups(dialog);
            QVERIFY(cups.outcome->text().isEmpty());
            cups.cast->click();
            counted = cups.outcome->text();
            cups.window.close();
          });
          d.interpret->click();
          QCOMPARE(counted, QStringLiteral("第1次掷得圣杯！"));
        },
        &result);
    QCOMPARE(result, ModalResult::Cancel);
    QCOMPARE(script.boxes().size(), 2);     // only the two announcements
    QCOMPARE(dialog->cupTally().casts, 2);  // both attempts count
    QCOMPARE(dialog->cupTally().holyCups, 2);
  }

  // The real modal loops, real timer and real message box, without the script.
  void realDialogEndToEnd() {
    LotDrawDialog dialog(1, 0);
    const Draw d(dialog);
    bool announced = true;
    int ticksSeen = 0;
    QObject::connect(d.timer, &QTimer::timeout, &dialog, [&] { ++ticksSeen; });
    QTimer::singleShot(50, &dialog, [&] { d.draw->click(); });
    QTimer::singleShot(1000, &dialog, [&] {
      QTimer::singleShot(200, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          box->button(QMessageBox::Ok)->click();
        } else {
          announced = false;  // no announcement to answer: end the loops instead of hanging
          if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        }
      });
      d.draw->click();  // the announcement's own modal loop runs here
      d.interpret->click();
    });
    QCOMPARE(dialog.showModal(), ModalResult::Ok);
    QVERIFY(announced);
    QVERIFY(ticksSeen >= 2);
    QVERIFY(dialog.lotIndex() >= 0 && dialog.lotIndex() < 100);
  }

  // Which sounds start and stop at each step of a draw, the step's own in each entry of heard:
  // the rattle runs while the tube shakes, the lot falls as it is announced, and ticks, picks,
  // "解签" and stray presses sound nothing.
  void soundsFollowTheDraw_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("shaken, stopped, picked, taken")
        << QStringList{"抽签", "tick", "tick", "完毕", "pick", "解签"}
        << QStringList{"start rattle", "", "", "stop rattle, play fall", "", ""};
    QTest::newRow("stopped before the first tick")
        << QStringList{"抽签", "完毕"} << QStringList{"start rattle", "stop rattle, play fall"};
    QTest::newRow("reset while shaking, shaken again")
        << QStringList{"抽签", "tick", "重来", "抽签", "完毕"}
        << QStringList{"start rattle", "", "stop rattle", "start rattle", "stop rattle, play fall"};
    QTest::newRow("reset when idle and after the stop")
        << QStringList{"重来", "抽签", "完毕", "重来"}
        << QStringList{"", "start rattle", "stop rattle, play fall", ""};
    QTest::newRow("closed while shaking")
        << QStringList{"抽签", "tick", "close"} << QStringList{"start rattle", "", "stop rattle"};
    QTest::newRow("closed when drawn")
        << QStringList{"抽签", "完毕", "close"} << QStringList{"start rattle", "stop rattle, play fall", ""};
  }
  void soundsFollowTheDraw() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, heard);
    ModalScript script;
    runDialog(1, 0, [&](const Draw& d) {
      for (qsizetype i = 0; i < steps.size(); ++i) {
        const qsizetype before = m_soundLog.size();
        const qsizetype boxesBefore = script.boxes().size();
        const QString& step = steps[i];
        if (step == QStringLiteral("抽签") || step == QStringLiteral("完毕")) d.draw->click();
        if (step == QStringLiteral("重来")) d.reset->click();
        if (step == QStringLiteral("解签")) d.interpret->click();
        if (step == QStringLiteral("tick")) d.tick();
        if (step == QStringLiteral("pick")) d.lots->setCurrentIndex(41);
        if (step == QStringLiteral("close")) d.window.close();
        QCOMPARE(m_soundLog.mid(before).join(QStringLiteral(", ")), heard[i]);
        // The lot falls with its announcement, and only then.
        QCOMPARE(script.boxes().size() > boxesBefore, heard[i].contains(QStringLiteral("play fall")));
      }
    });
  }

  // Every cast sounds the blocks, a holy cup and a refusal alike, and each cast the next of their
  // four sounds, on into the next draw: holy, holy and yin after seeding with 15, then the holy
  // cup that the same seed begins with.
  void everyCastSoundsTheBlocks() {
    const ScopedOverride clock = clockAt(kSeedHolyHolyYin);
    ModalScript script;
    runDialog(1, 3, [&](const Draw& d) {
      d.draw->click();
      d.draw->click();
      script.drive([&](QWidget& dialog) {
        const Cups cups(dialog);
        for (int cast = 1; cast <= 3; ++cast) {
          cups.cast->click();
          QCOMPARE(m_soundLog.last(), QStringLiteral("play blocks%1").arg(cast));
        }
      });
      d.interpret->click();
    });
    ModalResult result = ModalResult::None;
    runDialog(
        1, 1,
        [&](const Draw& d) {
          d.draw->click();
          d.draw->click();
          script.drive([&](QWidget& dialog) { Cups(dialog).cast->click(); });
          d.interpret->click();
        },
        &result);
    QCOMPARE(result, ModalResult::Ok);
    QCOMPARE(m_soundLog,
             QStringList({"start rattle", "stop rattle", "play fall", "play blocks1", "play blocks2",
                          "play blocks3", "start rattle", "stop rattle", "play fall", "play blocks4"}));
  }

  // Switched off, a whole draw with its casts sounds nothing and goes as ever: three holy cups
  // after seeding with 11.
  void switchedOffTheRitualIsSilent() {
    m_sounds->setEnabled(false);
    const ScopedOverride clock = clockAt(kSeedThreeHoly);
    ModalScript script;
    ModalResult result = ModalResult::None;
    runDialog(
        1, 3,
        [&](const Draw& d) {
          d.draw->click();
          d.tick();
          d.draw->click();
          script.drive([&](QWidget& dialog) {
            const Cups cups(dialog);
            for (int cast = 0; cast < 3; ++cast) cups.cast->click();
          });
          d.interpret->click();
        },
        &result);
    QCOMPARE(result, ModalResult::Ok);
    QCOMPARE(script.boxes().size(), 2);
    QCOMPARE(script.boxes()[1].text, QStringLiteral("掷得3次圣杯，此签可用！"));
    QVERIFY(m_soundLog.isEmpty());
  }

  void noCupsNeverOpensTheCupDialog() {
    ModalScript script;
    ModalResult result = ModalResult::None;
    runDialog(
        0, 0,
        [&](const Draw& d) {
          d.draw->click();
          d.draw->click();
          d.interpret->click();
        },
        &result);
    QCOMPARE(result, ModalResult::Ok);
    for (const ModalEvent& event : script.shown()) QVERIFY(event.dialogClass != "CupCastDialog");
  }
};

DIZOZ_TEST_MAIN(TestDrawing)
#include "test_drawing.moc"

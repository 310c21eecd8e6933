// Figures for the ritual's sounds: the time from the user's press to the sound's start, as heard
// on a PulseAudio null sink that this benchmark starts for itself. A recorder on the sink's
// monitor timestamps the first audible sample; the sound file's own lead-in before its first
// audible sample is taken off, so the figure is the wait the program adds. The recorder's own
// buffering (2 ms) is included. The first press of a run also loads the sounds.

#include "core/platform/ProgramVersion.h"
#include "ui/divination/CupCastDialog.h"
#include "ui/divination/LotDrawDialog.h"
#include "ui/divination/RitualSounds.h"
#include "ui/platform/Application.h"
#include "ui/platform/Modal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kAudible = 100;  // of 32767: about -50 dB
constexpr int kRounds = 8;

QElapsedTimer& benchClock() {
  static QElapsedTimer timer;
  return timer;
}

double nowMs() { return static_cast<double>(benchClock().nsecsElapsed()) / 1e6; }

// Waits in the event loop, so that the sounds and the recorder go on meanwhile.
void waitMs(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// The sink's monitor, as a recorder process hands it over.
class Monitor final {
 public:
  explicit Monitor(const QString& server) {
    QObject::connect(&m_recorder, &QProcess::readyReadStandardOutput, [this] { read(); });
    m_recorder.start(
        QStringLiteral("parec"),
        {QStringLiteral("--server=") + server, QStringLiteral("--device=bench.monitor"),
         QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
         QStringLiteral("--rate=44100"), QStringLiteral("--latency-msec=2")});
  }
  ~Monitor() {
    m_recorder.terminate();
    m_recorder.waitForFinished(2000);
  }
  Monitor(const Monitor&) = delete;
  Monitor& operator=(const Monitor&) = delete;

  bool started() { return m_recorder.waitForStarted(3000); }

  // Waits until the monitor has been silent for a while (at most 4 s).
  void waitForSilence() {
    const double until = nowMs() + 4000;
    while (nowMs() - m_lastAudible < 150 && nowMs() < until) waitMs(10);
    waitMs(50);
  }

  // The time from the action to the first audible sample the sink plays after it, or -1.
  double timeToSound(const std::function<void()>& action) {
    m_onset = -1;
    m_armed = true;
    const double start = nowMs();
    action();
    const double until = start + 3000;
    while (m_onset < 0 && nowMs() < until) waitMs(1);
    m_armed = false;
    return m_onset < 0 ? -1 : m_onset - start;
  }

 private:
  void read() {
    const double arrived = nowMs();
    m_pending += m_recorder.readAllStandardOutput();
    const qsizetype samples = m_pending.size() / 2;
    for (qsizetype i = 0; i < samples; ++i) {
      const int sample = qFromLittleEndian<qint16>(m_pending.constData() + 2 * i);
      if (std::abs(sample) < kAudible) continue;
      // The sample was played as many samples before the read as follow it in the block.
      const double played = arrived - static_cast<double>(samples - i) * 1000.0 / kRate;
      m_lastAudible = arrived;
      if (m_armed && m_onset < 0) m_onset = played;
    }
    m_pending.remove(0, 2 * samples);
  }

  QProcess m_recorder;
  QByteArray m_pending;
  double m_lastAudible = 0;
  double m_onset = -1;
  bool m_armed = false;
};

// The milliseconds of silence a sound file begins with, before its first audible sample.
double leadIn(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray bytes = file.readAll();
  for (qsizetype at = 44; at + 1 < bytes.size(); at += 2) {
    if (std::abs(qFromLittleEndian<qint16>(bytes.constData() + at)) >= kAudible)
      return static_cast<double>(at - 44) / 2 * 1000.0 / kRate;
  }
  return 0;
}

struct Figures {
  const char* event;
  std::vector<double> waits;
};

// The first press apart, since it also loads the sounds; a press that was never heard is -1.
void print(const Figures& figures) {
  const std::vector<double>& waits = figures.waits;
  const auto unheard = std::count_if(waits.begin(), waits.end(), [](double wait) { return wait < 0; });
  if (waits.size() < 2 || unheard > 0) {
    std::printf("%-34s %lld of %zu presses not heard within 3 s\n", figures.event,
                static_cast<long long>(unheard), waits.size());
    return;
  }
  std::vector<double> later(waits.begin() + 1, waits.end());
  std::sort(later.begin(), later.end());
  std::printf("%-34s first %6.1f ms   then median %6.1f ms, max %6.1f ms (%zu presses)\n", figures.event,
              waits.front(), later[later.size() / 2], later.back(), later.size());
}

QPushButton* button(QWidget& dialog, const char* name) {
  return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

// 抽签 starts the rattle; 重来 stops it again.
Figures rattle(Monitor& monitor) {
  Figures figures{"抽签 -> the rattle starts", {}};
  const double lead = leadIn(QStringLiteral(":/sounds/rattle.wav"));
  LotDrawDialog dialog(1, 0);
  ModalScript::active()->drive([&](QWidget& shown) {
    for (int round = 0; round < kRounds + 1; ++round) {
      monitor.waitForSilence();
      const double wait = monitor.timeToSound([&] { button(shown, "drawButton")->click(); });
      figures.waits.push_back(wait < 0 ? wait : wait - lead);
      waitMs(300);
      button(shown, "resetButton")->click();
    }
  });
  dialog.showModal();
  return figures;
}

// 完毕 lets the lot fall. The rattle is left out here, so that the fall is heard on its own.
Figures fall(Monitor& monitor, const QString& folder) {
  Figures figures{"完毕 -> the lot falls", {}};
  QDir().mkpath(folder);
  for (const QString& name : {QStringLiteral("fall.wav"), QStringLiteral("blocks1.wav")})
    QFile::copy(QStringLiteral(":/sounds/") + name, folder + name);
  RitualSounds sounds(folder);
  RitualSounds*& current = ritualSoundsOverride();
  RitualSounds* previous = std::exchange(current, &sounds);
  const double lead = leadIn(folder + QStringLiteral("fall.wav"));
  LotDrawDialog dialog(1, 0);
  ModalScript::active()->drive([&](QWidget& shown) {
    for (int round = 0; round < kRounds + 1; ++round) {
      button(shown, "drawButton")->click();
      monitor.waitForSilence();
      const double wait = monitor.timeToSound([&] { button(shown, "drawButton")->click(); });
      figures.waits.push_back(wait < 0 ? wait : wait - lead);
      button(shown, "resetButton")->click();
    }
  });
  dialog.showModal();
  current = previous;
  return figures;
}

// 掷杯 casts the blocks; a new cup dialog opens when a cast has closed the last one.
Figures blocks(Monitor& monitor) {
  Figures figures{"掷杯 -> the blocks land", {}};
  std::vector<double> leads;
  for (int variant = 1; variant <= 4; ++variant)
    leads.push_back(leadIn(QStringLiteral(":/sounds/blocks%1.wav").arg(variant)));
  std::size_t cast = 0;
  while (figures.waits.size() < kRounds + 1) {
    CupCastDialog dialog(3);
    ModalScript::active()->drive([&](QWidget& shown) {
      while (shown.isVisible() && figures.waits.size() < kRounds + 1) {
        monitor.waitForSilence();
        const double wait = monitor.timeToSound([&] { button(shown, "castButton")->click(); });
        figures.waits.push_back(wait < 0 ? wait : wait - leads[cast++ % leads.size()]);
      }
    });
    dialog.showModal();
  }
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  benchClock().start();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir work;
  const QString dir = work.path();
  const QString server = QStringLiteral("unix:") + dir + QStringLiteral("/native");
  // A sound server of the benchmark's own, with only the null sink, kept away from the user's.
  QProcess pulse;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), dir);
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir);
  pulse.setProcessEnvironment(environment);
  pulse.setStandardErrorFile(dir + QStringLiteral("/pulse.log"));
  pulse.start(QStringLiteral("pulseaudio"),
              {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
               QStringLiteral("--use-pid-file=no"), QStringLiteral("--load=module-null-sink sink_name=bench"),
               QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + dir +
                   QStringLiteral("/native")});
  if (!pulse.waitForStarted(3000)) {
    std::printf("pulseaudio could not be started (scripts/bootstrap installs it)\n");
    return 1;
  }
  for (int i = 0; i < 100 && !QFileInfo::exists(dir + QStringLiteral("/native")); ++i) QThread::msleep(50);
  qputenv("PULSE_SERVER", server.toLocal8Bit());
  qputenv("PULSE_COOKIE", (dir + QStringLiteral("/cookie")).toLocal8Bit());

  int result = 0;
  {
    Application app(argc, argv);
    setApplicationTitle(kProgramTitle);
    Monitor monitor(server);
    if (!monitor.started()) {
      std::printf("parec could not be started (scripts/bootstrap installs pulseaudio-utils)\n");
      result = 1;
    } else {
      waitMs(2500);  // the null sink has come down to the recorder's latency
      ModalScript script;
      std::printf("Time from the press to the sound's start, on a PulseAudio null sink:\n");
      print(rattle(monitor));
      print(fall(monitor, dir + QStringLiteral("/sounds/")));
      print(blocks(monitor));
    }
  }
  pulse.terminate();
  pulse.waitForFinished(3000);
  return result;
}

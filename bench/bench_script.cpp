// Figures for showing the lots in a Traditional script: converting every reading of the seven
// systems, for Hong Kong and for Taiwan, as the pane gets it (our tables over OpenCC) beside bare
// OpenCC's own configuration on the same texts, in total and per reading (the fastest of three
// rounds each).

#include "core/content/ContentStore.h"
#include "core/divination/QianSystems.h"
#include "core/divination/Reading.h"
#include "core/platform/Gbk.h"
#include "core/platform/Script.h"

#include <opencc.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Figures {
  double total = 0;
  double median = 0;
  double worst = 0;
};

Figures timeAll(const QStringList& readings, const std::function<QString(const QString&)>& convert) {
  convert(readings.front());  // opens the converter and warms its dictionaries
  std::vector<double> times;
  QElapsedTimer total;
  total.start();
  for (const QString& reading : readings) {
    QElapsedTimer one;
    one.start();
    const QString shown = convert(reading);
    times.push_back(static_cast<double>(one.nsecsElapsed()) / 1e6);
    (void)shown;
  }
  const double all = static_cast<double>(total.nsecsElapsed()) / 1e6;
  std::sort(times.begin(), times.end());
  return {all, times[times.size() / 2], times.back()};
}

// OpenCC alone, as the program converted before our tables: the reference.
QString bareOpenCC(opencc_t handle, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  char* converted = opencc_convert_utf8(handle, utf8.constData(), static_cast<size_t>(utf8.size()));
  QString result = QString::fromUtf8(converted);
  opencc_convert_utf8_free(converted);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList readings;
  for (const QianSystem& system : kQianSystems) {
    for (int lot = 0; lot < system.lotCount(); ++lot) {
      readings << fromGbk(composeReading(system, lot, content()));
    }
  }
  struct Script {
    TextScript script;
    const char* name;
    const char* config;
  };
  for (const Script& s : {Script{TextScript::HongKong, "Hong Kong", "s2hk.json"},
                          Script{TextScript::Taiwan, "Taiwan", "s2twp.json"}}) {
    const Figures ours =
        timeAll(readings, [&](const QString& text) { return toScript(text, s.script, ScriptUse::Text); });
    const opencc_t handle = opencc_open(s.config);
    if (handle == reinterpret_cast<opencc_t>(-1)) {
      std::printf("%s: OpenCC's %s is missing\n", s.name, s.config);
      return 1;
    }
    const Figures bare = timeAll(readings, [&](const QString& text) { return bareOpenCC(handle, text); });
    opencc_close(handle);
    std::printf(
        "%-9s %d readings: ours %.1f ms (median %.3f ms, max %.3f ms); bare OpenCC %s %.1f ms "
        "(median %.3f ms, max %.3f ms); ours / bare %.2f\n",
        s.name, static_cast<int>(readings.size()), ours.total, ours.median, ours.worst, s.config, bare.total,
        bare.median, bare.worst, ours.total / bare.total);
  }
  return 0;
}

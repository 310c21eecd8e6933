// Figures for showing the lots in a Traditional script: converting every reading of the seven
// systems, for Hong Kong and for Taiwan, in total and per reading (a reading should take well under
// a millisecond).

#include "core/content/ContentStore.h"
#include "core/divination/QianSystems.h"
#include "core/divination/Reading.h"
#include "core/platform/Gbk.h"
#include "core/platform/Script.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList readings;
  for (const QianSystem& system : kQianSystems) {
    for (int lot = 0; lot < system.lotCount(); ++lot) {
      readings << fromGbk(composeReading(system, lot, content()));
    }
  }
  for (const auto& [script, name] :
       {std::pair{TextScript::HongKong, "Hong Kong"}, std::pair{TextScript::Taiwan, "Taiwan"}}) {
    toScript(readings.front(), script);  // opens the converter and warms its dictionaries
    std::vector<double> times;
    QElapsedTimer total;
    total.start();
    for (const QString& reading : readings) {
      QElapsedTimer one;
      one.start();
      const QString shown = toScript(reading, script);
      times.push_back(static_cast<double>(one.nsecsElapsed()) / 1e6);
      (void)shown;
    }
    const double all = static_cast<double>(total.nsecsElapsed()) / 1e6;
    std::sort(times.begin(), times.end());
    std::printf("%-9s %d readings in %.1f ms; per reading median %.3f ms, 99%% %.3f ms, max %.3f ms\n", name,
                static_cast<int>(readings.size()), all, times[times.size() / 2],
                times[times.size() * 99 / 100], times.back());
  }
  return 0;
}

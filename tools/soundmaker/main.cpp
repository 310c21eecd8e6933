// soundmaker OUTDIR
// Synthesises the program's sounds from their seeds, writes them as WAV files and reads every
// file back as the program will.

#include "Sounds.h"
#include "WaveWriter.h"
#include "core/platform/WaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// Renders, writes and re-reads one sound. A false return leaves the other sounds unaffected, and a
// file that failed the check stays in the folder.
bool writeSound(const QDir& folder, const SoundFile& sound) {
  const QString path = folder.filePath(QString::fromLatin1(sound.name) + QStringLiteral(".wav"));
  const std::vector<qint16> samples = renderSound(sound.kind, sound.seed, sound.milliseconds);
  const QByteArray bytes = waveFile(samples, synth::kSampleRate);
  QFile file(path);
  // A short write counts as a failure too, since write returns how many bytes it took.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  // Closing flushes the buffered bytes, so the read below gets the whole file back.
  file.close();
  if (!file.open(QIODevice::ReadOnly)) return false;
  const std::optional<WaveFormat> format = readWaveFormat(file.readAll());
  // The parsed header must give one frame for each rendered sample; the sample values themselves
  // are not compared.
  if (!format || format->frames != static_cast<qint64>(samples.size())) {
    std::fprintf(stderr, "%s does not read back as the sound written\n", qPrintable(path));
    return false;
  }
  std::printf("%-12s seed %3llu  %5d ms  %6lld samples\n", qPrintable(QFileInfo(path).fileName()),
              static_cast<unsigned long long>(sound.seed), sound.milliseconds,
              static_cast<long long>(format->frames));
  return true;
}

}  // namespace

// Exits with 2 for wrong arguments, 1 when the folder or at least one sound failed, and 0
// otherwise.
int main(int argc, char** argv) {
  const QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: soundmaker OUTDIR\n");
    return 2;
  }
  const QDir folder(args[1]);
  if (!QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(folder.path()));
    return 1;
  }
  int failures = 0;
  // Failures are counted instead of ending the loop, so one run reports every bad file.
  for (const SoundFile& sound : kSoundFiles) failures += writeSound(folder, sound) ? 0 : 1;
  return failures == 0 ? 0 : 1;
}

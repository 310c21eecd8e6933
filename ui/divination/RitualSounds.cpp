/*
 * Plays the ritual's sounds, or logs them, from wave files that are read once, at the first
 * request made while sound is enabled. Playable files become entries in one list, where the play
 * calls look up theirs; a name without an entry is passed over silently. Starting a sound puts a
 * fresh effect into its entry, which replaces the one before.
 */
#include "ui/divination/RitualSounds.h"

#include "core/platform/WaveFile.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

const QString kRattle = QStringLiteral("rattle");
const QString kFall = QStringLiteral("fall");
const QStringList kBlocks = {QStringLiteral("blocks1"), QStringLiteral("blocks2"), QStringLiteral("blocks3"),
                             QStringLiteral("blocks4")};

bool playable(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && readWaveFormat(file.readAll()).has_value();
}

// A resource path such as ":/sounds/fall.wav" suits QFile, but the effect takes a URL, so it
// becomes "qrc:/sounds/fall.wav".
QUrl urlOf(const QString& path) {
  return path.startsWith(u':') ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
}

// Held in a function so that the clean-up routine, a lambda that can capture nothing, still
// reaches the pointer.
std::unique_ptr<RitualSounds>& programSounds() {
  static std::unique_ptr<RitualSounds> sounds;
  return sounds;
}

}  // namespace

RitualSounds::RitualSounds(QString folder, QStringList* log) : m_folder(std::move(folder)), m_log(log) {}

RitualSounds::~RitualSounds() = default;

// At the first sound, not before: a program that never draws a lot never opens the audio device.
void RitualSounds::load() {
  if (m_loaded) return;
  // Set before the early return, so the device and the files are looked at only once per object.
  m_loaded = true;
  if (!m_log && QMediaDevices::defaultAudioOutput().isNull()) return;  // nothing could sound
  for (const QString& name : QStringList{kRattle, kFall} + kBlocks) {
    const QString path = m_folder + name + QStringLiteral(".wav");
    if (!playable(path)) continue;
    Sound sound{name, path, nullptr, nullptr};
    if (!m_log) {
      sound.loaded = std::make_unique<QSoundEffect>();
      sound.loaded->setSource(urlOf(path));
    }
    m_sounds.push_back(std::move(sound));
  }
  // Pointers are taken only once the list is complete: a growing vector moves its elements and
  // would leave them dangling.
  for (Sound& sound : m_sounds) {
    if (kBlocks.contains(sound.name)) m_blocks.push_back(&sound);
  }
}

RitualSounds::Sound* RitualSounds::find(const QString& name) {
  for (Sound& sound : m_sounds) {
    if (sound.name == name) return &sound;
  }
  return nullptr;
}

void RitualSounds::start(Sound* sound) {
  if (!sound) return;
  if (m_log)
    m_log->append((sound->name == kRattle ? QStringLiteral("start ") : QStringLiteral("play ")) +
                  sound->name);
  if (!sound->loaded) return;
  sound->playing = std::make_unique<QSoundEffect>();
  sound->playing->setSource(urlOf(sound->path));
  if (sound->name == kRattle) sound->playing->setLoopCount(QSoundEffect::Infinite);
  sound->playing->play();
}

void RitualSounds::stop(Sound* sound) {
  if (!sound) return;
  if (m_log) m_log->append(QStringLiteral("stop ") + sound->name);
  sound->playing.reset();
}

void RitualSounds::setEnabled(bool enabled) {
  // Switching on again does not resume the rattle; startRattle() has to be called anew.
  if (!enabled) stopRattle();
  m_enabled = enabled;
}

void RitualSounds::startRattle() {
  if (!m_enabled || m_rattling) return;
  load();
  // Counts as rattling only when the file was found, so stopRattle() logs no stop for a sound that
  // never started.
  if (Sound* rattle = find(kRattle)) {
    start(rattle);
    m_rattling = true;
  }
}

void RitualSounds::stopRattle() {
  if (!m_rattling) return;
  m_rattling = false;
  stop(find(kRattle));
}

void RitualSounds::playFall() {
  if (!m_enabled) return;
  load();
  start(find(kFall));
}

void RitualSounds::playBlocks() {
  if (!m_enabled) return;
  load();
  if (m_blocks.empty()) return;
  // With four playable files the casts give 1, 2, 3, 4, 1; with blocks2 unplayable the cycle is 1,
  // 3, 4.
  start(m_blocks[m_nextBlocks % m_blocks.size()]);
  m_nextBlocks = (m_nextBlocks + 1) % m_blocks.size();
}

RitualSounds& ritualSounds() {
  if (RitualSounds* sounds = ritualSoundsOverride()) return *sounds;
  std::unique_ptr<RitualSounds>& sounds = programSounds();
  if (!sounds) {
    sounds = std::make_unique<RitualSounds>();
    // The effects go while the application still stands, not among the statics after it.
    qAddPostRoutine([] { programSounds().reset(); });
  }
  return *sounds;
}

RitualSounds*& ritualSoundsOverride() {
  static RitualSounds* sounds = nullptr;
  return sounds;
}

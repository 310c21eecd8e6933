#pragma once
// The sounds of the ritual, made by tools/soundmaker and carried in the program's resources: the
// sticks rattling while the lot tube shakes, the lot falling when it is announced, the moon blocks
// landing at each cast. Without an audio device, for a file that is missing or no playable WAV,
// and with 选项 › 声音 switched off, nothing sounds and nothing is shown.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QSoundEffect;

class RitualSounds final {
 public:
  // Plays the files rattle.wav, fall.wav and blocks1.wav to blocks4.wav of folder. With a log,
  // nothing is played: what would sound is written there instead, a line each ("start rattle",
  // "stop rattle", "play fall", "play blocks2").
  explicit RitualSounds(QString folder = QStringLiteral(":/sounds/"), QStringList* log = nullptr);
  ~RitualSounds();
  RitualSounds(const RitualSounds&) = delete;
  RitualSounds& operator=(const RitualSounds&) = delete;

  // Switched off, what sounds stops and nothing sounds until it is switched on again.
  void setEnabled(bool enabled);
  bool isEnabled() const { return m_enabled; }

  // The rattle runs, over and over, until it is stopped.
  void startRattle();
  void stopRattle();
  void playFall();
  // Each cast takes the next of the blocks' sounds, so that two casts in a row never sound alike.
  void playBlocks();

 private:
  struct Sound {
    QString name;
    QString path;
    // Keeps the sound decoded and at hand; none when only logged, or without an audio device.
    std::unique_ptr<QSoundEffect> loaded;
    // What sounds now. Each play takes a fresh effect on the loaded sound: an effect played over
    // and over falls silent after a few plays (Qt 6.4 on PulseAudio).
    std::unique_ptr<QSoundEffect> playing;
  };

  void load();
  Sound* find(const QString& name);
  void start(Sound* sound);
  void stop(Sound* sound);

  QString m_folder;
  QStringList* m_log;
  bool m_enabled = true;
  bool m_loaded = false;
  bool m_rattling = false;
  std::vector<Sound> m_sounds;  // the playable ones
  std::vector<Sound*> m_blocks;
  std::size_t m_nextBlocks = 0;
};

// The program's sounds, made at their first use.
RitualSounds& ritualSounds();

// The sounds ritualSounds() gives in place of the program's while it is set (tests put one with
// a log there with a ScopedOverride).
RitualSounds*& ritualSoundsOverride();

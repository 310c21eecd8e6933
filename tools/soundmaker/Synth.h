#pragma once
// The building blocks of the sounds: struck bodies that ring in their modes, the crack of a hard
// contact, the hiss of sliding, and the room they sound in, rendered into a track of samples.

#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;

// The same numbers from the same seed on every machine (splitmix64): the standard library's
// distributions may differ between library versions.
class Random final {
 public:
  explicit Random(std::uint64_t seed) : m_state(seed) {}
  std::uint64_t next();
  double uniform();  // in [0, 1)
  double between(double low, double high);
  int below(int count);

 private:
  std::uint64_t m_state;
};

// One mode of a vibrating body: it rings at frequency (Hz) and falls by 60 dB in t60 seconds.
struct Mode {
  double frequency;
  double t60;
  double gain;
};

// A mono track at kSampleRate. A looped track is heard over and over, so whatever rings past its
// end sounds again from its start and the loop has no seam.
class Track final {
 public:
  Track(double seconds, bool looped);

  qsizetype size() const { return static_cast<qsizetype>(m_samples.size()); }
  double seconds() const { return static_cast<double>(m_samples.size()) / kSampleRate; }
  const std::vector<double>& samples() const { return m_samples; }

  // A body struck at the time at (seconds) with the given force. The contact lasts contact
  // seconds: the shorter (the harder the surfaces), the more its high modes ring.
  void strike(double at, const std::vector<Mode>& modes, double force, double contact);
  // The crack of the contact itself: a burst of noise as short as the contact, highs only.
  void crack(double at, double level, double contact, Random& random);
  // Noise in a band around centre (Hz), rising and falling over duration: sliding, scraping.
  void scrape(double at, double duration, double level, double centre, Random& random);
  // The room: its reverberation, falling by 60 dB in t60 seconds, mixed in at level.
  void addRoom(double level, double t60);
  // Takes out the offset that the first swings of struck modes leave (below 20 Hz).
  void removeOffset();
  // Brings the last seconds down to silence, so that the end does not click.
  void fadeOut(double seconds);
  // The track as 16-bit samples, scaled so that the loudest is peak (of full scale).
  std::vector<qint16> pcm(double peak) const;

 private:
  void add(qint64 index, double value);

  std::vector<double> m_samples;
  bool m_looped;
};

}  // namespace synth

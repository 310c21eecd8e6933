#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace synth {

namespace {

constexpr double kLn1000 = 6.907755278982137;  // a fall of 60 dB

qint64 sampleAt(double seconds) { return std::llround(seconds * kSampleRate); }

// How strongly a contact of the given length drives a mode: flat below 1 / (2 contact), falling
// off above as the spectrum of a short force pulse does.
double contactWeight(double frequency, double contact) {
  const double x = 2.0 * frequency * contact;
  return 1.0 / (1.0 + x * x);
}

}  // namespace

std::uint64_t Random::next() {
  m_state += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = m_state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

double Random::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double Random::between(double low, double high) { return low + (high - low) * uniform(); }

int Random::below(int count) { return static_cast<int>(next() % static_cast<std::uint64_t>(count)); }

Track::Track(double seconds, bool looped)
    : m_samples(static_cast<std::size_t>(sampleAt(seconds))), m_looped(looped) {}

void Track::add(qint64 index, double value) {
  const auto length = static_cast<qint64>(m_samples.size());
  if (m_looped) index = ((index % length) + length) % length;
  if (index >= 0 && index < length) m_samples[static_cast<std::size_t>(index)] += value;
}

void Track::strike(double at, const std::vector<Mode>& modes, double force, double contact) {
  const qint64 start = sampleAt(at);
  // The force builds up over the contact instead of at once.
  const double rise = std::max(1.0, contact * kSampleRate);
  for (const Mode& mode : modes) {
    if (mode.frequency >= 0.45 * kSampleRate) continue;
    const double amplitude = force * mode.gain * contactWeight(mode.frequency, contact);
    const double decay = std::exp(-kLn1000 / (mode.t60 * kSampleRate));
    const double turn = 2.0 * std::numbers::pi * mode.frequency / kSampleRate;
    const std::complex<double> step = std::polar(decay, turn);
    std::complex<double> phasor(amplitude, 0.0);
    // Rung until 100 dB down.
    const auto length = static_cast<qint64>(mode.t60 * kSampleRate * 5.0 / 3.0);
    for (qint64 n = 0; n < length; ++n) {
      const double envelope = n < rise ? 0.5 - 0.5 * std::cos(std::numbers::pi * n / rise) : 1.0;
      add(start + n, envelope * phasor.imag());
      phasor *= step;
    }
  }
}

void Track::crack(double at, double level, double contact, Random& random) {
  const qint64 start = sampleAt(at);
  const qint64 length = std::max<qint64>(3, sampleAt(2.0 * contact));
  double previous = 0.0;
  for (qint64 n = 0; n < length; ++n) {
    const double window = std::sin(std::numbers::pi * static_cast<double>(n) / static_cast<double>(length));
    const double noise = random.between(-1.0, 1.0);
    add(start + n, level * window * (noise - previous));
    previous = noise;
  }
}

void Track::scrape(double at, double duration, double level, double centre, Random& random) {
  // A band-pass of one octave's width around the centre.
  const double w = 2.0 * std::numbers::pi * centre / kSampleRate;
  const double alpha = std::sin(w) * std::sinh(std::log(2.0) / 2.0 * w / std::sin(w));
  const double a0 = 1.0 + alpha;
  const double b0 = alpha / a0;
  const double a1 = -2.0 * std::cos(w) / a0;
  const double a2 = (1.0 - alpha) / a0;
  double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
  double grain = 0.0;  // the roughness of the surfaces: slow swells of the noise
  const qint64 start = sampleAt(at);
  const qint64 length = std::max<qint64>(1, sampleAt(duration));
  for (qint64 n = 0; n < length; ++n) {
    const double x = random.between(-1.0, 1.0);
    const double y = b0 * x - b0 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    grain += 0.002 * (random.uniform() - grain);
    const double t = static_cast<double>(n) / static_cast<double>(length);
    const double envelope = std::sin(std::numbers::pi * std::sqrt(t));  // quick to start, slow to end
    add(start + n, level * envelope * (0.4 + 1.2 * grain) * y);
  }
}

void Track::addRoom(double level, double t60) {
  // Four combs in parallel, each damped a little at every pass, then two all-passes.
  constexpr int kCombs[] = {1433, 1601, 1759, 1867};
  constexpr int kAllPasses[] = {347, 113};
  const auto length = static_cast<qsizetype>(m_samples.size());
  std::vector<std::vector<double>> combs;
  std::vector<double> feedback;
  for (const int delay : kCombs) {
    combs.emplace_back(delay, 0.0);
    feedback.push_back(std::pow(10.0, -3.0 * delay / (t60 * kSampleRate)));
  }
  std::vector<double> damped(std::size(kCombs), 0.0);
  std::vector<std::vector<double>> allPasses;
  for (const int delay : kAllPasses) allPasses.emplace_back(delay, 0.0);
  std::vector<qsizetype> at(std::size(kCombs) + std::size(kAllPasses), 0);

  std::vector<double> wet(m_samples.size(), 0.0);
  // A loop goes through twice, and the second time is kept: the room has filled from the
  // loop's own end by then, as it has when the loop plays on.
  const int passes = m_looped ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (qsizetype i = 0; i < length; ++i) {
      const double in = m_samples[static_cast<std::size_t>(i)];
      double sum = 0.0;
      for (std::size_t c = 0; c < combs.size(); ++c) {
        std::vector<double>& line = combs[c];
        const auto pos = static_cast<std::size_t>(at[c]);
        const double out = line[pos];
        damped[c] = 0.7 * out + 0.3 * damped[c];
        line[pos] = in + feedback[c] * damped[c];
        at[c] = (at[c] + 1) % static_cast<qsizetype>(line.size());
        sum += out;
      }
      double signal = sum / static_cast<double>(combs.size());
      for (std::size_t a = 0; a < allPasses.size(); ++a) {
        std::vector<double>& line = allPasses[a];
        const std::size_t slot = combs.size() + a;
        const auto pos = static_cast<std::size_t>(at[slot]);
        const double delayed = line[pos];
        const double out = delayed - 0.5 * signal;
        line[pos] = signal + 0.5 * delayed;
        at[slot] = (at[slot] + 1) % static_cast<qsizetype>(line.size());
        signal = out;
      }
      if (pass == passes - 1) wet[static_cast<std::size_t>(i)] = signal;
    }
  }
  for (std::size_t i = 0; i < m_samples.size(); ++i) m_samples[i] += level * wet[i];
}

void Track::removeOffset() {
  const double pole = std::exp(-2.0 * std::numbers::pi * 20.0 / kSampleRate);
  double previousIn = 0.0;
  double previousOut = 0.0;
  // A loop is filtered twice over and the second pass kept, so its end leads into its start.
  const int passes = m_looped ? 2 : 1;
  std::vector<double> out(m_samples.size(), 0.0);
  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
      previousOut = m_samples[i] - previousIn + pole * previousOut;
      previousIn = m_samples[i];
      out[i] = previousOut;
    }
  }
  m_samples = std::move(out);
}

void Track::fadeOut(double seconds) {
  const auto length = static_cast<qint64>(m_samples.size());
  const qint64 fade = std::min(length, sampleAt(seconds));
  for (qint64 n = 0; n < fade; ++n) {
    const double gain =
        0.5 + 0.5 * std::cos(std::numbers::pi * static_cast<double>(n + 1) / static_cast<double>(fade));
    m_samples[static_cast<std::size_t>(length - fade + n)] *= gain;
  }
}

std::vector<qint16> Track::pcm(double peak) const {
  double loudest = 0.0;
  for (const double sample : m_samples) loudest = std::max(loudest, std::abs(sample));
  // The loudest lands on its step exactly, however the product rounds.
  const double scale = loudest > 0.0 ? std::round(peak * 32767.0) / loudest : 0.0;
  std::vector<qint16> out;
  out.reserve(m_samples.size());
  for (const double sample : m_samples)
    out.push_back(static_cast<qint16>(std::clamp<long long>(std::llround(sample * scale), -32767, 32767)));
  return out;
}

}  // namespace synth

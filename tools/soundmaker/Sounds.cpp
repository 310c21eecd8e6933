#include "Sounds.h"

#include <algorithm>
#include <cmath>

using synth::Mode;
using synth::Random;
using synth::Track;

namespace {

// A lot stick is a thin bamboo strip, free at both ends: its bending modes lie at the ratios of a
// free bar. damping is the loss factor: high in the bundle, where the sticks touch, low for a
// stick lying alone on the floor.
std::vector<Mode> stickModes(Random& random, double damping) {
  constexpr double kRatios[] = {1.0, 2.756, 5.404, 8.933, 13.345};
  constexpr double kGains[] = {0.3, 0.8, 1.0, 0.85, 0.65};
  const double fundamental = random.between(240.0, 420.0);
  std::vector<Mode> modes;
  for (std::size_t i = 0; i < std::size(kRatios); ++i) {
    const double frequency = fundamental * kRatios[i] * random.between(0.985, 1.015);  // an uneven strip
    modes.push_back({frequency, 2.2 / (frequency * damping), kGains[i]});
  }
  // A twisting mode, between the second and the third.
  const double twist = fundamental * random.between(3.6, 4.4);
  modes.push_back({twist, 2.2 / (twist * damping), 0.35});
  return modes;
}

// Where a body is struck decides how much each mode rings: each mode is taken at a part of its
// strength.
std::vector<Mode> struckAtRandom(const std::vector<Mode>& modes, Random& random) {
  std::vector<Mode> struck = modes;
  for (Mode& mode : struck) mode.gain *= random.between(0.3, 1.0);
  return struck;
}

// The lot tube: a wooden cylinder about 25 cm deep, its wall ringing in a few modes, the air in
// it (closed at the bottom) at a quarter wave and its third.
const std::vector<Mode> kTubeWall = {
    {510.0, 0.12, 0.7}, {880.0, 0.10, 1.0}, {1390.0, 0.08, 0.8}, {2050.0, 0.06, 0.5}, {2900.0, 0.04, 0.3}};
const std::vector<Mode> kTubeAir = {{345.0, 0.09, 0.35}, {1035.0, 0.05, 0.2}};

// The stone floor gives a short, low thud under a hard knock.
const std::vector<Mode> kFloor = {{110.0, 0.035, 1.0}, {190.0, 0.025, 0.6}, {320.0, 0.02, 0.3}};

// A pair of moon blocks: two crescents of hardwood, nearly alike.
const std::vector<Mode> kBlockA = {
    {640.0, 0.10, 0.5}, {1370.0, 0.08, 1.0}, {2180.0, 0.06, 0.9}, {3120.0, 0.045, 0.6}, {4250.0, 0.03, 0.35}};
const std::vector<Mode> kBlockB = {
    {690.0, 0.09, 0.5}, {1450.0, 0.08, 1.0}, {2330.0, 0.06, 0.85}, {3260.0, 0.04, 0.6}, {4480.0, 0.03, 0.3}};

// Bamboo on bamboo, wood on stone: hard contacts of a fraction of a millisecond.
constexpr double kStickContact = 0.00018;
constexpr double kBlockContact = 0.00015;

// Two sticks knock together: both ring, and the tube's air answers a little.
void knockSticks(Track& track, double at, const std::vector<Mode>& a, const std::vector<Mode>& b,
                 double force, Random& random) {
  const double contact = kStickContact * random.between(0.7, 1.4);
  track.strike(at, struckAtRandom(a, random), force, contact);
  track.strike(at, struckAtRandom(b, random), 0.6 * force, contact);
  track.strike(at, kTubeAir, 0.25 * force, contact);
  track.crack(at, 0.3 * force, contact, random);
}

// Shaking the tube: at every stroke, 300 ms apart as the tube's pictures turn, the bundle runs
// against the tube and its sticks knock one after another; between strokes they shuffle.
Track rattle(std::uint64_t seed, double seconds) {
  Random random(seed);
  Track track(seconds, true);
  std::vector<std::vector<Mode>> sticks(12);
  for (std::vector<Mode>& stick : sticks) stick = stickModes(random, 0.05);
  const auto anyStick = [&]() -> const std::vector<Mode>& {
    return sticks[static_cast<std::size_t>(random.below(static_cast<int>(sticks.size())))];
  };
  const int strokes = std::max(1, static_cast<int>(std::lround(seconds / 0.3)));
  const double period = seconds / strokes;
  for (int stroke = 0; stroke < strokes; ++stroke) {
    const double start = stroke * period + random.between(0.0, 0.012);
    track.strike(start, struckAtRandom(kTubeWall, random), random.between(0.35, 0.55), 0.0006);
    track.strike(start, kTubeAir, 0.3, 0.0006);
    // The sticks come in one after another, the first ones hardest.
    const int knocks = 10 + random.below(8);
    for (int k = 0; k < knocks; ++k) {
      const double delay = 0.003 + 0.085 * std::pow(random.uniform(), 1.7);
      const double force = (0.3 + 0.7 * (1.0 - delay / 0.09)) * random.between(0.4, 1.0);
      knockSticks(track, start + delay, anyStick(), anyStick(), force, random);
    }
    // Sliding along each other as the tube swings, and a few late knocks as they settle.
    track.scrape(start + 0.1, 0.55 * period, 0.015, 2600.0, random);
    const int shuffles = 3 + random.below(5);
    for (int s = 0; s < shuffles; ++s) {
      const double at = start + 0.1 + random.uniform() * (period - 0.12);
      knockSticks(track, at, anyStick(), anyStick(), random.between(0.05, 0.2), random);
    }
  }
  track.addRoom(0.10, 0.45);
  track.removeOffset();
  return track;
}

// One stick slides out of the tube, falls about 25 cm, lands on one end and then the other, and
// bounces lower and quicker each time until it lies still.
Track fall(std::uint64_t seed, double seconds) {
  Random random(seed);
  Track track(seconds, false);
  const std::vector<Mode> inBundle = stickModes(random, 0.05);
  const std::vector<Mode> stick = stickModes(random, 0.02);
  // Leaving the tube: it slides past the others and clicks on the rim.
  track.scrape(0.0, 0.045, 0.03, 3000.0, random);
  knockSticks(track, 0.004, stick, inBundle, 0.35, random);
  const auto land = [&](double when, double strength) {
    track.strike(when, struckAtRandom(stick, random), strength, kStickContact);
    track.strike(when, kFloor, 0.35 * strength, kStickContact);
    track.crack(when, 0.15 * strength, kStickContact, random);
  };
  double at = random.between(0.20, 0.26);
  land(at, 1.0);
  at += random.between(0.018, 0.035);
  land(at, 0.7);
  // Each bounce leaves it a part of its speed: the next flight is that much shorter, the knock
  // that much softer.
  const double restitution = random.between(0.4, 0.55);
  double flight = random.between(0.07, 0.1);
  double force = 0.55;
  while (flight > 0.006 && at + flight < seconds - 0.35) {
    at += flight;
    land(at, force);
    flight *= restitution;
    force *= restitution;
  }
  // Rocking to rest.
  for (int k = 0, rocks = 2 + random.below(3); k < rocks; ++k) {
    at += random.between(0.015, 0.03);
    land(at, 0.04 * random.between(0.5, 1.0));
  }
  track.addRoom(0.12, 0.6);
  track.removeOffset();
  track.fadeOut(0.03);
  return track;
}

// The blocks leave the hand together and land a moment apart. Each knocks on the stone, bounces
// once or a few times, and then either rocks on its round back, knocking softer and quicker, or
// slides to a stop on its flat face.
Track blocks(std::uint64_t seed, double seconds) {
  Random random(seed);
  Track track(seconds, false);
  const bool aFirst = random.uniform() < 0.5;
  const double apart = random.between(0.015, 0.09);
  for (const std::vector<Mode>* block : {&kBlockA, &kBlockB}) {
    const bool first = (block == &kBlockA) == aFirst;
    double at = 0.02 + (first ? 0.0 : apart);
    double force = random.between(0.8, 1.0);
    const auto knock = [&](double contact) {
      track.strike(at, struckAtRandom(*block, random), force, contact);
      track.strike(at, kFloor, 0.4 * force, contact);
      track.crack(at, 0.12 * force, contact, random);
    };
    knock(kBlockContact);
    const double restitution = random.between(0.3, 0.45);
    double flight = random.between(0.06, 0.12);
    for (int bounce = 0, bounces = 1 + random.below(3); bounce < bounces; ++bounce) {
      at += flight;
      force *= restitution * 1.4;
      flight *= restitution;
      knock(kBlockContact);
    }
    if (random.uniform() < 0.7) {
      double swing = random.between(0.05, 0.08);
      for (int rock = 0, rocks = 4 + random.below(6); rock < rocks; ++rock) {
        at += swing;
        force *= 0.7;
        swing *= 0.85;
        knock(3.0 * kBlockContact);  // the round back meets the floor gently
      }
    } else {
      track.scrape(at, random.between(0.08, 0.15), 0.25 * force, 1800.0, random);
    }
  }
  // Now and then the second block lands against the first.
  if (random.uniform() < 0.4) {
    const double at = 0.02 + apart + random.between(0.01, 0.05);
    track.strike(at, struckAtRandom(kBlockA, random), 0.3, kBlockContact);
    track.strike(at, struckAtRandom(kBlockB, random), 0.3, kBlockContact);
  }
  track.addRoom(0.14, 0.7);
  track.removeOffset();
  track.fadeOut(0.04);
  return track;
}

}  // namespace

double peakOf(SoundKind kind) {
  switch (kind) {
    case SoundKind::Rattle: return 0.5;
    case SoundKind::Fall: return 0.8;
    case SoundKind::Blocks: return 0.85;
  }
  return 0.5;
}

std::vector<qint16> renderSound(SoundKind kind, std::uint64_t seed, int milliseconds) {
  const double seconds = milliseconds / 1000.0;
  switch (kind) {
    case SoundKind::Rattle: return rattle(seed, seconds).pcm(peakOf(kind));
    case SoundKind::Fall: return fall(seed, seconds).pcm(peakOf(kind));
    case SoundKind::Blocks: return blocks(seed, seconds).pcm(peakOf(kind));
  }
  return {};
}

/*
 * Computes sounds as sample buffers, with no recorded data. A clip name is lowercased and matched
 * to a kind, and the kind selects a small generator that sizes its buffer from the sample rate and
 * fills it from sines, a sawtooth or noise shaped by a fade. Noise starts from the same seed on
 * each call and nothing is kept between calls, so a kind and rate give the same samples each time.
 */
#include "frontend/sound_synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace frontend {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

struct Rule {
  std::string_view pattern;
  SoundKind kind;
};

// The first pattern found anywhere in the name wins, so "coin_drop" is a chime, not a thump.
constexpr Rule kRules[] = {
    {"click", SoundKind::Click},    {"failed", SoundKind::Buzz},    {"fail", SoundKind::Buzz},
    {"alert", SoundKind::Chime},    {"coin", SoundKind::Chime},     {"ready", SoundKind::Chime},
    {"complete", SoundKind::Chime}, {"upgrade", SoundKind::Chime},  {"bell", SoundKind::Bell},
    {"cooking", SoundKind::Sizzle}, {"sizzle", SoundKind::Sizzle},  {"pour", SoundKind::Pour},
    {"tik", SoundKind::Tick},       {"tick", SoundKind::Tick},      {"clock", SoundKind::Tick},
    {"drop", SoundKind::Thump},     {"trash", SoundKind::Thump},    {"dialog", SoundKind::Whoosh},
};

// A small deterministic noise source, so every run makes the same sound.
struct Noise {
  unsigned state = 22222u;
  float next() {
    // Relies on unsigned wrap-around; the upper 24 bits are then mapped to -1 up to just below 1.
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
};

std::vector<float> make(int rate, float seconds) {
  // At least one sample, however short the sound.
  return std::vector<float>(static_cast<std::size_t>(std::max(1.0f, static_cast<float>(rate) * seconds)), 0.0f);
}

// Rises linearly over the attack, then shrinks to about 37% with each further `decay` seconds.
float envelope(float t, float attack, float decay) {
  return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

std::vector<float> tones(int rate, float seconds, std::initializer_list<float> freqs, float decay, float gap) {
  auto out = make(rate, seconds);
  int index = 0;
  for (const float f : freqs) {
    // Notes start `gap` seconds apart and are added over each other: the chime's begin at 0, 0.07
    // and 0.14 s.
    const float start = gap * static_cast<float>(index++);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(rate) - start;
      if (t < 0) continue;
      out[i] += 0.35f * envelope(t, 0.005f, decay) * std::sin(kTau * f * t);
    }
  }
  return out;
}

std::vector<float> click(int rate) {
  auto out = make(rate, 0.04f);
  Noise n;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    out[i] = (0.5f * std::sin(kTau * 1800 * t) + 0.3f * n.next()) * std::exp(-t / 0.008f);
  }
  return out;
}

std::vector<float> buzz(int rate) {
  auto out = make(rate, 0.45f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    const float saw = 2 * std::fmod(110 * t, 1.0f) - 1;
    out[i] = 0.3f * saw * envelope(t, 0.01f, 0.25f);
  }
  return out;
}

std::vector<float> bell(int rate) {
  auto out = make(rate, 0.9f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    out[i] = envelope(t, 0.002f, 0.3f) *
             (0.3f * std::sin(kTau * 880 * t) + 0.15f * std::sin(kTau * 2210 * t) + 0.08f * std::sin(kTau * 3320 * t));
  }
  return out;
}

// Filtered noise with crackles; one second long so the loop seam is rare.
std::vector<float> sizzle(int rate) {
  auto out = make(rate, 1.0f);
  Noise n;
  float low = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float white = n.next();
    // `low` follows the noise slowly, so white - low leaves the hissing high part.
    low += 0.3f * (white - low);
    // Noise spans a range of 2, so the top 0.005 is hit by about one sample in 400.
    const float crackle = n.next() > 0.995f ? 0.6f : 0.0f;
    out[i] = 0.18f * (white - low) + crackle * n.next();
  }
  return out;
}

std::vector<float> pour(int rate) {
  auto out = make(rate, 0.8f);
  Noise n;
  float low = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    low += 0.05f * (n.next() - low);
    const float gurgle = std::sin(kTau * (300 + 120 * std::sin(kTau * 7 * t)) * t);
    out[i] = (2.0f * low + 0.15f * gurgle) * envelope(t, 0.05f, 0.5f);
  }
  return out;
}

// One tick per half second: loops as a clock.
std::vector<float> tick(int rate) {
  auto out = make(rate, 0.5f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // Fades with a 6 ms constant, so the rest of the half second is near silence and the loop
    // joins there.
    out[i] = 0.4f * std::sin(kTau * 2500 * t) * std::exp(-t / 0.006f);
  }
  return out;
}

std::vector<float> thump(int rate) {
  auto out = make(rate, 0.25f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // The phase is f * t, so the heard pitch falls twice as fast as f: from 140 to 40 Hz over 0.25
    // s.
    const float f = 140 - 200 * t;
    out[i] = 0.6f * std::sin(kTau * f * t) * std::exp(-t / 0.06f);
  }
  return out;
}

std::vector<float> whoosh(int rate) {
  auto out = make(rate, 0.35f);
  Noise n;
  float low = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // Opens the filter and swells the volume together, both peaking at 0.175 s; the volume starts
    // and ends at 0.
    const float cutoff = 0.02f + 0.25f * std::sin(std::numbers::pi_v<float> * t / 0.35f);
    low += cutoff * (n.next() - low);
    out[i] = 0.6f * low * std::sin(std::numbers::pi_v<float> * t / 0.35f);
  }
  return out;
}

}  // namespace

SoundKind SoundSynth::kind_of(std::string_view clip) {
  std::string key(clip);
  // tolower needs a non-negative value, hence the unsigned char parameter.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const Rule& rule : kRules) {
    if (key.find(rule.pattern) != std::string::npos) return rule.kind;
  }
  return SoundKind::Blip;
}

std::vector<float> SoundSynth::synthesize(SoundKind kind, int rate) {
  // A zero or negative rate would break the divisions by rate; below 8000 the samples are made for
  // 8000 instead.
  rate = std::max(rate, 8000);
  switch (kind) {
    case SoundKind::Click: return click(rate);
    case SoundKind::Chime: return tones(rate, 0.5f, {1046.5f, 1318.5f, 1568.0f}, 0.12f, 0.07f);
    case SoundKind::Buzz: return buzz(rate);
    case SoundKind::Bell: return bell(rate);
    case SoundKind::Sizzle: return sizzle(rate);
    case SoundKind::Pour: return pour(rate);
    case SoundKind::Tick: return tick(rate);
    case SoundKind::Thump: return thump(rate);
    case SoundKind::Whoosh: return whoosh(rate);
    case SoundKind::Blip: break;
  }
  return tones(rate, 0.15f, {660.0f}, 0.04f, 0);
}

}  // namespace frontend

/*
 * Maps animation progress from 0 to 1 onto eased progress, and finds easings by their text names.
 * applyEase() settles both ends itself and picks a formula for what lies between. Out curves are
 * In curves turned round as 1 - in(1 - t), and inOut() joins two half-size copies, so one In
 * function serves a whole family.
 */
#include "engine/animation/easing.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/base/geometry.h"

namespace engine {

namespace {

/// How far the back curves pull beyond their ends (about 10 %).
constexpr float kBackOvershoot = 1.70158f;
/// The elastic curve's period, as a fraction of the whole move.
constexpr float kElasticPeriod = 0.3f;

// Four parabolas with the same steepness, each reaching 1 where the next begins. The first lands
// at t = 1/2.75, as 7.5625 is 2.75 squared; the later ones dip to 0.75, 0.9375 and 0.984375.
float bounceOut(float t) {
  constexpr float kSpring = 7.5625f, kSpan = 2.75f;
  if (t < 1 / kSpan) return kSpring * t * t;
  if (t < 2 / kSpan) {
    t -= 1.5f / kSpan;
    return kSpring * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kSpring * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kSpring * t * t + 0.984375f;
}

// With quadIn, t = 0.25 gives 0.5^2 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float inOut(float (*in)(float), float t) {
  return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float sineIn(float t) {
  return 1 - std::cos(t * kPi / 2);
}
float quadIn(float t) {
  return t * t;
}
float cubicIn(float t) {
  return t * t * t;
}
// Negative until t is about 0.63: t = 0.5 gives roughly -0.088, so the value first moves
// backwards.
float backIn(float t) {
  return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

constexpr std::array<std::pair<std::string_view, Ease>, 16> kNames{{
    {"linear", Ease::Linear},
    {"step", Ease::Step},
    {"sineIn", Ease::SineIn},
    {"sineOut", Ease::SineOut},
    {"sineInOut", Ease::SineInOut},
    {"quadIn", Ease::QuadIn},
    {"quadOut", Ease::QuadOut},
    {"quadInOut", Ease::QuadInOut},
    {"cubicIn", Ease::CubicIn},
    {"cubicOut", Ease::CubicOut},
    {"cubicInOut", Ease::CubicInOut},
    {"backIn", Ease::BackIn},
    {"backOut", Ease::BackOut},
    {"backInOut", Ease::BackInOut},
    {"elasticOut", Ease::ElasticOut},
    {"bounceOut", Ease::BounceOut},
}};

}  // namespace

float applyEase(Ease ease, float t) {
  // These exits make the ends exact; between them the back and elastic curves can leave the 0 to 1
  // range.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Step:
      // Holds the start value until t reaches 1, where the exit above jumps to the end.
      return 0;
    case Ease::SineIn:
      return sineIn(t);
    case Ease::SineOut:
      return 1 - sineIn(1 - t);
    case Ease::SineInOut:
      return inOut(sineIn, t);
    case Ease::QuadIn:
      return quadIn(t);
    case Ease::QuadOut:
      return 1 - quadIn(1 - t);
    case Ease::QuadInOut:
      return inOut(quadIn, t);
    case Ease::CubicIn:
      return cubicIn(t);
    case Ease::CubicOut:
      return 1 - cubicIn(1 - t);
    case Ease::CubicInOut:
      return inOut(cubicIn, t);
    case Ease::BackIn:
      return backIn(t);
    case Ease::BackOut:
      return 1 - backIn(1 - t);
    case Ease::BackInOut:
      return inOut(backIn, t);
    case Ease::ElasticOut:
      // A sine wave around 1 that shrinks as t grows: t = 0.15 gives about 1.35. Near t = 1 a
      // remainder of about 0.0005 is left, which the exit for t >= 1 removes.
      return std::pow(2.0f, -10 * t) * std::sin((t - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod) + 1;
    case Ease::BounceOut:
      return bounceOut(t);
  }
  return t;
}

// Names must match exactly, including case; an unknown one gives nullopt, leaving the fallback to
// the caller.
std::optional<Ease> easeByName(std::string_view name) {
  for (const auto& [key, ease] : kNames) {
    if (key == name) return ease;
  }
  return std::nullopt;
}

}  // namespace engine

/*
 * Holds points, sizes, rectangles and colours as plain aggregates whose operations return new
 * values, apart from the compound assignments on Vec2. Rect stores an origin and a size and
 * derives its far edges by adding them, so its tests assume a size that is not negative. Equality
 * compares floats exactly, with no tolerance.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

/// Plain value types for design-point space: origin bottom left, y up, angles in degrees.
namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr Vec2& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::hypot(x, y); }
  float distance(Vec2 o) const { return (*this - o).length(); }
  constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
  // Positive when `o` lies counterclockwise of this vector, with y up: (1, 0) cross (0, 1) is 1.
  // Parallel vectors give 0.
  constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
  // The zero vector has no direction and comes back as (0, 0), which avoids a division by zero;
  // (3, 4) becomes (0.6, 0.8).
  Vec2 normalized() const {
    float l = length();
    return l > 0 ? *this / l : Vec2{};
  }
};

constexpr Vec2 operator*(float s, Vec2 v) {
  return v * s;
}

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size operator*(float s) const { return {width * s, height * s}; }
  constexpr bool operator==(const Size&) const = default;
  constexpr Vec2 toVec() const { return {width, height}; }
};

struct Rect {
  Vec2 origin;
  Size size;

  constexpr float minX() const { return origin.x; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr Vec2 center() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }
  // The edges count as inside, so a point on the border shared by two adjacent rectangles is in
  // both.
  constexpr bool contains(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  // Looks for a gap on either axis and negates the result. Touching counts: x ranges 0..10 and
  // 10..20 meet when the y ranges do too.
  constexpr bool intersects(const Rect& o) const {
    return !(o.minX() > maxX() || o.maxX() < minX() || o.minY() > maxY() || o.maxY() < minY());
  }
  constexpr bool operator==(const Rect&) const = default;

  /// The smallest rectangle holding both.
  constexpr Rect united(const Rect& o) const {
    // An empty rectangle still counts as a point: uniting a default Rect with one spanning 5..7 on
    // both axes gives 0..7, not 5..7.
    float x0 = std::min(minX(), o.minX()), y0 = std::min(minY(), o.minY());
    float x1 = std::max(maxX(), o.maxX()), y1 = std::max(maxY(), o.maxY());
    return {{x0, y0}, {x1 - x0, y1 - y0}};
  }
};

/// An 8-bit colour; nodes tint their pictures with it.
struct Color3B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;
  constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  constexpr bool operator==(const Color4F&) const = default;
};

namespace colors {
inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};
}  // namespace colors

constexpr float kPi = 3.14159265358979323846f;
constexpr float degreesToRadians(float d) {
  return d * kPi / 180.0f;
}
constexpr float radiansToDegrees(float r) {
  return r * 180.0f / kPi;
}

inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}
inline float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace engine

#pragma once
// Small value types of the scene: vectors, colours, rotations and 4x4 matrices.
// Rotations are Euler angles in degrees applied z, then x, then y; with the board camera turned
// 90 degrees about x, growing x is screen-right and growing z is screen-up.
#include <array>
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

constexpr float dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec3 normalized(Vec3 v) {
  const float len = v.length();
  return len > 0 ? v * (1.0f / len) : Vec3{};
}

// Channels on a 0-to-1 scale.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend constexpr bool operator==(Color a, Color b) = default;
};

// "RRGGBB" or "RRGGBBAA"; nothing on any other text.
bool parse_hex_color(const char* hex, int length, Color& out);

// Column-major 4x4 matrix (m[column][row]), the layout GL expects.
struct Mat4 {
  std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

  static Mat4 translation(Vec3 t);
  static Mat4 scaling(Vec3 s);
  static Mat4 rotation(Vec3 euler_degrees);
  static Mat4 trs(Vec3 t, Vec3 euler_degrees, Vec3 s);
  static Mat4 orthographic(float left, float right, float bottom, float top, float near, float far);

  Vec3 transform_point(Vec3 p) const;
  Vec3 transform_vector(Vec3 v) const;
  Mat4 inverse() const;
  friend Mat4 operator*(const Mat4& a, const Mat4& b);
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

}  // namespace engine

/*
 * Parses hex colours and does the matrix work behind scene transforms. Matrices are indexed column
 * first and act on column vectors, so in a * b the right factor applies first, an order that
 * rotation() and GameObject::world_matrix() rely on. The point and vector transforms skip the
 * bottom row, which suits affine matrices.
 */
#include "engine/math.h"

namespace engine {

namespace {
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

// At least length characters must be readable at hex. The output is written only on success, and
// six digits leave alpha at 1; the pair "80" becomes 8 * 16 + 0 = 128, about 0.502.
bool parse_hex_color(const char* hex, int length, Color& out) {
  if (length != 6 && length != 8) return false;
  float channels[4] = {1, 1, 1, 1};
  for (int i = 0; i < length / 2; ++i) {
    const int hi = hex_digit(hex[2 * i]), lo = hex_digit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

Mat4 Mat4::translation(Vec3 t) {
  Mat4 r;
  r.m[3] = {t.x, t.y, t.z, 1};
  return r;
}

Mat4 Mat4::scaling(Vec3 s) {
  Mat4 r;
  r.m[0][0] = s.x;
  r.m[1][1] = s.y;
  r.m[2][2] = s.z;
  return r;
}

Mat4 Mat4::rotation(Vec3 e) {
  const float cx = std::cos(e.x * kDegToRad), sx = std::sin(e.x * kDegToRad);
  const float cy = std::cos(e.y * kDegToRad), sy = std::sin(e.y * kDegToRad);
  const float cz = std::cos(e.z * kDegToRad), sz = std::sin(e.z * kDegToRad);
  Mat4 rx, ry, rz;
  rx.m[1] = {0, cx, sx, 0};
  rx.m[2] = {0, -sx, cx, 0};
  ry.m[0] = {cy, 0, -sy, 0};
  ry.m[2] = {sy, 0, cy, 0};
  rz.m[0] = {cz, sz, 0, 0};
  rz.m[1] = {-sz, cz, 0, 0};
  return ry * rx * rz;
}

// Scaling the rotation's columns gives translation * rotation * scaling without two full products:
// a point is scaled first, then turned, then moved.
Mat4 Mat4::trs(Vec3 t, Vec3 euler_degrees, Vec3 s) {
  Mat4 r = rotation(euler_degrees);
  for (int c = 0; c < 3; ++c) {
    const float k = c == 0 ? s.x : c == 1 ? s.y : s.z;
    for (int row = 0; row < 3; ++row) r.m[c][row] *= k;
  }
  r.m[3] = {t.x, t.y, t.z, 1};
  return r;
}

// Maps the box to -1..1 on each axis; z = -near goes to -1 and z = -far to 1. The two bounds of an
// axis must differ, since their difference is a divisor.
Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float near, float far) {
  Mat4 r;
  r.m[0][0] = 2 / (right - left);
  r.m[1][1] = 2 / (top - bottom);
  r.m[2][2] = -2 / (far - near);
  r.m[3] = {-(right + left) / (right - left), -(top + bottom) / (top - bottom),
            -(far + near) / (far - near), 1};
  return r;
}

Vec3 Mat4::transform_point(Vec3 p) const {
  return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
          m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
          m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out column 3, so directions are turned and scaled but not moved.
Vec3 Mat4::transform_vector(Vec3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
          m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.m[k][row] * b.m[c][k];
      r.m[c][row] = sum;
    }
  }
  return r;
}

Mat4 Mat4::inverse() const {
  // Gauss-Jordan on the 4x4; the transforms of a scene are always invertible unless scaled to 0.
  float a[4][8];
  for (int row = 0; row < 4; ++row) {
    for (int c = 0; c < 4; ++c) {
      a[row][c] = m[c][row];
      a[row][c + 4] = row == c ? 1.0f : 0.0f;
    }
  }
  for (int c = 0; c < 4; ++c) {
    // Taking the largest remaining entry as pivot limits rounding error and avoids dividing by a
    // zero on the diagonal while another row could serve.
    int pivot = c;
    for (int row = c + 1; row < 4; ++row) {
      if (std::fabs(a[row][c]) > std::fabs(a[pivot][c])) pivot = row;
    }
    // A singular matrix yields the identity, so set_world_position under a zero-scaled parent
    // stores the world point as the local one.
    if (std::fabs(a[pivot][c]) < 1e-12f) return Mat4{};
    if (pivot != c) {
      for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[pivot][k]);
    }
    const float inv = 1.0f / a[c][c];
    for (int k = 0; k < 8; ++k) a[c][k] *= inv;
    for (int row = 0; row < 4; ++row) {
      if (row == c) continue;
      const float f = a[row][c];
      for (int k = 0; k < 8; ++k) a[row][k] -= f * a[c][k];
    }
  }
  Mat4 r;
  for (int row = 0; row < 4; ++row) {
    for (int c = 0; c < 4; ++c) r.m[c][row] = a[row][c + 4];
  }
  return r;
}

}  // namespace engine

// Vectors, turns and frames in three dimensions, for the models that place boards and moldings
// in space: a test ring put together on its bench, crown held in its corner.
#ifndef SAW_SPACE_H
#define SAW_SPACE_H

#include <cmath>

struct vec3 {
  double x, y, z;
};

constexpr vec3 operator+(vec3 a, vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr vec3 operator-(vec3 a, vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr vec3 operator-(vec3 a) { return {-a.x, -a.y, -a.z}; }
constexpr vec3 operator*(double k, vec3 a) { return {k * a.x, k * a.y, k * a.z}; }
constexpr double dot(vec3 a, vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr vec3 cross(vec3 a, vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(vec3 a) { return std::sqrt(dot(a, a)); }
inline vec3 unit(vec3 a) { return (1 / length(a)) * a; }

/// `v` turned about the unit axis `k` by the angle whose cosine and sine are `c` and `s`, the
/// right-hand way (Rodrigues' formula).
constexpr vec3 turned(vec3 v, vec3 k, double c, double s) {
  return c * v + s * cross(k, v) + (dot(k, v) * (1 - c)) * k;
}

/// Where a piece's own axes point once it is placed: along its edges, up its face, into it.
struct frame {
  vec3 along, up, into;
};

/// A vector of the piece's own frame as placed.
constexpr vec3 placed(const frame& f, vec3 v) { return v.x * f.along + v.y * f.up + v.z * f.into; }

constexpr frame turned(const frame& f, vec3 k, double c, double s) {
  return {turned(f.along, k, c, s), turned(f.up, k, c, s), turned(f.into, k, c, s)};
}

#endif  // SAW_SPACE_H

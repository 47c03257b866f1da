// Vectors and planes in three dimensions, for tests that build a form's boards and the saw's
// cut planes from first principles.
#ifndef TESTS_GEOMETRY_H
#define TESTS_GEOMETRY_H

#include <cmath>

struct vector3 {
  double x, y, z;
};

inline vector3 operator+(vector3 a, vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline vector3 operator-(vector3 a, vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline vector3 operator*(double k, vector3 a) { return {k * a.x, k * a.y, k * a.z}; }
inline double dot(vector3 a, vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline vector3 cross(vector3 a, vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(vector3 a) { return std::sqrt(dot(a, a)); }
inline vector3 unit(vector3 a) { return (1 / length(a)) * a; }

/// The points p with dot(normal, p) == offset.
struct plane {
  vector3 normal;
  double offset;
};

/// The one point on three planes (Cramer's rule).
inline vector3 meet(const plane& a, const plane& b, const plane& c) {
  const vector3 bc = cross(b.normal, c.normal), ca = cross(c.normal, a.normal),
                ab = cross(a.normal, b.normal);
  return (1 / dot(a.normal, bc)) * (a.offset * bc + b.offset * ca + c.offset * ab);
}

inline double degrees(double radians) { return radians * 180 / std::acos(-1.0); }
inline double radians(double degrees) { return degrees * std::acos(-1.0) / 180; }

#endif  // TESTS_GEOMETRY_H

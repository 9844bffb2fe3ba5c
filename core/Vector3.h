#pragma once
// A 3-component vector of floats (world units or plain triples, as the caller says).
namespace ZEV {

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float vx, float vy, float vz) : x(vx), y(vy), z(vz) {}
  constexpr bool operator==(const Vector3&) const = default;
};

}  // namespace ZEV

// Math types of the engine: vectors, quaternions and colours (on glm), and the Euler-angle
// convention of the game: degrees, applied Z then X then Y (roll, pitch, yaw), reported in 0..360.
#pragma once
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tabby {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// An RGBA colour with components in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

inline Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

inline Quat QuatIdentity() { return Quat(1, 0, 0, 0); }  // glm's constructor order is w, x, y, z
// Rotation from Euler angles in degrees (Z, then X, then Y).
Quat QuatFromEuler(const Vec3& degrees);
// Euler angles in degrees, each in [0, 360).
Vec3 EulerFromQuat(const Quat& q);
// Rotation of `degrees` about `axis` (need not be unit length).
Quat QuatAngleAxis(float degrees, const Vec3& axis);
// Rotation that looks along `forward` with `up` as the up direction (+Z is forward).
Quat QuatLookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));

// Angle wrapped to [0, 360).
float WrapAngle360(float degrees);
// Shortest signed difference from a to b in degrees, in (-180, 180].
float DeltaAngle(float a, float b);

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float LerpF(float a, float b, float t) { return a + (b - a) * t; }
inline float MoveTowards(float cur, float target, float maxDelta) {
    if (target - cur > maxDelta) return cur + maxDelta;
    if (cur - target > maxDelta) return cur - maxDelta;
    return target;
}

}  // namespace tabby

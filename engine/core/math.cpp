#include "engine/core/math.h"

#include <cmath>

namespace tabby {

Quat QuatAngleAxis(float degrees, const Vec3& axis) {
    float len = glm::length(axis);
    if (len < 1e-9f) return QuatIdentity();
    return glm::angleAxis(degrees * kDeg2Rad, axis / len);
}

Quat QuatFromEuler(const Vec3& e) {
    Quat qy = QuatAngleAxis(e.y, {0, 1, 0});
    Quat qx = QuatAngleAxis(e.x, {1, 0, 0});
    Quat qz = QuatAngleAxis(e.z, {0, 0, 1});
    return qy * qx * qz;
}

float WrapAngle360(float d) {
    float r = std::fmod(d, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

float DeltaAngle(float a, float b) {
    float d = WrapAngle360(b - a);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

Vec3 EulerFromQuat(const Quat& qIn) {
    Quat q = glm::normalize(qIn);
    // Rotation matrix of q = Ry * Rx * Rz; read the angles back from its elements.
    Mat4 m = glm::mat4_cast(q);
    // glm is column major: m[col][row].
    float m12 = m[2][1];  // row 1, col 2
    float sx = -m12;
    sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {WrapAngle360(x * kRad2Deg), WrapAngle360(y * kRad2Deg), WrapAngle360(z * kRad2Deg)};
}

Quat QuatLookRotation(const Vec3& forward, const Vec3& up) {
    float len = glm::length(forward);
    if (len < 1e-9f) return QuatIdentity();
    Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace tabby

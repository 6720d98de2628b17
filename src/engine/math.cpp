/*
 * Does the quaternion and matrix products in glm, converting on the way in and out, and the plain
 * vector work by hand. Vectors without a usable length normalise to zero, which the rotation
 * builders test for and answer with the identity, so that such input does not spread NaN. In a
 * product the right operand acts first.
 */
#include "engine/math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Plinth {
namespace {

glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

glm::quat ToGlm(Quaternion q) {
    // glm takes w first here, while `Quaternion` keeps it last.
    return {q.w, q.x, q.y, q.z};
}

glm::mat4 ToGlm(const Matrix4& matrix) {
    return glm::make_mat4(matrix.m.data());
}

Vector3 FromGlm(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

Matrix4 FromGlm(const glm::mat4& matrix) {
    Matrix4 result;
    std::memcpy(result.m.data(), glm::value_ptr(matrix), sizeof result.m);
    return result;
}

// Takes what `atan2` gives, from -pi to pi: a negative angle gains a whole turn, so -90 degrees
// become 270.
float WrappedDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians) + (radians < 0 ? 360 : 0));
    // Rounding must not turn "no turn" into almost a whole one.
    return degrees > 359.999F ? 0 : degrees;
}

} // namespace

float Vector2::Length() const {
    return std::hypot(x, y);
}

float Vector3::Length() const {
    return std::hypot(x, y, z);
}

Vector3 Vector3::Normalized() const {
    const float length = Length();
    // Negated so that NaN is caught too, as it is not greater than 0.
    if (!(length > 0) || !std::isfinite(length))
        return {};
    return *this / length;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3{})
        return {};
    return FromGlm(glm::angleAxis(glm::radians(degrees), ToGlm(unit)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    if (z == Vector3{})
        return {};
    Vector3 x = Vector3::Cross(up, z).Normalized();
    if (x == Vector3{}) {
        // Looking along the up: turn from +Z the shortest way.
        const float dot = std::clamp(z.z, -1.0F, 1.0F);
        if (dot > 0.9999F)
            return {};
        // Straight back, the cross product vanishes, so +Y serves as the axis. For a forward of +Y
        // the dot is 0 and the axis -X, and 90 degrees about it take +Z to +Y.
        const Vector3 axis = dot < -0.9999F ? Vector3{0, 1, 0} : Vector3::Cross({0, 0, 1}, z);
        return AngleAxis(glm::degrees(std::acos(dot)), axis);
    }
    const Vector3 y = Vector3::Cross(z, x);
    const glm::mat3 basis(ToGlm(x), ToGlm(y), ToGlm(z));
    return Quaternion(FromGlm(glm::quat_cast(basis))).Normalized();
}

Quaternion Quaternion::FromEuler(Vector3 degrees) {
    const glm::vec3 angles = glm::radians(ToGlm(degrees));
    // `ToEuler` undoes exactly this order, so the two must change together.
    return FromGlm(glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) * glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
                   glm::angleAxis(angles.z, glm::vec3(0, 0, 1)));
}

Vector3 Quaternion::ToEuler() const {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    // glm indexes by column, then row. The third column is (sin Y cos X, -sin X, cos Y cos X), so
    // `level` is the size of cos X and the pitch stays within 90 degrees of level: (100, 0, 0)
    // comes back as (80, 180, 180), the same turn.
    const double level = std::hypot(m[2][0], m[2][2]);
    const float pitch = WrappedDegrees(std::atan2(-m[2][1], level));
    // Looking straight up or down, Y and Z turn about the same line; Y takes it all.
    if (level < 1e-5)
        return {pitch, WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, WrappedDegrees(std::atan2(m[2][0], m[2][2])), WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    // glm's slerp already turns the shorter way.
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t));
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (!(length > 0) || !std::isfinite(length))
        return {};
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::operator*(Quaternion first) const {
    return FromGlm(ToGlm(*this) * ToGlm(first));
}

Vector3 Quaternion::operator*(Vector3 vector) const {
    return FromGlm(ToGlm(*this) * ToGlm(vector));
}

Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    glm::mat4 matrix = glm::scale(glm::mat4_cast(ToGlm(rotation)), ToGlm(scale));
    // Written after the turn and the scale, so the position itself is neither turned nor scaled.
    matrix[3] = glm::vec4(ToGlm(position), 1);
    return FromGlm(matrix);
}

Matrix4 Matrix4::Inverse() const {
    const glm::mat4 matrix = ToGlm(*this);
    return glm::determinant(matrix) != 0 ? FromGlm(glm::inverse(matrix)) : Matrix4();
}

Vector3 Matrix4::TransformPoint(Vector3 p) const {
    // The last row is taken to be 0, 0, 0, 1, so nothing is divided by w.
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4::TransformDirection(Vector3 d) const {
    // Leaves out the last column, so a move has no effect, but a scale still changes the length.
    return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
            m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

Matrix4 Matrix4::operator*(const Matrix4& first) const {
    return FromGlm(ToGlm(*this) * ToGlm(first));
}

} // namespace Plinth

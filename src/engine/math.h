#pragma once

#include <array>

// Space is left-handed: +X right, +Y up, +Z forward. Angles are in degrees.
namespace Plinth {

struct Vector2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vector2&) const = default;
    Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    float Length() const;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vector3&) const = default;
    Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    float Length() const;
    // Of unit length; nothing for a vector of no length.
    Vector3 Normalized() const;
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Left-handed: Cross(+X, +Y) is +Z.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
};

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    bool operator==(const Vector4&) const = default;
};

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    // Turns about Z first, then about X, then about Y.
    static Quaternion FromEuler(Vector3 degrees);
    // Each angle is in [0, 360).
    Vector3 ToEuler() const;
    // Turns by `degrees` about `axis` as `FromEuler` does: 90 about +Y takes +Z to +X.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Turns +Z onto `forward` and +Y as near `up` as it can go; the identity for a forward of no length. An up along
    // the forward is replaced by the one that turns least.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // Along the shorter arc from `from` (at 0) to `to` (at 1); both of unit length.
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    // Of unit length; the identity for a quaternion of no length.
    Quaternion Normalized() const;

    bool operator==(const Quaternion&) const = default;
    Quaternion operator*(Quaternion first) const;
    Vector3 operator*(Vector3 vector) const;
};

// Column by column, as OpenGL takes it.
struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Scales, then turns, then moves.
    static Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);
    // The identity for a matrix that has no inverse.
    Matrix4 Inverse() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const;

    bool operator==(const Matrix4&) const = default;
    Matrix4 operator*(const Matrix4& first) const;
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

} // namespace Plinth

#pragma once
// 4x4 float matrix for column vectors: element mRC sits in row R, column C, and the
// translation lies in column 3. Stored column by column.

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    // From its four columns.
    Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
              const Vector4& column3);

    static const Matrix4x4 zero;
    static const Matrix4x4 identity;

    // Element by column-major index 0-15, or by row and column 0-3; other indices throw
    // std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;
    float& operator()(int row, int column);
    float operator()(int row, int column) const;

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    // The translation (column 3).
    Vector3 GetPosition() const { return {m03, m13, m23}; }

    // The inverse; the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;
    // The rotation part of a translation-rotation-scale matrix.
    Quaternion rotation() const;
    // Column lengths, negated on x when the matrix mirrors.
    Vector3 lossyScale() const;

    // A full projective transform of a point (divides by w).
    Vector3 MultiplyPoint(const Vector3& point) const;
    // A point through the affine part only (faster, for translation-rotation-scale matrices).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // A direction: rotation and scale, no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    void SetTRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
        *this = TRS(position, rotation, scale);
    }
    // Exact element equality (NaN equals NaN), unlike the tolerant ==.
    bool Equals(const Matrix4x4& other) const;

    // Scale first, then rotation, then translation.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
    static float Determinant(const Matrix4x4& m) { return m.determinant(); }
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity = [] {
    Matrix4x4 m;
    m.m00 = m.m11 = m.m22 = m.m33 = 1.0f;
    return m;
}();

// lhs applied after rhs.
Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
Vector4 operator*(const Matrix4x4& lhs, const Vector4& vector);
// Equal when every column is equal as a Vector4 (within 1e-5).
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

}  // namespace engine

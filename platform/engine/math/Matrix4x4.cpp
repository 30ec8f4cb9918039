/*
 * Implements 4x4 matrix access, algebra and the building and splitting of transforms, for column
 * vectors multiplied from the right. Element access funnels through one table of member pointers
 * in column-major order, and rows, columns and products are built on that access. The inverse and
 * determinant instead copy the elements into a row-major array of doubles, so the flat indexes
 * there mean other elements than those of operator[].
 */
#include "platform/engine/math/Matrix4x4.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

using Element = float Matrix4x4::*;

// Elements in storage (column-major) order.
constexpr std::array<Element, 16> kElements{
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

// Member pointers allow access by index without treating the separate fields as an array. An index
// outside 0-15 throws before the table is read.
Element ElementAt(int index) {
    if (index < 0 || index >= 16) throw std::out_of_range("Invalid matrix index!");
    return kElements[static_cast<std::size_t>(index)];
}

// Row and column are checked separately because a bad pair can still form a valid flat index: row
// 5, column 0 would reach element 5.
void CheckRowOrColumn(int index) {
    if (index < 0 || index >= 4) throw std::out_of_range("Invalid matrix index!");
}

using Elements = std::array<double, 16>;  // row-major, for the inverse

// Element (row, column) lands at row * 4 + column, so (1, 2) is at 6 here but at 9 in the matrix's
// own order.
Elements RowMajor(const Matrix4x4& m) {
    Elements e{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) e[row * 4 + column] = m(row, column);
    }
    return e;
}

}  // namespace

Matrix4x4::Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                     const Vector4& column3) {
    SetColumn(0, column0);
    SetColumn(1, column1);
    SetColumn(2, column2);
    SetColumn(3, column3);
}

// The reference goes straight to the field, so writing through it changes the matrix.
float& Matrix4x4::operator[](int index) { return this->*ElementAt(index); }
float Matrix4x4::operator[](int index) const { return this->*ElementAt(index); }

float& Matrix4x4::operator()(int row, int column) {
    CheckRowOrColumn(row);
    CheckRowOrColumn(column);
    // Row 1, column 2 gives 9, which the table maps to m12.
    return (*this)[row + column * 4];
}

float Matrix4x4::operator()(int row, int column) const {
    // Reuses the checks of the other overload; the element is only read and returned by value.
    return const_cast<Matrix4x4&>(*this)(row, column);
}

Vector4 Matrix4x4::GetColumn(int index) const {
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    for (int row = 0; row < 4; ++row) (*this)(row, index) = column[row];
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    for (int column = 0; column < 4; ++column) (*this)(index, column) = row[column];
}

// Builds the adjugate and divides it by the determinant. It makes no assumption about the last
// row, so projections can be inverted as well as affine transforms.
Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion in double precision.
    const Elements m = RowMajor(*this);
    // Holds the adjugate, the transposed cofactors, in row-major order. It is filled column by
    // column, hence the index steps of four.
    Elements inv{};
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] +
             m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] -
             m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] +
             m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] -
              m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] -
             m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] +
             m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] -
             m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] +
              m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] +
             m[5] * m[3] * m[14] + m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] -
             m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] +
              m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] -
              m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] -
             m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] +
             m[4] * m[3] * m[10] + m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] -
              m[4] * m[3] * m[9] - m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] +
              m[4] * m[2] * m[9] + m[8] * m[1] * m[6] - m[8] * m[2] * m[5];

    // The first row times the first column of the adjugate gives the determinant without computing
    // further minors.
    const double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    // A singular matrix, or one whose determinant overflows or is NaN, yields the zero matrix
    // instead of an exception, so callers have to test for it.
    if (det == 0.0 || !std::isfinite(det)) return zero;
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Narrowed to float only after the division, to keep the double precision to the end.
            result(row, column) = static_cast<float>(inv[row * 4 + column] / det);
        }
    }
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    // Row i of the source becomes column i of the result, which is a separate matrix, so no
    // element is overwritten before it is read.
    for (int row = 0; row < 4; ++row) result.SetColumn(row, GetRow(row));
    return result;
}

float Matrix4x4::determinant() const {
    const Elements m = RowMajor(*this);
    // The s values are the 2x2 determinants of the top two rows, one for each pair of columns.
    const double s0 = m[0] * m[5] - m[4] * m[1];
    const double s1 = m[0] * m[6] - m[4] * m[2];
    const double s2 = m[0] * m[7] - m[4] * m[3];
    const double s3 = m[1] * m[6] - m[5] * m[2];
    const double s4 = m[1] * m[7] - m[5] * m[3];
    const double s5 = m[2] * m[7] - m[6] * m[3];
    // The c values are the same for the bottom two rows.
    const double c5 = m[10] * m[15] - m[14] * m[11];
    const double c4 = m[9] * m[15] - m[13] * m[11];
    const double c3 = m[9] * m[14] - m[13] * m[10];
    const double c2 = m[8] * m[15] - m[12] * m[11];
    const double c1 = m[8] * m[14] - m[12] * m[10];
    const double c0 = m[8] * m[13] - m[12] * m[9];
    // Each product pairs two columns above with the other two below: s0 uses columns 0 and 1, c5
    // columns 2 and 3. A scale of (2, 3, 4) gives s0 = 6 and c5 = 4, so 24, with the other
    // products zero.
    return static_cast<float>(s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0);
}

// An exact comparison, so a matrix that is off by a rounding error is not the identity.
bool Matrix4x4::isIdentity() const { return Equals(identity); }

Quaternion Matrix4x4::rotation() const {
    // Uses the third column as forward and the second as up. The first is not consulted, so a
    // mirrored x axis does not show in the result.
    return Quaternion::LookRotation(Vector3(m02, m12, m22), Vector3(m01, m11, m21));
}

Vector3 Matrix4x4::lossyScale() const {
    // A negative determinant tells that the axes are mirrored, but not which one, so the sign is
    // put on x. A scale of (1, -2, 1) is therefore reported as (-1, 2, 1).
    const float mirror = determinant() < 0.0f ? -1.0f : 1.0f;
    return {mirror * Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(),
            Vector3(m02, m12, m22).magnitude()};
}

// Applies the full matrix including the perspective divide. With a last row of (0, 0, 0, 1) the
// divisor is 1 and the result matches the cheaper MultiplyPoint3x4.
Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    const Vector3 affine = MultiplyPoint3x4(point);
    // There is no check for a zero divisor, which occurs for points the matrix sends to infinity.
    const float w = 1.0f / (m30 * point.x + m31 * point.y + m32 * point.z + m33);
    return affine * w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
    // The last row is ignored, so this suits affine matrices only.
    return MultiplyVector(point) + GetPosition();
}

// Leaves out the fourth column, so directions are rotated and scaled but not translated.
Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const {
    return {m00 * vector.x + m01 * vector.y + m02 * vector.z,
            m10 * vector.x + m11 * vector.y + m12 * vector.z,
            m20 * vector.x + m21 * vector.y + m22 * vector.z};
}

bool Matrix4x4::Equals(const Matrix4x4& other) const {
    for (const Element element : kElements) {
        // Counts NaN as equal to NaN, which plain == on the floats would not.
        if (!Mathf::SameValue(this->*element, other.*element)) return false;
    }
    return true;
}

// Scales first, then rotates, then translates. With no rotation, position (5, 0, 0) and scale 2,
// the point (1, 0, 0) ends at (7, 0, 0).
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale) {
    Matrix4x4 result;
    // Each of the first three columns is where a unit axis ends up: rotated, then stretched by its
    // own scale factor.
    result.SetColumn(0, Vector4(rotation * Vector3::right * scale.x));
    result.SetColumn(1, Vector4(rotation * Vector3::up * scale.y));
    result.SetColumn(2, Vector4(rotation * Vector3::forward * scale.z));
    // The 1 in the corner carries the w of a point through unchanged.
    result.SetColumn(3, Vector4(position.x, position.y, position.z, 1.0f));
    return result;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    return TRS(offset, Quaternion::identity, Vector3::one);
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    return TRS(Vector3::zero, rotation, Vector3::one);
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    return TRS(Vector3::zero, Quaternion::identity, scale);
}

// Transforms each column of rhs by lhs, so the product applies rhs first and lhs second; swapping
// the operands generally changes the result.
Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column) result.SetColumn(column, lhs * rhs.GetColumn(column));
    return result;
}

Vector4 operator*(const Matrix4x4& lhs, const Vector4& vector) {
    Vector4 result;
    // Each component is the dot product of one row with the vector, w included.
    for (int row = 0; row < 4; ++row) result[row] = Vector4::Dot(lhs.GetRow(row), vector);
    return result;
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int column = 0; column < 4; ++column) {
        // Relies on the vector comparison, which is tolerant, so matrices can be equal here and
        // still differ under Equals.
        if (a.GetColumn(column) != b.GetColumn(column)) return false;
    }
    return true;
}

}  // namespace engine

/*
 * Checks 4x4 transforms by comparing matrix results with the same work done directly on
 * quaternions and vectors. One table of transforms feeds both the composition test and the inverse
 * test, so a new row is tried in both. The remaining tests use small matrices to fix the order of
 * multiplication, the divide by w, the storage order and the bounds checks.
 */
#include "platform/engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/support/MathAssertions.h"

namespace engine {
namespace {

using testing_support::Near;
using testing_support::SameRotation;

struct TransformCase {
    const char* name;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// The early rows isolate one part each, so a failure points at that part; the last mixes all
// three. Scales must stay positive and non-zero, since a zero has no inverse and signs cannot be
// read back reliably from a matrix.
const TransformCase kTransforms[] = {
    {"identity", Vector3::zero, Quaternion::identity, Vector3::one},
    {"translation", {1, -2, 3}, Quaternion::identity, Vector3::one},
    {"rotation", Vector3::zero, Quaternion::Euler(30, 60, 90), Vector3::one},
    {"non-uniform scale", Vector3::zero, Quaternion::identity, {2, 3, 0.5f}},
    {"all three", {5, 6, -7}, Quaternion::Euler(-20, 145, 10), {0.25f, 4, 2}},
};

TEST(Matrix4x4Test, TrsAppliesScaleThenRotationThenTranslation) {
    const Vector3 point{1, 2, 3};
    for (const TransformCase& c : kTransforms) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, c.rotation, c.scale);
        const Vector3 expected = c.rotation * Vector3::Scale(point, c.scale) + c.position;
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(point), expected)) << c.name;
        EXPECT_TRUE(Near(m.MultiplyPoint(point), expected)) << c.name;
        // Directions ignore the translation, so the position is taken off the expected point.
        EXPECT_TRUE(Near(m.MultiplyVector(point), expected - c.position)) << c.name;
        EXPECT_TRUE(Near(m.GetPosition(), c.position)) << c.name;
        EXPECT_TRUE(Near(m.lossyScale(), c.scale)) << c.name;
        // A quaternion and its negation build the same matrix, so the sign cannot be recovered and
        // a plain comparison would be too strict.
        EXPECT_TRUE(SameRotation(m.rotation(), c.rotation)) << c.name;
    }
}

TEST(Matrix4x4Test, InverseUndoesTheTransform) {
    for (const TransformCase& c : kTransforms) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, c.rotation, c.scale);
        const Matrix4x4 inverse = m.inverse();
        EXPECT_TRUE(m * inverse == Matrix4x4::identity) << c.name;
        EXPECT_TRUE(inverse * m == Matrix4x4::identity) << c.name;
        EXPECT_TRUE(Near(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4({4, 5, 6})), {4, 5, 6}))
            << c.name;
        // For the last row the determinant is 0.25 * 4 * 2 = 2 and that of its inverse 0.5.
        EXPECT_NEAR(m.determinant() * inverse.determinant(), 1.0f, 1e-4f) << c.name;
    }
}

TEST(Matrix4x4Test, SingularMatrixInvertsToZero) {
    // A zero scale flattens y, which no inverse can restore.
    const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_FLOAT_EQ(flat.determinant(), 0.0f);
    EXPECT_TRUE(flat.inverse().Equals(Matrix4x4::zero));
}

TEST(Matrix4x4Test, ProductComposesRightFirst) {
    const Matrix4x4 move = Matrix4x4::Translate({10, 0, 0});
    const Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
    // Turning first takes forward to (1, 0, 0), and the move makes it (11, 0, 0). Below, the move
    // comes first, and (10, 0, 1) turns into (1, 0, -10).
    EXPECT_TRUE(Near((move * turn).MultiplyPoint3x4(Vector3::forward), {11, 0, 0}));
    EXPECT_TRUE(Near((turn * move).MultiplyPoint3x4(Vector3::forward), {1, 0, -10}));
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
    Matrix4x4 projective = Matrix4x4::identity;
    projective.m32 = 1.0f;  // w = z + 1
    projective.m33 = 1.0f;
    // Here w is 1 + 1 = 2, so each component is halved. The two calls below leave the result
    // undivided.
    EXPECT_TRUE(Near(projective.MultiplyPoint({2, 4, 1}), {1, 2, 0.5f}));
    EXPECT_TRUE(Near(projective.MultiplyPoint3x4({2, 4, 1}), {2, 4, 1}));
    EXPECT_TRUE(Near(Vector3(projective * Vector4(2, 4, 1, 1)), {2, 4, 1}));
}

TEST(Matrix4x4Test, ElementsRowsAndColumns) {
    Matrix4x4 m;
    for (int i = 0; i < 16; ++i) m[i] = static_cast<float>(i);
    EXPECT_FLOAT_EQ(m.m10, 1.0f);  // storage is column by column
    // The flat index is row + 4 * column, so row 1, column 2 is 1 + 8 = 9.
    EXPECT_FLOAT_EQ(m(1, 2), 9.0f);
    EXPECT_TRUE(m.GetColumn(3).Equals({12, 13, 14, 15}));
    EXPECT_TRUE(m.GetRow(3).Equals({3, 7, 11, 15}));
    EXPECT_TRUE(m.transpose().GetColumn(3).Equals(m.GetRow(3)));
    m.SetRow(0, {-1, -2, -3, -4});
    EXPECT_FLOAT_EQ(m.m03, -4.0f);
    EXPECT_THROW(m[16], std::out_of_range);
    EXPECT_THROW(m(0, 4), std::out_of_range);
    EXPECT_THROW(m.GetColumn(-1), std::out_of_range);
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
    EXPECT_FALSE(m.isIdentity());
}

}  // namespace
}  // namespace engine

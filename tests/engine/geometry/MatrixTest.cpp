// Vectors and matrices: the conventions entities rely on (row vectors, first row = forward).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/geometry/Matrix44.h"

namespace {

// Compares each component within 1e-5, for results that carry rounding from roots and sines.
void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(VectorTest, ConstantsAndNormalising) {
    EXPECT_EQ(Vec3::I, Vec3(1, 0, 0));
    EXPECT_EQ(Vec3::K, Vec3(0, 0, 1));
    EXPECT_EQ(Vec2::ID, Vec2(1, 1));
    Vec3 zero;
    // A zero vector has no direction: Normalize returns 0 and leaves it as it was, with no
    // division by zero.
    EXPECT_EQ(zero.Normalize(), 0.0f);
    EXPECT_EQ(zero, Vec3::ZERO);
    EXPECT_EQ(Vec3(3, 0, 4).Normalized(), Vec3(0.6f, 0, 0.8f));
    EXPECT_EQ(Vec3::I.Cross(Vec3::J), Vec3::K);
}

TEST(Matrix33Test, RotateToVectorTurnsIOntoTheDirection) {
    const Vec3 directions[] = {Vec3::I, -Vec3::I, Vec3::J, Vec3(1, 1, 0), Vec3(0, 0, 2), Vec3(-1, 2, 3)};
    for (const Vec3& w : directions) {
        SCOPED_TRACE(testing::Message() << w.x << " " << w.y << " " << w.z);
        const Matrix33 m = Matrix33::RotateToVector(w);
        ExpectNear(Vec3::I * m, w.Normalized());
        ExpectNear(m.row[0], w.Normalized());
        // A determinant of 1 together with the cross product below rules out a mirrored frame.
        EXPECT_NEAR(m.Determinant(), 1.0f, 1e-5f);
        ExpectNear(m.row[0].Cross(m.row[1]), m.row[2]);
    }
    EXPECT_EQ(Matrix33::RotateToVector(Vec3::ZERO), Matrix33::IDENTITY);
    ExpectNear(Vec3::I * Matrix33::RotationZ(static_cast<float>(M_PI / 2)), Vec3::J);
}

TEST(Matrix34Test, InverseUndoesThePlacement) {
    Matrix34 m(Matrix33::RotateToVector({1, 2, 0}), {10, -5, 2});
    const Vec3 p(3, 4, 5);
    ExpectNear(m.Inverse().Transform(m.Transform(p)), p);
    ExpectNear((m * m.Inverse()).Transform(p), p);
    // The flat index runs through the nine rotation values first, so the position starts at 9.
    EXPECT_EQ(m[9], 10.0f);
    EXPECT_EQ(m[0], m.rot.row[0].x);
    // A zero row makes the determinant 0, so no inverse exists and Invert must say so.
    Matrix34 singular(Matrix33({0, 0, 0}, Vec3::J, Vec3::K), {});
    EXPECT_FALSE(singular.Invert());
    EXPECT_EQ(Matrix34().rot, Matrix33::IDENTITY);
}

TEST(Matrix44Test, XformDividesByW) {
    Matrix44 m(Matrix34(Matrix33::IDENTITY, {1, 2, 3}));
    ExpectNear(m.Xform({1, 1, 1}), {2, 3, 4});
    Matrix44 perspective;
    perspective[2][3] = 1.0f;  // w = z
    perspective[3][3] = 0.0f;
    // Here w is the point's z of 2, so (2, 4, 2) is halved to (1, 2, 1).
    ExpectNear(perspective.Xform({2, 4, 2}), {1, 2, 1});
    EXPECT_EQ(Matrix44() * m, m);
}

}  // namespace

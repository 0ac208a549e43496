/*
 * Implements 4×4 arithmetic for row vectors: a point is multiplied from the left, so translation
 * sits in the last row and w comes from the last column.
 */
#include "engine/geometry/Matrix44.h"

const Matrix44 Matrix44::IDENTITY{};

Matrix44::Matrix44(const Matrix34& p) {
    for (int r = 0; r < 3; ++r) {
        m[r][0] = p.rot.row[r].x;
        m[r][1] = p.rot.row[r].y;
        m[r][2] = p.rot.row[r].z;
        m[r][3] = 0.0f;
    }
    m[3][0] = p.pos.x;
    m[3][1] = p.pos.y;
    m[3][2] = p.pos.z;
    // With the last column 0, 0, 0, 1, W gives 1 for finite points and Xform skips its division.
    m[3][3] = 1.0f;
}

Matrix44 Matrix44::operator*(const Matrix44& o) const {
    Matrix44 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += m[i][k] * o.m[k][j];
            r.m[i][j] = sum;
        }
    return r;
}

bool Matrix44::operator==(const Matrix44& o) const {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (m[i][j] != o.m[i][j]) return false;
    return true;
}

float Matrix44::W(const Vec3& p) const { return p.x * m[0][3] + p.y * m[1][3] + p.z * m[2][3] + m[3][3]; }

Vec3 Matrix44::Xform(const Vec3& p) const {
    Vec3 r{p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
           p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
           p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
    const float w = W(p);
    // A w of 0 cannot be divided by, so the point stays as multiplied. Otherwise (2, 4, 6) with w
    // = 2 becomes (1, 2, 3).
    if (w != 0.0f && w != 1.0f) r = r / w;
    return r;
}

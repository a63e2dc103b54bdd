// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <cmath>

// A direction or point in view space: x right, y down, z towards the viewer.
class CVector3
{
public:
    double x = 0;
    double y = 0;
    double z = 0;

    double Dot(const CVector3& o) const { return x * o.x + y * o.y + z * o.z; }
    CVector3 Normalized() const
    {
        const double n = std::sqrt(Dot(*this));
        return {x / n, y / n, z / n};
    }
    CVector3 operator+(const CVector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
};

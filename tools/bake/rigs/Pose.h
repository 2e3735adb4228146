#pragma once

#include "tools/bake/rigs/Skeleton.h"

namespace bake {

/// An affine map of the plane.
struct Matrix {
    Pair xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

    static Matrix of(const Placement& placement);

    Pair direction(Pair vector) const;
    Pair point(Pair position) const;
    Matrix inverse() const;
    /// `inner` first, then this.
    Matrix operator*(const Matrix& inner) const;
};

/// The placements of a skeleton's bones at one moment, with the geometry for finding them.
struct Pose {
    std::vector<Bone> bones; ///< `setup` holds each one's present placement

    Placement& operator[](std::size_t bone) { return bones[bone].setup; }

    /// From a bone's space to the skeleton's; no bone means the skeleton itself.
    Matrix toSkeleton(std::optional<std::size_t> bone) const;

    /// Turns a bone so that its x axis runs along a direction of the skeleton's space.
    void aim(std::size_t bone, Pair direction);

    /// Turns the two bones above `end` so that it lies on `target`, or as near as they reach. The
    /// joint sticks out to the left of the line to the target when `bend` is positive.
    void reach(std::size_t end, Pair target, double bend);
};

} // namespace bake

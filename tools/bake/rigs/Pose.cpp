/*
 * Converts placements into affine maps and finds the rotations that point a bone or bend a limb.
 * Targets come in the skeleton's space, are carried into the space of the turned bone's parent
 * through an inverse, and the answer is written back into the bones. Results thus depend on how
 * the ancestors stand at the time of the call.
 */
#include "tools/bake/rigs/Pose.h"

#include "tools/bake/rigs/Arithmetic.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

double angleOf(Pair vector) {
    return std::atan2(vector[1], vector[0]) / radiansPerDegree;
}

double lengthOf(Pair vector) {
    return std::hypot(vector[0], vector[1]);
}

/// Takes the short way round, as keys are interpolated as they are written.
void turnTo(Placement& placement, double degrees) {
    // From 350 to 10 the remainder of -340 is 20, so the rotation becomes 370 and not 10.
    placement.rotation += std::remainder(degrees - placement.rotation, 360.0);
}

/// The angle between two sides of a triangle; 0 or 180 when the sides cannot meet.
double angleBetween(double side, double otherSide, double opposite) {
    // The law of cosines: 3, 4 and 5 give a cosine of 0 and so 90 degrees. The lower bound avoids
    // dividing by zero for a side without length, and the clamp keeps `acos` defined for sides
    // that cannot meet.
    const double cosine = (side * side + otherSide * otherSide - opposite * opposite) /
                          std::max(2 * side * otherSide, 1e-9);
    return std::acos(std::clamp(cosine, -1.0, 1.0)) / radiansPerDegree;
}

} // namespace

Matrix Matrix::of(const Placement& placement) {
    const double cosine = std::cos(placement.rotation * radiansPerDegree);
    const double sine = std::sin(placement.rotation * radiansPerDegree);
    const auto [scaleX, scaleY] = placement.scale;
    // Scale acts first, then rotation, then the shift.
    return {
        {cosine * scaleX, sine * scaleX}, {-sine * scaleY, cosine * scaleY}, placement.position};
}

Pair Matrix::direction(Pair vector) const {
    const auto [x, y] = vector;
    return {xAxis[0] * x + yAxis[0] * y, xAxis[1] * x + yAxis[1] * y};
}

Pair Matrix::point(Pair position) const {
    const auto [x, y] = direction(position);
    return {x + origin[0], y + origin[1]};
}

Matrix Matrix::inverse() const {
    // The area must not be 0, which it is under a scale of 0; the divisions then give no finite
    // map.
    const double area = xAxis[0] * yAxis[1] - xAxis[1] * yAxis[0];
    Matrix result{{yAxis[1] / area, -xAxis[1] / area}, {-yAxis[0] / area, xAxis[0] / area}, {0, 0}};
    // The shift is undone after the axes, so it has to go through the inverted axes itself.
    result.origin = result.direction({-origin[0], -origin[1]});
    return result;
}

Matrix Matrix::operator*(const Matrix& inner) const {
    return {direction(inner.xAxis), direction(inner.yAxis), point(inner.origin)};
}

Matrix Pose::toSkeleton(std::optional<std::size_t> bone) const {
    return bone ? toSkeleton(bones[*bone].parent) * Matrix::of(bones[*bone].setup) : Matrix{};
}

void Pose::aim(std::size_t bone, Pair direction) {
    // A rotation is relative to the parent, so the direction is first brought into the parent's
    // space.
    turnTo((*this)[bone], angleOf(toSkeleton(bones[bone].parent).inverse().direction(direction)));
}

void Pose::reach(std::size_t end, Pair target, double bend) {
    // `end` needs a parent and a grandparent; `value` throws otherwise.
    const std::size_t lower = bones[end].parent.value();
    const std::size_t upper = bones[lower].parent.value();
    // A child's position in its parent is the limb that leads to it.
    const Pair upperLimb = (*this)[lower].position;
    const Pair lowerLimb = (*this)[end].position;

    const Pair goal = toSkeleton(bones[upper].parent).inverse().point(target);
    const Pair start = (*this)[upper].position;
    const Pair way{goal[0] - start[0], goal[1] - start[1]};

    const double side = bend < 0 ? -1 : 1;
    // `swing` is the angle at the upper bone between limb and way, `joint` the one between the
    // limbs. For limbs (3, 0) and (4, 0) and a way of (5, 0) they are about 53 and 90, so the
    // upper bone turns to 53 and the lower to -90. A target out of reach gives 0 and 180, a
    // straight limb.
    const double swing = angleBetween(lengthOf(upperLimb), lengthOf(way), lengthOf(lowerLimb));
    const double joint = angleBetween(lengthOf(upperLimb), lengthOf(lowerLimb), lengthOf(way));
    turnTo((*this)[upper], angleOf(way) + side * swing - angleOf(upperLimb));
    // Never wrapped: a joint that changes sides passes through the straight limb.
    (*this)[lower].rotation = side * (joint - 180) + angleOf(upperLimb) - angleOf(lowerLimb);
}

} // namespace bake

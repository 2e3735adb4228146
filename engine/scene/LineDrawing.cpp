/*
 * Stores each line as an upright box with a placement that turns it, worked out once when added,
 * and draws the boxes as quads in the order added.
 */
#include "engine/scene/LineDrawing.h"

#include "engine/render/DrawList.h"

#include <cmath>

namespace engine {

void LineDrawing::drawSegment(Vec2 from, Vec2 to, float radius, Color ink) {
    const Vec2 span = to - from;
    // Negated because `atan2` grows from the x axis towards the y axis, while `Affine::place`
    // turns clockwise. From (0, 0) to (3, 4) with radius 1, the box is 5 + 2 = 7 long and 2 high.
    const float clockwiseDegrees = -std::atan2(span.y, span.x) * degreesPerRadian;
    segments.push_back({Affine::place(from, clockwiseDegrees, {1, 1}),
                        {-radius, -radius, std::hypot(span.x, span.y) + 2 * radius, 2 * radius},
                        ink});
}

void LineDrawing::draw(DrawList& list, const Affine& toTarget) {
    for (const Segment& segment : segments)
        list.addQuad(nullptr, {}, segment.box, toTarget * segment.placement,
                     premultiply(segment.ink, getOpacity()));
}

} // namespace engine

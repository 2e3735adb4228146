#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Straight lines, in the node's own space.
class LineDrawing : public Node {
public:
    /// The line reaches `radius` to either side and beyond both ends.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color ink);

protected:
    void draw(DrawList& list, const Affine& toTarget) override;

private:
    struct Segment {
        Affine placement; ///< Lays the x axis along the line.
        Rect box;
        Color ink;
    };
    std::vector<Segment> segments;
};

} // namespace engine

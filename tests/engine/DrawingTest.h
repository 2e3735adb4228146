#pragma once

#include "engine/render/DrawList.h"
#include "tests/engine/EngineTest.h"

namespace engine {

/// A quad of the last frame, with its box in the game's coordinates.
struct DrawnQuad {
    Rect box;
    Premultiplied color;
    Vec2 textureCorner; ///< Of the picture's bottom-left corner.
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.02 && std::abs(arg.y - y) < 0.02;
}

MATCHER_P4(IsBox, x, y, width, height, "") {
    *result_listener << "sized " << arg.width << " by " << arg.height << ' ';
    return ExplainMatchResult(IsAt(x, y), arg, result_listener) &&
           std::abs(arg.width - width) < 0.02 && std::abs(arg.height - height) < 0.02;
}

/// The pictures of the skeletons in the tests, on "page.png". The gun is trimmed to the top right
/// quarter of its picture.
inline constexpr std::string_view figureAtlas = R"(page page.png
region 0 0 8 4 8 0 16 8 big gun
region 32 0 32 32 0 0 32 32 hat
)";

/// For tests that look at the quads drawn. Its assets start with "page.png", 64 pixels square.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() { writeImage("page.png", {64, 64}, {}); }

    std::vector<std::string> warnings() { return harness.log().takeWarnings(); }

    std::vector<DrawnQuad> draw() {
        harness.engine().draw();
        const auto fromTarget = DrawList::toTarget(harness.engine().visibleSize().height);
        const auto vertices = harness.engine().drawList().vertices();
        std::vector<DrawnQuad> quads;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Vec2 corner = fromTarget.apply(vertices[i].position);
            const Rect point{corner.x, corner.y, 0, 0};
            if (i % DrawList::verticesPerQuad == 0)
                quads.push_back({point, vertices[i].color, vertices[i].texturePosition});
            quads.back().box = quads.back().box.merged(point);
        }
        return quads;
    }
};

} // namespace engine

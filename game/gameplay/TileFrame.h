#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <vector>

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace quorrin {

/// A dark window with a coloured rim, laid from square tiles: the results panel and the store
/// window. The tiles belong to the node that they were added to.
struct TileFrame {
    static constexpr int rows = 8;

    /// The same for every frame, so that its place can be worked out before it is built.
    static engine::Size tileSize();

    /// `firstTile` is the centre of the top-left tile. It is cut to whole pixels, against seams.
    static TileFrame build(engine::Node& parent, int depth, engine::Vec2 firstTile, int columns,
                           engine::Color colour);

    void setColor(engine::Color colour) const;

    engine::Sprite* topLeftTile() const { return tiles.front(); }
    engine::Sprite* bottomRightTile() const { return tiles.back(); }

    engine::Size tile;
    engine::Rect bounds;
    std::vector<engine::Sprite*> tiles;    ///< Row by row from the top left.
    std::vector<engine::Sprite*> backings; ///< Behind the rim's tiles, and never tinted.
};

} // namespace quorrin

/*
 * Lays a window from a three by three pattern of pieces, whose middle row and column repeat to
 * fill the size. build measures one tile, works out the bounds, then places the tiles row by row
 * and hangs a backing behind those of the rim. Tile size depends only on the screen's height and
 * the corner picture, which is why tileSize can answer before any frame exists.
 */
#include "game/gameplay/TileFrame.h"

#include "engine/core/Engine.h"
#include "engine/scene/Sprite.h"
#include "game/app/Layout.h"

#include <array>
#include <cmath>

namespace quorrin {
namespace {

using namespace engine;

constexpr float tileHeight = 0.09f; ///< Of the screen's.

struct Pictures {
    const char* tile;
    const char* backing;
};

constexpr Pictures corner{"panel/corner.png", "panel/cornerWithBacking.png"};
constexpr Pictures edge{"panel/straight.png", "panel/straightWithBacking.png"};
// This is already the backing picture, so it needs none behind it.
constexpr Pictures interior{"panel/backing.png", nullptr};

struct Piece {
    Pictures pictures;
    float rotation;
    bool mirrored = false;
};

// clang-format off
constexpr std::array<std::array<Piece, 3>, 3> pieces{{
    {{{corner,   0},       {edge,     90}, {corner,  90}}},
    {{{edge,     0},       {interior,  0}, {edge,   180}}},
    {{{corner, 180, true}, {edge,    -90}, {corner, 180}}},
}};
// clang-format on

/// 0 for the first of `count`, 2 for the last and 1 for all between.
int third(int index, int count) {
    // With 8 rows, index 0 gives 0, 1 to 6 give 1, and 7 gives 2. When count is 1 the first wins,
    // so a single column gets the left rim only.
    if (index == 0)
        return 0;
    return index == count - 1 ? 2 : 1;
}

Sprite* makeFirstTile() {
    auto* sprite = create<Sprite>(corner.tile);
    scaleToHeight(*sprite, tileHeight * Engine::get().visibleSize().height);
    return sprite;
}

} // namespace

Size TileFrame::tileSize() {
    const Rect box = makeFirstTile()->getBoundingBox();
    return {box.width, box.height};
}

TileFrame TileFrame::build(Node& parent, int depth, Vec2 firstTile, int columns, Color colour) {
    const float scale = makeFirstTile()->getScaleX();
    const Vec2 origin{std::trunc(firstTile.x), std::trunc(firstTile.y)};

    TileFrame frame;
    frame.tile = tileSize();
    const auto [width, height] = frame.tile;
    // The origin is a tile's centre, so the left edge lies half a tile before it. With 8 rows the
    // bottom lies 7.5 tiles below: seven steps to the last centre, and half a tile more.
    frame.bounds = {origin.x - width / 2, origin.y - (rows - 0.5f) * height, columns * width,
                    rows * height};

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Piece& piece = pieces[third(row, rows)][third(column, columns)];
            Sprite* sprite = addSprite(parent, piece.pictures.tile,
                                       origin + Vec2{column * width, -row * height}, depth);
            // The flip is in the sign of X alone; of the nine pieces only the bottom-left corner
            // has it.
            sprite->setScaleXY({piece.mirrored ? -scale : scale, scale});
            sprite->setRotation(piece.rotation);
            // topLeftTile and bottomRightTile rely on this order, taking the first and the last.
            frame.tiles.push_back(sprite);
            if (const char* backing = piece.pictures.backing)
                frame.backings.push_back(
                    addSprite(*sprite, backing, sprite->getContentSize().centre(), -1));
        }
    }
    frame.setColor(colour);
    return frame;
}

void TileFrame::setColor(Color colour) const {
    for (Sprite* sprite : tiles)
        sprite->setColor(colour);
}

} // namespace quorrin

/*
 * Lays nodes out on a grid and draws the grid into one PNG. Each add fills the next cell, left to
 * right and then downwards, and advances the cell count; save derives the picture's size from that
 * count. Cells lie at negative y, since the rows run down from the grid's origin.
 */
#include "tools/sheets/ContactSheet.h"

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

#include <stdexcept>

namespace sheets {

using namespace engine;

namespace {

constexpr float gap = 2;
constexpr float captionSize = 13;
constexpr Color captionColor{120, 130, 150};
enum Depth { Backing, Subject, Caption };

} // namespace

ContactSheet::ContactSheet(Size cellSize, int columnCount, Color cellColor)
    : cell(cellSize), columns(columnCount), color(cellColor), grid(create<Node>()) {}

void ContactSheet::add(Node* node, std::string_view caption, Vec2 place) {
    const int row = cellCount / columns;
    // The lower-left corner of the cell, hence row + 1. With 7 columns of 240 by 320, the tenth
    // node (cellCount 9) is in row 1, column 2, at (480, -640).
    const Vec2 corner{static_cast<float>(cellCount % columns) * cell.width,
                      -static_cast<float>(row + 1) * cell.height};
    ++cellCount;

    auto* backing = create<ColorLayer>(color, opaque);
    backing->setContentSize({cell.width - gap, cell.height - gap});
    backing->setPosition(corner);
    grid->addChild(backing, Backing);

    node->setPosition(corner + Vec2{place.x * cell.width, place.y * cell.height});
    grid->addChild(node, Subject);

    auto* label = create<Label>(loadTrueTypeFont("fonts/font2.otf", captionSize), caption);
    label->setColor(captionColor);
    label->setAnchorPoint({1, 0});
    label->setPosition(corner + Vec2{cell.width - 2 * gap, 0});
    grid->addChild(label, Caption);
}

void ContactSheet::save(const std::string& path) {
    // Rounds up, so a part-filled row counts: 10 cells in 7 columns give 16 / 7 = 2 rows.
    const int rows = (cellCount + columns - 1) / columns;
    const PixelSize size{columns * static_cast<int>(cell.width),
                         rows * static_cast<int>(cell.height)};
    DrawList list;
    grid->visit(list, DrawList::toTarget(0));
    if (!writePng(Engine::get().renderer().drawImage(list, size), path))
        throw std::runtime_error("cannot write " + path);
}

} // namespace sheets

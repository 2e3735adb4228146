#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace sheets {

constexpr engine::Color paper{240, 244, 250};

/// A grid of captioned cells, drawn through the engine into one PNG file.
/// Fill and save it within one frame: its nodes are in no scene, and last no longer.
class ContactSheet {
public:
    ContactSheet(engine::Size cellSize, int columnCount, engine::Color cellColor = paper);

    /// Puts a node in the next cell; `place` is its position, in fractions of the cell.
    void add(engine::Node* node, std::string_view caption, engine::Vec2 place = {0.5f, 0.5f});

    /// Throws `std::runtime_error` when the file cannot be written.
    void save(const std::string& path);

private:
    engine::Size cell;
    int columns;
    engine::Color color;
    int cellCount = 0;
    engine::Node* grid; ///< Its origin is the sheet's top-left corner.
};

} // namespace sheets

#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The arithmetic that every screen repeats.
namespace quorrin {

// The size as laid out, in the parent's space
float widthOf(const engine::Node& node);
float heightOf(const engine::Node& node);

// Uniform scaling, from the content's size or, for a skeleton, from its present pose. A node
// without a size stays as it is.
void scaleToWidth(engine::Node& node, float width);
void scaleToHeight(engine::Node& node, float height);
/// Scales to `width` if it is wider.
void capWidth(engine::Node& node, float width);
/// Shrinks by `shrinkStep` at a time until it is no wider.
void shrinkToFit(engine::Node& node, float width);
inline constexpr float shrinkStep = 0.9f;
void scaleBy(engine::Node& node, float factor);

void shift(engine::Node& node, engine::Vec2 offset);
// The letter's place on the screen becomes the node's position.
void placeOverLetter(engine::Node& node, const engine::Label& label, int index);
void placeOverLastLetter(engine::Node& node, const engine::Label& label);

/// Adds a sprite of that frame or image.
engine::Sprite* addSprite(engine::Node& parent, std::string_view picture, engine::Vec2 position,
                          int depth = 0);
/// The last step of an effect that has played out.
void removeNode(engine::Node& node);

/// Makes the node transparent now, and opaque over `seconds` once `delay` has passed.
void fadeInAfter(engine::Node& node, float delay, float seconds);

} // namespace quorrin

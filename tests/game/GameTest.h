#pragma once

#include "tests/support/GameHarness.h"

#include <gmock/gmock.h>

namespace quorrin {

/// A game that fails its test if it ends with a warning in its log or has missed a translation.
class TestGame : public GameHarness {
public:
    using GameHarness::GameHarness;
    ~TestGame() override { EXPECT_THAT(takeProblems(), testing::IsEmpty()); }
};

/// The node's bounding box, in the screen's coordinates.
inline engine::Rect onScreen(const engine::Node& node) {
    return node.getParent()->toWorld().apply(node.getBoundingBox());
}

/// For tests that begin with the game just launched. Only one game can exist at a time, so a test
/// that needs other options derives a fixture, or makes its own `TestGame`.
class GameTest : public testing::Test {
protected:
    explicit GameTest(const GameOptions& options = {}) : game(options) {}

    GameApp& app() { return game.app(); }
    std::string text(std::string_view key) { return game.host.text(key); }

    TestGame game;
};

} // namespace quorrin

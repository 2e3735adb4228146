#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace engine {
class Sprite;
}

namespace quorrin {

/// The row of three housings under the score line, which the round's misses fill from the left.
class MissDisplay : public engine::Node {
public:
    static constexpr int allowedMisses = 3;

    bool init() override;

    void show(bool shown);
    void setY(float y);
    void addMiss();

    int missCount = 0; ///< Can pass `allowedMisses`, when the last shot misses twice.
    std::array<engine::Sprite*, allowedMisses> housings{};

private:
    static void fillMiss(engine::Sprite& housing);
};

} // namespace quorrin

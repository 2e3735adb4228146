#pragma once

#include "tests/support/GameHarness.h"

#include <functional>
#include <string>
#include <vector>

namespace tour {

/// One stop's visit to a newly launched game, at one size and in one language.
struct Visit {
    quorrin::GameHarness& game;
    std::string folder;

    /// Saves the screen as it stands, as `name`.png.
    void shoot(std::string_view name) const;
};

struct Stop {
    std::string name;
    std::function<void(const Visit&)> play;
};

using Stops = std::vector<Stop>;

// Each area of the game has a file of stops.
void addMenuStops(Stops& stops);
void addPopupStops(Stops& stops);
void addRoundStops(Stops& stops);
void addMatchStops(Stops& stops);

} // namespace tour

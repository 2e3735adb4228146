#pragma once

#include "tools/soak/Stage.h"

#include <functional>
#include <map>

namespace soak {

/// What the host has yet to tell the game.
class Errands {
public:
    explicit Errands(const Stage& shared) : stage(shared) {}

    /// Due after a random wait of at most `seconds`, so errands overtake one another. Some are run
    /// on the spot, inside the game's own call.
    void add(double seconds, std::string name, std::function<void()> work);
    /// The same, but never before `earliest` seconds have passed.
    void addAfter(double earliest, double seconds, std::string name, std::function<void()> work);

    /// Call once before each frame, in the background too.
    void runDue();
    void clear() { waiting.clear(); }

private:
    struct Errand {
        std::string name;
        std::function<void()> work;
    };

    void run(const Errand& errand) const;

    Stage stage;
    int now = 0;
    std::multimap<int, Errand> waiting; ///< By the frame at which they are due.
};

} // namespace soak

#pragma once

#include "tools/soak/Stage.h"

namespace soak {

/// Looks the game over, and throws `std::runtime_error` at the first thing that is wrong.
class Inspector {
public:
    /// `profile` is the save that the game was launched with.
    Inspector(const Stage& shared, const quorrin::SaveValues& profile);

    /// After each frame: the log, the coins and the owned items.
    void checkFrame();
    /// That a process killed now would leave the coins and the items behind.
    void checkSaveOnDisk();

    /// The game is about to be launched again with these values written into its save.
    void expectEdits(const quorrin::SaveValues& edits);

private:
    void checkLog();
    void checkCoins(const engine::KeyValueStore& store, std::string_view storeName) const;
    void checkCoinsOnShow();
    void checkItems(const engine::KeyValueStore& store, std::string_view storeName);

    struct OwnedField {
        std::string key;
        int bits = 0;
    };

    Stage stage;
    std::vector<OwnedField> owned;
    int coinsLastShownRight = 0; ///< The frame.
};

} // namespace soak

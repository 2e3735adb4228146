#pragma once

namespace quorrin {

/// Fills the application's roster of display names for the battle royale.
class OptionsPopulator {
public:
    /// Does nothing when the roster is already filled.
    void populateOptions();
};

} // namespace quorrin

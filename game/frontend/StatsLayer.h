/*
 * A page that fills itself once in initWithParent, so counters that change while it is open show
 * on the next visit.
 */
#pragma once

#include "game/frontend/CustomiseBaseLayer.h"

namespace quorrin {

/// The player's lifetime counters.
class StatsLayer : public CustomiseBaseLayer {
public:
    explicit StatsLayer(FrontEndScene& parent)
        : CustomiseBaseLayer(parent, FrontEndStates::Stats) {}

protected:
    void initWithParent() override;

private:
    void addRow(std::string_view nameKey, int value, float y);
};

} // namespace quorrin

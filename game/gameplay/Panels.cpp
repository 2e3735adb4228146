/*
 * Names panels and pairs of panels by letter, with the lower panel first.
 */
#include "game/gameplay/Panels.h"

#include <algorithm>

namespace quorrin {

std::string panelLetter(int panel) {
    return isPanel(panel) ? std::string(1, static_cast<char>('A' + panel)) : std::string();
}

LanePair LanePair::of(int first, int second) {
    if (second == noPanel)
        return {first, first};
    // Taps on 4 and 1 give low 1 and high 4, named "BE".
    return {std::min(first, second), std::max(first, second)};
}

std::string LanePair::name() const {
    return isSingle() ? panelLetter(low) : panelLetter(low) + panelLetter(high);
}

} // namespace quorrin

#pragma once

#include <string>

namespace quorrin {

/// The six tap panels, numbered down the left side and then down the right:
///
///     0 A    3 D
///     1 B    4 E
///     2 C    5 F
///
/// Their letters name the player's animations and the particle files that are turned towards a
/// panel.
constexpr int panelCount = 6;
constexpr int panelsPerSide = 3;
constexpr int noPanel = -1;
constexpr int middleLeftPanel = 1;
constexpr int middleRightPanel = 4;

enum class PanelRow { Top, Side, Bottom };

constexpr bool isPanel(int panel) {
    return panel >= 0 && panel < panelCount;
}
constexpr bool isLeftPanel(int panel) {
    return panel < panelsPerSide;
}
constexpr PanelRow rowOf(int panel) {
    return static_cast<PanelRow>(panel % panelsPerSide);
}
constexpr std::size_t rowIndex(int panel) {
    return static_cast<std::size_t>(rowOf(panel));
}

/// A value for each `PanelRow`. The rows are named where a table gives them, as in
/// `{.top = 0.27f, .side = 0.35f, .bottom = 0.35f}`, and the build refuses them out of order.
template <typename Value>
struct ByRow {
    Value top;
    Value side;
    Value bottom;

    constexpr const Value& operator[](PanelRow row) const {
        switch (row) {
        case PanelRow::Top:
            return top;
        case PanelRow::Side:
            return side;
        case PanelRow::Bottom:
            break;
        }
        return bottom;
    }
    /// The value of the panel's row.
    constexpr const Value& of(int panel) const { return (*this)[rowOf(panel)]; }
};

/// "A" to "F"; empty for a number that is no panel.
std::string panelLetter(int panel);

/// A shot at one panel or at two at once: one of the 21 pairs "A", "AB", ... "EF", "F".
struct LanePair {
    int low = 0;
    int high = 0;

    /// `second` may be `noPanel`; the order of the two taps does not matter.
    static LanePair of(int first, int second);

    bool isSingle() const { return low == high; }
    std::string name() const;
};

} // namespace quorrin

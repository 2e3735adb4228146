#pragma once

#include "engine/scene/Layer.h"

#include <string_view>

namespace engine {
class Sprite;
}

namespace quorrin {

class DoubleLabel2;
class PopupButton;

/// The five days of the daily streak, ticked up to today. It takes every touch until its button
/// asks the application to close it.
class StreakPanel : public engine::ColorLayer {
public:
    static constexpr int days = 5;
    static constexpr int coinsOn(int day) { return 25 + 25 * day; }

    /// With `stampsToday`, the last tick is stamped in after a moment.
    StreakPanel(int claimedDay, bool lastDayIsGun, bool stampsToday);
    StreakPanel(const StreakPanel&) = delete;
    StreakPanel& operator=(const StreakPanel&) = delete;
    /// It can go with its scene before it is closed, and still pays what its claim promised.
    ~StreakPanel() override;
    bool init() override;

    PopupButton* closeButton = nullptr;
    bool closed = false; ///< By the application, which then pays what follows.

private:
    /// One day's row, in the panel's space.
    struct Box {
        int day;
        engine::Rect casing;
        bool isLast;
        bool isGun;
        bool isStamped;
    };

    engine::Vec2 onPanel(float acrossWidth, float upHeight) const;
    DoubleLabel2* addText(std::string_view sample, float height, int textDepth);
    void addHeadings();
    void addBox(int day);
    void addTick(const Box& box);
    void addDayLabel(const Box& box);
    void addReward(const Box& box);
    void showCoins(const Box& box, DoubleLabel2& amount);
    void addCloseButton();
    bool touchBegan(engine::Vec2 location);

    int today;
    bool gunOnLastDay;
    bool animate;
    bool closing = false;
    engine::Sprite* panel = nullptr;
    engine::Size size; ///< The panel's, in its own space.
};

} // namespace quorrin

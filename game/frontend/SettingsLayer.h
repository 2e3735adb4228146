#pragma once

#include "game/frontend/CustomiseBaseLayer.h"

namespace quorrin {

/// The three switches, and the ways to the statistics, the credits and the games service's screens.
class SettingsLayer : public CustomiseBaseLayer {
public:
    /// The buttons' tags. A switch is two buttons on one spot, each named after what it shows.
    enum class Button {
        SfxOn,
        SfxOff,
        MusicOn,
        MusicOff,
        Stats,
        Leaderboards,
        Achievements,
        Credits = 8,
        AlertsOn,
        AlertsOff,
    };

    explicit SettingsLayer(FrontEndScene& parent)
        : CustomiseBaseLayer(parent, FrontEndStates::Settings) {}

    /// Shows the alerts switch as it stands. A new player is not offered it yet.
    void checkAlertsSettings();
    /// Keeps the caption clear of its neighbours.
    DoubleLabel* addButtonLabel(std::string_view text, const engine::Node& under, float height,
                                float drop, Palette colours, engine::Opacity labelOpacity) override;

    /// Acts once the button's shot has been seen. Until then the other buttons are deaf.
    void buttonPressed(Button pressed);
    void buttonAction(float);

protected:
    void initWithParent() override;

private:
    bool touchBegan(Button which, ShootButton& touched, engine::Vec2 location);
    void showSwitch(Button on, Button off, bool isOn);
    // Shooting the button that says "off" switches on.
    void saveSwitch(std::string_view key, Button on, Button off);
    void switchSounds(Button shot);

    using SwitchButton = ShootButton* SettingsLayer::*;
    /// The member that holds a switch's button; null for the other buttons, which are only
    /// children of the page, under their tags.
    static SwitchButton switchButton(Button which);
    /// One of the six buttons of the switches.
    ShootButton& switchButtonOf(Button which) const;

    Button pressedTag = Button::SfxOn;
    bool acceptingTouches = true;
    ShootButton* musicOnButton = nullptr;
    ShootButton* musicOffButton = nullptr;
    ShootButton* sfxOnButton = nullptr;
    ShootButton* sfxOffButton = nullptr;
    ShootButton* alertsOnButton = nullptr;
    ShootButton* alertsOffButton = nullptr;
};

} // namespace quorrin

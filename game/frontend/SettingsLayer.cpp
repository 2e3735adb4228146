/*
 * Builds the settings page from a table of buttons and turns their taps into saved settings, page
 * changes or the games service's screens. touchBegan accepts a tap and shoots the button,
 * buttonPressed notes it in pressedTag, and buttonAction acts on it once the shot's time is over.
 * acceptingTouches is false in between, so pressedTag cannot be overwritten. Sound effects are the
 * exception: touchBegan saves and applies them at once, and buttonAction merely swaps the buttons.
 */
#include "game/frontend/SettingsLayer.h"

#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/GameCenterVantrel.h"
#include "game/frontend/ButtonRing.h"
#include "game/frontend/FrontEndScene.h"

namespace quorrin {

using namespace engine;
using enum SettingsLayer::Button;
using enum ButtonRing::Spot;

namespace {

constexpr int roundsBeforeAlerts = 4;

struct Entry {
    SettingsLayer::Button tag;
    MenuPage::ButtonLook look;
    ButtonRing::Spot spot;
    const char* captionKey;
    const char* googleAnimation = nullptr; ///< Where that edition has a symbol of its own.
};

constexpr Color orange = Colour::buttonOrange;

// clang-format off
constexpr auto entries = std::to_array<Entry>({
    {MusicOff,     {"musicOffButton.json",     "musicOff",     Colour::red}, Top,        "MUSIC"},
    {MusicOn,      {"musicOnButton.json",      "musicOn",      orange},      Top,        "MUSIC"},
    {AlertsOn,     {"alertsOnButton.json",     "alertsOn",     orange},      Centre,     "ALERTS"},
    {AlertsOff,    {"alertsOffButton.json",    "alertsOff",    orange},      Centre,     "ALERTS"},
    {Achievements, {"achievementsButton.json", "achievements", orange},      Bottom,     "ACHIEVEMENTS", "achievementsAndroid"},
    {SfxOff,       {"sfxOffButton.json",       "sfxOff",       Colour::red}, UpperLeft,  "SFX"},
    {SfxOn,        {"sfxOnButton.json",        "sfxOn",        orange},      UpperLeft,  "SFX"},
    {Stats,        {"statsButton.json",        "stats",        orange},      UpperRight, "STATS"},
    {Leaderboards, {"leaderboardsButton.json", "leaderboards", orange},      LowerLeft,  "RANKS",        "leaderboardsAndroid"},
    {Credits,      {"creditsButton.json",      "credits",      orange},      LowerRight, "CREDITS"},
});
// clang-format on

} // namespace

void SettingsLayer::initWithParent() {
    CustomiseBaseLayer::initWithParent();
    CrossPlat::checkNotificationsPermissions();
    CrossPlat::setAnalyticsScreen("Settings");

    ButtonRing ring(*this);
    std::vector<std::pair<const Entry*, ShootButton*>> made;
    for (const Entry& entry : entries) {
        ButtonLook look = entry.look;
        if (entry.googleAnimation && CrossPlat::isGoogle())
            look.animation = entry.googleAnimation;
        ShootButton* added = ring.addButton(look, entry.tag, entry.spot);
        // The listener has its own copy of the tag. linkToTaggedState would not do here: these
        // tags are not states, as Button::Stats is 4 and state 4 is StoreHome.
        added->addTouchListener([this, which = entry.tag, added](Vec2 location) {
            return touchBegan(which, *added, location);
        });
        made.emplace_back(&entry, added);
        if (const SwitchButton member = switchButton(entry.tag))
            this->*member = added;
    }
    // All six members must be filled by now, as showSwitch dereferences them.
    showSwitch(MusicOn, MusicOff, gameApp.store.getBool(SaveKey::music));
    showSwitch(SfxOn, SfxOff, gameApp.store.getBool(SaveKey::sfx));
    checkAlertsSettings();

    // At most one button of a switch is visible, so the two share their caption.
    for (const auto& [entry, added] : made) {
        if (added->isVisible())
            ring.addCaption(*added, entry->captionKey, settingsColours);
    }

    useSettingsLook("SETTINGS", "settings");
    leadBackTo(FrontEndStates::Title);
    parentScene.loadSavedOutfit();
}

// Gives the member itself rather than its value, so that initWithParent can write through it and
// switchButtonOf can read through it.
SettingsLayer::SwitchButton SettingsLayer::switchButton(Button which) {
    switch (which) {
    case MusicOn:
        return &SettingsLayer::musicOnButton;
    case MusicOff:
        return &SettingsLayer::musicOffButton;
    case SfxOn:
        return &SettingsLayer::sfxOnButton;
    case SfxOff:
        return &SettingsLayer::sfxOffButton;
    case AlertsOn:
        return &SettingsLayer::alertsOnButton;
    case AlertsOff:
        return &SettingsLayer::alertsOffButton;
    default:
        return nullptr;
    }
}

// Only for the six switch tags, and only once initWithParent has made the buttons: any other tag
// gives a null member pointer, which is dereferenced unchecked.
ShootButton& SettingsLayer::switchButtonOf(Button which) const {
    const SwitchButton member = switchButton(which);
    return *(this->*member);
}

DoubleLabel* SettingsLayer::addButtonLabel(std::string_view text, const Node& under, float height,
                                           float drop, Palette colours, Opacity labelOpacity) {
    DoubleLabel* label =
        CustomiseBaseLayer::addButtonLabel(text, under, height, drop, colours, labelOpacity);
    // A caption for a button 100 wide may be up to 150 wide.
    capWidth(*label, 1.5f * widthOf(under));
    return label;
}

// The switches

void SettingsLayer::showSwitch(Button on, Button off, bool isOn) {
    switchButtonOf(on).setVisible(isOn);
    switchButtonOf(off).setVisible(!isOn);
}

void SettingsLayer::checkAlertsSettings() {
    const bool wanted = gameApp.store.getBool(SaveKey::alerts);
    // On is shown only if the player wants alerts and notificationsPermitted is set; wanted but
    // not permitted shows Off.
    showSwitch(AlertsOn, AlertsOff, wanted && gameApp.notificationsPermitted);
    // With alerts unwanted, a player with 3 rounds sees neither button, and one with 4 sees Off.
    if (!wanted && gameApp.getLifetimeCombinedRounds() < roundsBeforeAlerts)
        switchButtonOf(AlertsOff).setVisible(false);
}

void SettingsLayer::saveSwitch(std::string_view key, Button on, Button off) {
    // Goes by pressedTag, so buttonPressed must have run. Shooting MusicOff gives true, which is
    // saved and brings up MusicOn.
    const bool isOn = pressedTag == off;
    gameApp.store.setBool(key, isOn);
    gameApp.store.flush();
    showSwitch(on, off, isOn);
}

void SettingsLayer::switchSounds(Button shot) {
    const bool on = shot == SfxOff;
    gameApp.sfxVolume = on ? 1 : 0;
    // Saved with the volume, as the page may go before its switch has turned.
    gameApp.store.setBool(SaveKey::sfx, on);
    gameApp.store.flush();
}

// Taps

bool SettingsLayer::touchBegan(Button which, ShootButton& touched, Vec2 location) {
    // Comes before switchSounds: a tap during another shot's wait would otherwise change the sound
    // while buttonPressed refused to turn the switch.
    if (!touched.isVisible() || !acceptingTouches || !touched.pointCircleCollision(location))
        return false;
    // Already now, so that the shot itself is heard, or not, as the player wants it.
    if (which == SfxOn || which == SfxOff)
        switchSounds(which);
    touched.shot(location);
    buttonPressed(which);
    return true;
}

void SettingsLayer::buttonPressed(Button pressed) {
    // Tested again here because this method is public and can be called without touchBegan.
    if (!acceptingTouches)
        return;
    acceptingTouches = false;
    pressedTag = pressed;
    scheduleOnce(&SettingsLayer::buttonAction, ShootButton::shotSeconds);
}

void SettingsLayer::buttonAction(float) {
    switch (pressedTag) {
    case SfxOn:
    case SfxOff:
        // The setting was already saved by switchSounds, so only the buttons are left to swap.
        showSwitch(SfxOn, SfxOff, pressedTag == SfxOff);
        break;
    case MusicOn:
        saveSwitch(SaveKey::music, MusicOn, MusicOff);
        gameApp.turnBGMOff();
        break;
    case MusicOff:
        saveSwitch(SaveKey::music, MusicOn, MusicOff);
        gameApp.turnBGMOn();
        break;
    case AlertsOn:
    case AlertsOff:
        saveSwitch(SaveKey::alerts, AlertsOn, AlertsOff);
        break;
    case Stats:
        // Needs its full name, as a bare Stats is the button's tag here. The menu then waits for
        // its own shotSeconds before changing the page.
        askFor(FrontEndStates::Stats);
        break;
    case Credits:
        askFor(FrontEndStates::Credits);
        break;
    case Leaderboards:
        gameApp.gameCenter->showScores();
        break;
    case Achievements:
        gameApp.gameCenter->showAchievements();
        break;
    }
    acceptingTouches = true;
}

} // namespace quorrin

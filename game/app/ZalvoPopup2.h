#pragma once

#include "engine/scene/Layer.h"
#include "game/app/PopupButton.h"

#include <functional>
#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace quorrin {

/// The one modal popup: a window over a dimmed screen, with a title, a body, an optional item and
/// up to two buttons. Each button runs its callback, if it has one, and closes the popup. Made by
/// `queuePopup`.
class ZalvoPopup2 : public engine::ColorLayer {
public:
    using Callback = std::function<void()>;

    /// What a button does, by its tag. Each layout tags its buttons.
    enum class ButtonTag { Closes = 0, RunsFirst = 1, RunsSecond = 2 };

    enum class ButtonConfig {
        Notice,        ///< One button. With an item, the body becomes a small caption.
        YesNo,         ///< Two buttons.
        CarryOn,       ///< As `Notice`, but the back key too runs the callback.
        Waiting,       ///< An hourglass. Only its owner can remove it.
        TwoChoices,    ///< Two buttons.
        Buttonless,    ///< Closed by the back key, or by its owner.
        IconNotice,    ///< One button, and a small icon beside it.
        IconChoices,   ///< Two buttons, and a small icon between them.
        SignIn,        ///< As `YesNo`.
        MatchWarning,  ///< As `YesNo`.
        Share,         ///< A button for each of the two social networks.
        Reward,        ///< One button.
        RewardOffer,   ///< As `IconChoices`.
        RewardDoubled, ///< As `IconNotice`.
        VideoOffer,    ///< A video button and a large icon. Any way out resumes the engine.
    };

    ZalvoPopup2();
    bool init() override;

    /// Lays the popup out, once, and makes it visible. With `showItem` the item's picture and text
    /// take the body's place. With `wrap` a bitmap-font body is broken into lines anew; otherwise
    /// it only shrinks to fit.
    void showPopup(ButtonConfig config, std::string_view title, std::string body, bool showItem,
                   std::string_view itemFrame, std::string_view itemText, bool wrap);
    /// Without an item, and wrapped.
    void showPopup(ButtonConfig config, std::string_view title, std::string body) {
        showPopup(config, title, std::move(body), false, {}, {}, true);
    }

    void setCallback(Callback callback) { firstCallback = std::move(callback); }
    /// Gives the first button the first callback, in a layout where it only closes the popup.
    void retagSingleButton();
    void setCallback2(Callback callback) { secondCallback = std::move(callback); }
    /// Gives the popup the sound of an item that has been won.
    void setItemWindowAchievementMode() { soundName = "itemPopup"; }
    bool hasSound() const { return !soundName.empty(); }

    // Changes to a popup that has been laid out
    /// A larger popup with a picture that has no casing: the promotion of another game.
    void setNewGamePopup();
    /// A larger popup that shows `picture` in its middle.
    void sharePopupWithSprite(engine::Sprite* picture);
    void setItemWindowVisible(bool shown);
    void setItemWindowSprite(std::string_view frame);

    // Closing. The callback runs in the next step, and the popup goes when a button has dipped.
    // A popup closes only once.
    void closePopup();
    void closePopupWithCallback();
    void closePopupWithCallback2();
    /// What the back key does to most layouts.
    void defaultClose() { closePopup(); }
    bool isClosing() const { return closing; }

    ButtonConfig buttonConfig = ButtonConfig::Notice;
    std::string soundName; ///< Played when the queue first shows the popup; empty for none.
    bool soundPlayed = false;
    bool isRewardBarPopup = false; ///< The kill-reward bar waits for this popup.

    PopupButton* yesButton = nullptr; ///< The first, on the right.
    PopupButton* noButton = nullptr;  ///< The second, on the left.
    engine::Label* titleLabel = nullptr;
    engine::Label* bodyLabel = nullptr;
    engine::Sprite* itemIcon = nullptr;

private:
    engine::Vec2 onWindow(float acrossWidth, float upHeight) const;
    engine::Label* addLabel(float height, float trueTypeFactor, engine::Vec2 anchorAt,
                            engine::Vec2 place);
    PopupButton* addButton(const PopupButton::Look& look);
    void addButtons();
    void addItemWindow();

    void showItemWindow(std::string_view frame, std::string_view text);
    void showButtons(const PopupButton::Look* first, const PopupButton::Look* second);
    void replaceButton(PopupButton*& button, const PopupButton::Look& look);
    void addCaption(std::string_view text);
    void showFittedIcon(std::string_view frame);
    void showLargeIcon(std::string_view frame);
    void addHourglass();
    void wrapBody(float width, int maxBodyLines);

    bool popupTouchHandler(engine::Vec2 location);
    void close(Callback callback);
    void destroy(float);

    engine::Rect window;
    engine::Sprite* iconCasing = nullptr;
    /// What a close dips: the first button, until a touch has been tested against them.
    PopupButton* pressedButton = nullptr;
    Callback firstCallback;
    Callback secondCallback;
    bool closing = false;
};

using ButtonConfig = ZalvoPopup2::ButtonConfig;

/// Gives a game or front-end layer the node that holds its queue of popups.
engine::Node* addPopupHolder(engine::Node& layer);

/// All that a popup says and does; `ZalvoPopup2` explains the fields.
struct PopupRequest {
    ButtonConfig layout = ButtonConfig::Notice;
    std::string title{};
    std::string body{};
    bool showItem = false;
    std::string itemFrame{};
    std::string itemText{};
    bool wrap = true;
    std::string sound{};
    bool awardsItem = false; ///< Has a sound of its own.
    ZalvoPopup2::Callback onFirst{};
    ZalvoPopup2::Callback onSecond{};
    bool isRewardBarPopup = false;
};

/// Builds a popup and queues it in the running scene. Where there is no queue, the popup is never
/// shown and lasts only to the end of the frame.
///
///     queuePopup({.layout = ButtonConfig::YesNo, .title = localised("..."), .onFirst = ...});
ZalvoPopup2* queuePopup(PopupRequest request);

} // namespace quorrin

#pragma once

#include "game/frontend/MenuPage.h"

#include <string_view>

namespace quorrin {

class DoubleLabel;
class FrontEndScene;

/// A page of three buttons in a row under the logo: the main one on the right, a small one on the
/// left, and one between them.
class ButtonRowLayer : public MenuPage {
public:
    ShootButton* mainButton = nullptr;
    ShootButton* leftButton = nullptr;
    ShootButton* middleButton = nullptr;

protected:
    enum class CaptionPlace { Below, Above };

    using MenuPage::MenuPage;

    /// Reports the screen, brings the logo and the strips back, and starts the title music.
    void openPage(std::string_view analyticsName);

    // The buttons, to be added in this order
    /// The row is laid out for a main button that looks like `model`.
    void addMainButton(const ButtonLook& look, FrontEndStates state, const ButtonLook& model);
    void addLeftButton(const ButtonLook& look, FrontEndStates state);
    void addMiddleButton(const ButtonLook& look, FrontEndStates state, float relativeScale);

    /// Replaces the words in the button's skeleton by a label, laid out for a button of that size.
    DoubleLabel* addCaption(ShootButton& button, std::string_view text, engine::Color outline,
                            CaptionPlace place, engine::Size size, float textScale);
    /// The scale of a caption on a button of that size.
    static float captionScale(engine::Size size);
    void addBattleRoyaleCaptions(float textScale);

    engine::Size mainSize;

private:
    ShootButton* addButton(const ButtonLook& look, FrontEndStates state, float buttonScale);

    engine::Rect logoBox;
};

/// The page on which the game opens: play, settings and the store.
class TitleLayer : public ButtonRowLayer {
public:
    TitleLayer() : ButtonRowLayer(FrontEndStates::Title) {}
    bool init() override;
    /// Asks the host whether to quit.
    void goBack() override;
};

/// The choice between playing alone and against others.
class ModeLayer : public ButtonRowLayer {
public:
    ModeLayer() : ButtonRowLayer(FrontEndStates::Mode) {}
    bool init() override;
    void goBack() override { askFor(FrontEndStates::Title); }
};

/// The choice between the online shoot-out and the battle royale.
class MultiTypesLayer : public ButtonRowLayer {
public:
    explicit MultiTypesLayer(FrontEndScene& menu)
        : ButtonRowLayer(FrontEndStates::MatchTypes), menu(menu) {}
    bool init() override;
    void goBack() override { askFor(FrontEndStates::Mode); }

private:
    FrontEndScene& menu; ///< Not running yet when the menu opens on this page.
};

} // namespace quorrin

/*
 * Builds the daily streak panel: headings, one box for each day, and a close button that appears
 * late. Everything is placed in the panel picture's own space, by fractions of its unscaled size
 * or of a day's casing. `addBox` settles the casing first and passes its final rectangle on to the
 * tick, the day and the reward. When today's box is stamped, the tick, the coin sound and the
 * pulses share `stampDelay`, so that they come together.
 */
#include "game/app/StreakPanel.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/app/Colours.h"
#include "game/app/DoubleLabel2.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/app/PopupButton.h"
#include "game/bridge/Texts.h"

namespace quorrin {

using namespace engine;
using namespace engine::action;

namespace {

constexpr Opacity dimming = 100;
constexpr int boxDepth = 1;
constexpr int rewardDepth = 2;

constexpr float stampDelay = 1;
constexpr float beatSeconds = 0.15f;
// Later than the stamp, which lands at 1 + 0.15 seconds.
constexpr float closeButtonDelay = 1.75f;

void streakRepeatPulse(Node& node) {
    // Taken when the pulse begins, so the node must have its final scale by then. One round lasts
    // 0.15 + 0.15 + 0.75 = 1.05 seconds.
    const float rest = node.getScaleX();
    node.runAction(repeatForever(
        sequence(scaleTo(beatSeconds, 1.15f * rest), scaleTo(beatSeconds, rest), delay(0.75f))));
}

void pulseOnceStamped(Node& node) {
    node.runAction(after(stampDelay, [&node] { streakRepeatPulse(node); }));
}

} // namespace

StreakPanel::StreakPanel(int claimedDay, bool lastDayIsGun, bool stampsToday)
    : ColorLayer(black, dimming), today(claimedDay), gunOnLastDay(lastDayIsGun),
      animate(stampsToday) {}

StreakPanel::~StreakPanel() {
    // Pays the gun when the panel is destroyed on the last day's stamp without `closed` being set.
    // `closing` does not count here, so a panel destroyed between the press and the actual closing
    // still pays.
    if (!closed && animate && gunOnLastDay && today == days)
        GameApp::get().payLostStreakGun();
}

bool StreakPanel::init() {
    const GameApp& app = GameApp::get();
    panel = addSprite(*this, "DAILYpanel.png", app.winSize.centre(), 1);
    scaleToHeight(*panel, (app.isiPadAspect() ? 0.85f : 0.9f) * app.winSize.height);
    // The unscaled size, because the panel's children are laid out before its scale applies. The
    // steps below all measure by it, so it must be set before them.
    size = panel->getContentSize();

    addHeadings();
    for (int day = 1; day <= days; ++day)
        addBox(day);
    addCloseButton();
    // Comes after the close button is made, since a touch uses it without a check.
    addTouchListener([this](Vec2 location) { return touchBegan(location); });
    return true;
}

/// From the panel's centre, in fractions of its size.
Vec2 StreakPanel::onPanel(float acrossWidth, float upHeight) const {
    // On a panel of 400 by 600, (0, 0.36) gives (200, 300 + 216) = (200, 516).
    return size.centre() + Vec2{acrossWidth * size.width, upHeight * size.height};
}

/// White letters without an outline, at the scale at which `sample` has that height.
DoubleLabel2* StreakPanel::addText(std::string_view sample, float height, int textDepth) {
    auto* label = DoubleLabel2::createWithBMFont(FontFile::base, sample);
    // The scale is fixed by the sample and stays when the caller sets another text. Labels made
    // from the same sample thus have letters of one size, whatever their own text measures.
    scaleToHeight(*label, height);
    panel->addChild(label, textDepth);
    // Only the overlay is left to be seen. A label without one keeps its own opacity, or it would
    // vanish.
    if (label->overlayLabel) {
        label->setOpacity(0);
        label->overlayLabel->setOpacity(opaque);
    }
    return label;
}

void StreakPanel::addHeadings() {
    DoubleLabel2* title = addText(localised("DAILY_STREAK_REWARD"), 0.1f * size.height, boxDepth);
    capWidth(*title, 0.9f * size.width);
    title->setPosition(onPanel(0, 0.4225f));

    // Made with the title's text to get its letter height, then given its own. Scaled by its own
    // text, a subtitle of several lines would have all of them squeezed into that height.
    DoubleLabel2* subtitle = addText(title->getString(), 0.0535f * size.height, boxDepth);
    subtitle->setString(localised("DAILY_PLAY_LABEL"));
    subtitle->setHorizontalAlignment(TextAlignment::Centre);
    subtitle->setAnchorPoint(anchor::middleTop);
    // Needs the final text, whose width it measures.
    capWidth(*subtitle, 0.9f * size.width);
    subtitle->setPosition(onPanel(0, 0.36f));
}

void StreakPanel::addBox(int day) {
    const bool isLast = day == days;
    Sprite* casing = addSprite(*panel, "DAILYrewardCasing.png", onPanel(0, 0.185f), boxDepth);
    scaleToWidth(*casing, 0.675f * size.width);
    // Day 1 stays in place and each later day goes 1.15 heights further down, which leaves a gap
    // of 0.15; day 3 is 2.3 heights below day 1.
    shift(*casing, {0, -1.15f * heightOf(*casing) * static_cast<float>(day - 1)});
    if (isLast) {
        casing->setColor(Colour::pink);
        scaleBy(*casing, 1.25f);
        // A tenth of the enlarged height is 0.125 of the plain one, as much as the growth by a
        // quarter adds above the centre. The gap to the box above therefore stays the same.
        shift(*casing, {0, -0.1f * heightOf(*casing)});
    }

    // Filled in only after the last move and scaling, since the casing's rectangle is copied and
    // would not follow later changes.
    const Box box{.day = day,
                  .casing = casing->getBoundingBox(),
                  .isLast = isLast,
                  .isGun = isLast && gunOnLastDay,
                  .isStamped = animate && day == today};
    addTick(box);
    addDayLabel(box);
    addReward(box);
}

void StreakPanel::addTick(const Box& box) {
    const Vec2 place = box.casing.centre() + Vec2{0.39f * box.casing.width, 0};
    Sprite* tickBox = addSprite(*panel, "DAILYtickEmpty.png", place, boxDepth);
    scaleToHeight(*tickBox, 1.25f * box.casing.height);
    if (box.isLast) {
        tickBox->setFrame("DAILYstarEmpty.png");
        scaleBy(*tickBox, 0.85f);
    }
    // Days still to come keep the empty box. With `today` at 3, days 1 to 3 get a tick, and only
    // the third can be stamped.
    if (box.day > today)
        return;

    // Read after the change to a star and its scaling, so that the tick fits the box it lies on.
    const float rest = tickBox->getScaleX();
    Sprite* tick =
        addSprite(*panel, box.isLast ? "DAILYstar.png" : "DAILYtick.png", place, rewardDepth);
    tick->setScale(rest);
    if (box.isStamped) {
        tick->setVisible(false);
        // Stays hidden for a second, then appears at two and a half times its size and shrinks
        // onto the box.
        tick->setScale(2.5f * rest);
        tick->runAction(sequence(delay(stampDelay), show(), scaleTo(beatSeconds, rest)));
    }
}

void StreakPanel::addDayLabel(const Box& box) {
    // The same sample for all days keeps "x1" and "x5" at one letter size.
    DoubleLabel2* label = addText("x4", (box.isGun ? 0.9f : 0.8f) * box.casing.height, boxDepth);
    label->setString('x' + std::to_string(box.day));
    // The distance left of the centre, in panel widths: 0.27 on a plain day, 0.26 with a TTF font,
    // and 0.335 on the last day's wider box.
    const float fromCentre = (box.isLast ? 0.335f : 0.27f) - (label->isTTF() ? 0.01f : 0);
    const float lowered = box.isLast ? 0.05f * box.casing.height : 0;
    label->setPosition({onPanel(-fromCentre, 0).x, box.casing.centre().y - lowered});
}

void StreakPanel::addReward(const Box& box) {
    DoubleLabel2* label = addText("25", 0.8f * box.casing.height, rewardDepth);
    label->setPosition(box.casing.centre());
    if (box.isGun) {
        label->setString(localised("DAILY_WEAPON"));
        label->setHorizontalAlignment(TextAlignment::Centre);
        // Relative to the height from the sample: 0.8 * 0.6 = 0.48 of the casing.
        scaleBy(*label, 0.6f);
    } else {
        // Needs the label in its place already, as the coin is positioned from it.
        showCoins(box, *label);
    }
    if (box.isStamped)
        pulseOnceStamped(*label);
}

void StreakPanel::showCoins(const Box& box, DoubleLabel2& amount) {
    amount.setString(std::to_string(coinsOn(box.day)));
    // The number grows to the left from this point, so its right end, where the coin goes, is the
    // same for one digit or three.
    amount.setAnchorPoint(anchor::middleRight);
    if (box.isLast)
        shift(amount, {0.025f * box.casing.width, -0.05f * box.casing.height});
    if (amount.isTTF())
        shift(amount, {0.045f * box.casing.width, 0});

    // Must follow the shifts above, because the coin starts from the amount's final position.
    Sprite* coin = addSprite(*panel, "coin2.png", amount.getPosition(), rewardDepth);
    const float line = amount.getContentSize().height;
    scaleToHeight(*coin, amount.isTTF() ? 1.2f * line : 1.5f * line * amount.getScaleY());
    // The offset goes by the coin's own scaled size, so the scaling has to come first.
    shift(*coin, {0.65f * widthOf(*coin), 0.05f * heightOf(*coin)});
    if (box.isStamped) {
        // Hung on the coin of the stamped box alone, so the sound plays once.
        coin->runAction(after(stampDelay, [] { GameApp::get().playSfx("coinsAwarded"); }));
        pulseOnceStamped(*coin);
    }
}

void StreakPanel::addCloseButton() {
    closeButton = create<PopupButton>(PopupButton::yes);
    scaleToHeight(*closeButton, 0.17f * size.height);
    closeButton->setPosition(
        {size.width - 0.7f * widthOf(*closeButton), 0.7f * heightOf(*closeButton)});
    // A hidden button is not hit, so the panel cannot be closed by touch before `closeButtonDelay`
    // has passed.
    closeButton->setVisible(false);
    closeButton->runAction(sequence(delay(closeButtonDelay), show()));
    panel->addChild(closeButton, boxDepth);
}

bool StreakPanel::touchBegan(Vec2 location) {
    if (!closing && closeButton->isHit(location)) {
        // Keeps a second tap during the dip from scheduling another close.
        closing = true;
        closeButton->press();
        // Waits until the button's dip has played out.
        runAction(after(PopupButton::pressSeconds, [] { GameApp::get().closeStreakPanel(); }));
    }
    // A touch beside the button gets the same answer as a hit.
    return true;
}

} // namespace quorrin

/*
 * Builds the modal popup, fits its text and turns a tap or an outside request into a single close.
 * The parts that `init` makes must exist before `showPopup`, which looks up the layout's row in
 * `layouts` and from it sets the buttons, their tags and the extra picture or caption. A later tap
 * reads the tag to choose the callback. All ways of closing meet in `close`, which hands the
 * callback to the parent, dips a button and schedules `destroy`; that in turn reports to
 * `GameApp`. `queuePopup` does the whole set-up and leaves the popup hidden in the queue.
 */
#include "game/app/ZalvoPopup2.h"

#include "engine/actions/Actions.h"
#include "engine/core/Engine.h"
#include "engine/scene/Sprite.h"
#include "game/app/AssetFiles.h"
#include "game/app/Fonts.h"
#include "game/app/GameApp.h"
#include "game/app/KeyedTable.h"
#include "game/app/Layout.h"
#include "game/app/Tags.h"
#include "game/app/Text.h"

#include <algorithm>

namespace quorrin {

using namespace engine;

namespace {

constexpr Opacity dimming = 70;
constexpr int holderDepth = 10000;
// The window lies under its parts, and the icon over its casing.
constexpr int windowDepth = 10;
constexpr int partDepth = 11;
constexpr int iconDepth = 12;

// The limits that the body is fitted to. The line limit matters only to a body that is wrapped.
struct BodyRoom {
    float bodyWidthFraction; ///< Of the window's width.
    int maxBodyLines;
};

constexpr BodyRoom plainBodyRoom{0.75f, 3};
constexpr BodyRoom itemTextRoom{0.85f, 1};

// What a layout adds to the window. `Caption` takes effect only with an item and a body that has
// text; the others follow from the layout alone.
enum class Extra { None, Caption, FittedIcon, LargeIcon, Hourglass };

using enum ZalvoPopup2::ButtonTag;

// One row of `layouts`. A null look hides its button but leaves it in place, so `showPopup` can
// tag both buttons in every layout.
struct PopupLayout {
    ButtonConfig config;
    const PopupButton::Look* first; ///< Null for no button.
    ZalvoPopup2::ButtonTag firstTag;
    const PopupButton::Look* second;
    ZalvoPopup2::ButtonTag secondTag;
    Extra extra;
};

// clang-format off
constexpr auto layouts = std::to_array<PopupLayout>({
    {ButtonConfig::Notice,        &PopupButton::yes,      Closes,    nullptr,               Closes,     Extra::Caption},
    {ButtonConfig::YesNo,         &PopupButton::yes,      RunsFirst, &PopupButton::no,      Closes,     Extra::None},
    {ButtonConfig::CarryOn,       &PopupButton::yes,      RunsFirst, nullptr,               Closes,     Extra::Caption},
    {ButtonConfig::Waiting,       nullptr,                Closes,    nullptr,               Closes,     Extra::Hourglass},
    {ButtonConfig::TwoChoices,    &PopupButton::yes,      RunsFirst, &PopupButton::no,      RunsSecond, Extra::None},
    {ButtonConfig::Buttonless,    nullptr,                Closes,    nullptr,               Closes,     Extra::None},
    {ButtonConfig::IconNotice,    &PopupButton::yes,      Closes,    nullptr,               Closes,     Extra::FittedIcon},
    {ButtonConfig::IconChoices,   &PopupButton::yes,      RunsFirst, &PopupButton::no,      RunsSecond, Extra::FittedIcon},
    {ButtonConfig::SignIn,        &PopupButton::yes,      RunsFirst, &PopupButton::no,      Closes,     Extra::None},
    {ButtonConfig::MatchWarning,  &PopupButton::yes,      RunsFirst, &PopupButton::no,      Closes,     Extra::None},
    {ButtonConfig::Share,         &PopupButton::facebook, RunsFirst, &PopupButton::twitter, RunsSecond, Extra::None},
    {ButtonConfig::Reward,        &PopupButton::yes,      Closes,    nullptr,               Closes,     Extra::None},
    {ButtonConfig::RewardOffer,   &PopupButton::yes,      RunsFirst, &PopupButton::no,      RunsSecond, Extra::FittedIcon},
    {ButtonConfig::RewardDoubled, &PopupButton::yes,      Closes,    nullptr,               Closes,     Extra::FittedIcon},
    {ButtonConfig::VideoOffer,    &PopupButton::video,    RunsFirst, &PopupButton::no,      RunsSecond, Extra::LargeIcon},
});
// clang-format on

static_assert(inKeyOrder<&PopupLayout::config>(layouts), "row i must be the layout of value i");
// With the order check above, this lets `showPopup` use the enum's value as an index. `VideoOffer`
// has to stay the last value: one added after it needs a row, and this line must then name it.
static_assert(layouts.size() == static_cast<std::size_t>(ButtonConfig::VideoOffer) + 1);

} // namespace

ZalvoPopup2::ZalvoPopup2() : ColorLayer(black, dimming) {}

// Makes the parts that the layouts share. The order counts: everything is placed by `window`, and
// the item's casing takes its height and position from the first button.
bool ZalvoPopup2::init() {
    const Size screen = Engine::get().visibleSize();
    Sprite* baseSprite = addSprite(*this, "POPUPbase.png", screen.centre(), windowDepth);
    scaleToHeight(*baseSprite, 0.65f * screen.height);
    // Measured after the scaling and only once. Later changes to the scale of the whole popup
    // leave it alone, as the parts are scaled along with the popup.
    window = baseSprite->getBoundingBox();

    // The place is 3.5% of the window's width in from its left edge, since 0.5 - 0.465 = 0.035,
    // and 11.5% of its height below the top.
    titleLabel = addLabel(0.17f, 0.7f, anchor::middleLeft, onWindow(-0.465f, 0.385f));
    bodyLabel = addLabel(0.11f, 0.8f, anchor::middle, onWindow(0, 0.05f));
    bodyLabel->setHorizontalAlignment(TextAlignment::Centre);
    addButtons();
    addItemWindow();

    // The popup's `touchListener`
    addTouchListener([this](Vec2 location) { return popupTouchHandler(location); });
    setVisible(false);
    return true;
}

/// From the window's centre, in fractions of its size.
Vec2 ZalvoPopup2::onWindow(float acrossWidth, float upHeight) const {
    return window.centre() + Vec2{acrossWidth * window.width, upHeight * window.height};
}

/// `height` is that of one line, as a fraction of the window's.
Label* ZalvoPopup2::addLabel(float height, float trueTypeFactor, Vec2 anchorAt, Vec2 place) {
    auto* label = create<Label>(fontFor(FontFile::overlay));
    scaleToHeight(*label, height * window.height * (usesTrueType() ? trueTypeFactor : 1));
    label->setAnchorPoint(anchorAt);
    label->setPosition(place);
    addChild(label, partDepth);
    return label;
}

PopupButton* ZalvoPopup2::addButton(const PopupButton::Look& look) {
    auto* button = create<PopupButton>(look);
    scaleToHeight(*button, 0.25f * window.height);
    addChild(button, partDepth);
    return button;
}

/// Where they are now are the `singleButtonPos`, which is the `yesButtonPos`, and the
/// `noButtonPos`.
void ZalvoPopup2::addButtons() {
    // The distance from the window's edges to a button's position, in widths and heights of that
    // button.
    constexpr float inset = 0.75f;
    yesButton = addButton(PopupButton::yes);
    yesButton->setPosition(
        {window.right() - inset * widthOf(*yesButton), window.y + inset * heightOf(*yesButton)});
    noButton = addButton(PopupButton::no);
    // Takes the first button's scale in place of the one from `addButton`, so the two pictures
    // keep their relative sizes.
    noButton->setScale(yesButton->getScaleX());
    noButton->setPosition(
        {window.x + inset * widthOf(*noButton), window.y + inset * heightOf(*noButton)});
}

void ZalvoPopup2::addItemWindow() {
    const Vec2 place{window.centre().x, yesButton->getPositionY()};
    iconCasing = addSprite(*this, "POPUPiconCasing.png", place, partDepth);
    scaleToHeight(*iconCasing, heightOf(*yesButton));
    // Every item is shown at the scale that suits this one.
    itemIcon = addSprite(*this, "torso/ICONTORSOdemonWingsPurple.png", place, iconDepth);
    scaleToHeight(*itemIcon, 0.75f * heightOf(*iconCasing));
}

// Meant to run once: a caption or an hourglass is added as a new child, and a second call would
// add another.
void ZalvoPopup2::showPopup(ButtonConfig config, std::string_view title, std::string body,
                            bool showItem, std::string_view itemFrame, std::string_view itemText,
                            bool wrap) {
    const PopupLayout& layout = layouts.at(static_cast<std::size_t>(config));
    const bool wraps = wrap && !usesTrueType();
    if (!usesTrueType())
        body = upperCased(std::move(body));
    // Old breaks become spaces, so that `wrapBody` can choose the breaks afresh.
    if (wraps)
        std::ranges::replace(body, '\n', ' ');

    buttonConfig = config;
    titleLabel->setString(title);
    bodyLabel->setString(body);
    setItemWindowVisible(showItem);
    if (showItem)
        showItemWindow(itemFrame, itemText);
    // Comes before the lines that set `pressedButton` and the tags, because it may put new buttons
    // in place of the old ones.
    showButtons(layout.first, layout.second);
    pressedButton = yesButton;
    yesButton->setTag(layout.firstTag);
    noButton->setTag(layout.secondTag);

    // The caption takes `body` itself, as the body label already holds the item's text by now.
    if (layout.extra == Extra::Caption && showItem && !body.empty())
        addCaption(body);
    else if (layout.extra == Extra::FittedIcon)
        showFittedIcon(itemFrame);
    else if (layout.extra == Extra::LargeIcon)
        showLargeIcon(itemFrame);
    else if (layout.extra == Extra::Hourglass)
        addHourglass();

    // Fitting comes last, when the labels have their final text.
    const BodyRoom room = showItem ? itemTextRoom : plainBodyRoom;
    if (wraps)
        wrapBody(room.bodyWidthFraction * window.width, room.maxBodyLines);
    else
        shrinkToFit(*bodyLabel, room.bodyWidthFraction * window.width);
    shrinkToFit(*titleLabel, 0.75f * window.width);
    setVisible(true);
}

// In a window 100 high, the casing is 40 high and sits 8 below the centre, the icon is 14 high,
// and the text starts 22 above the casing's position, a little over half the casing's height.
void ZalvoPopup2::showItemWindow(std::string_view frame, std::string_view text) {
    const float casingHeight = 0.4f * window.height;
    const Vec2 place = window.centre() - Vec2{0, 0.2f * casingHeight};
    scaleToHeight(*iconCasing, casingHeight);
    iconCasing->setPosition(place);
    scaleToHeight(*itemIcon, 0.35f * casingHeight);
    itemIcon->setPosition(place);
    setItemWindowSprite(frame);

    bodyLabel->setString(text);
    // Held at its bottom edge, the text grows upwards and away from the item when it takes more
    // lines.
    bodyLabel->setAnchorPoint(anchor::middleBottom);
    bodyLabel->setPosition(place + Vec2{0, 0.55f * casingHeight});
}

// `init` has already made a yes and a no button, so only another look needs a new button. Looks
// are told apart by address.
void ZalvoPopup2::showButtons(const PopupButton::Look* first, const PopupButton::Look* second) {
    if (first && first != &PopupButton::yes)
        replaceButton(yesButton, *first);
    if (second && second != &PopupButton::no) {
        replaceButton(noButton, *second);
        // The first button must have been replaced by now, since its final scale is the one
        // copied.
        noButton->setScale(yesButton->getScaleX());
    }
    yesButton->setVisible(first != nullptr);
    noButton->setVisible(second != nullptr);
}

// Takes the pointer by reference, so that the member itself moves to the new button. Only the
// position is carried over; the tag and any scale of its own must be set again. The position is
// read before the removal, after which the old button may be gone.
void ZalvoPopup2::replaceButton(PopupButton*& button, const PopupButton::Look& look) {
    const Vec2 place = button->getPosition();
    button->removeFromParent();
    button = addButton(look);
    button->setPosition(place);
}

void ZalvoPopup2::addCaption(std::string_view text) {
    // Mirrors the title's place at the bottom of the window.
    Label* caption = addLabel(0.08f, 0.8f, anchor::middleLeft, onWindow(-0.465f, -0.385f));
    caption->setString(text);
    shrinkToFit(*caption, 0.65f * window.width);
}

void ZalvoPopup2::showFittedIcon(std::string_view frame) {
    setItemWindowVisible(true);
    setItemWindowSprite(frame);
    // Height first, then the limit on width, which the other order could undo. A casing of 100 by
    // 100 gives an icon 80 high, so the limit of 90 matters to frames more than 1.125 times as
    // wide as they are high.
    scaleToHeight(*itemIcon, 0.8f * heightOf(*iconCasing));
    capWidth(*itemIcon, 0.9f * widthOf(*iconCasing));
}

void ZalvoPopup2::showLargeIcon(std::string_view frame) {
    // The casing stays hidden and serves as a measure: the icon gets 0.65 of 0.65, about 0.42 of
    // the window's height.
    scaleToHeight(*iconCasing, 0.65f * window.height);
    iconCasing->setVisible(false);
    setItemWindowSprite(frame);
    scaleToHeight(*itemIcon, 0.65f * heightOf(*iconCasing));
    shift(*itemIcon, {0, 0.2f * heightOf(*itemIcon)});
    itemIcon->setVisible(true);
}

void ZalvoPopup2::addHourglass() {
    auto* hourglass =
        create<Skeleton>(GameApp::get().getSkeletonData("hourglass.json", AssetFile::widgetAtlas));
    // Loops, because the wait has no length known here.
    hourglass->setAnimation(0, "hourglass", true);
    scaleToHeight(*hourglass, 0.4f * window.height);
    hourglass->setPosition(onWindow(0, -0.2f));
    addChild(hourglass, iconDepth);
}

/// Tries two lines, then more up to the limit, then all of that again in smaller letters. It counts
/// the lines asked for, so a text without spaces shrinks too.
void ZalvoPopup2::wrapBody(float width, int maxBodyLines) {
    // Each try starts from this unbroken text; otherwise the breaks of earlier tries would pile
    // up.
    const std::string text = bodyLabel->getString();
    int lines = 1;
    // The test for a width above 0 matters, as letters would otherwise go on shrinking towards
    // nothing.
    while (width > 0 && widthOf(*bodyLabel) > width) {
        // With a limit of 3, a text that stays too wide is tried in 2 lines, then 3, then in 2 and
        // 3 again one `shrinkStep` smaller.
        if (lines >= maxBodyLines) {
            scaleBy(*bodyLabel, shrinkStep);
            lines = 1;
        }
        bodyLabel->setString(brokenIntoLines(text, ++lines));
    }
}

void ZalvoPopup2::setNewGamePopup() {
    scaleBy(*this, 1.25f);
    // Shifted before it is shrunk, so the shift goes by the larger size: an icon 100 high rises by
    // 25 and ends 85 high.
    shift(*itemIcon, {0, 0.25f * heightOf(*itemIcon)});
    scaleBy(*itemIcon, 0.85f);
    iconCasing->setVisible(false);
}

void ZalvoPopup2::sharePopupWithSprite(Sprite* picture) {
    picture->setPosition(onWindow(0, 0.035f));
    // Sized before the popup grows, so on screen it ends at 0.475 * 1.3, about 0.62 of the
    // window's former height.
    scaleToHeight(*picture, 0.475f * window.height);
    addChild(picture, partDepth);
    scaleBy(*this, 1.3f);
}

void ZalvoPopup2::setItemWindowVisible(bool shown) {
    itemIcon->setVisible(shown);
    iconCasing->setVisible(shown);
}

void ZalvoPopup2::setItemWindowSprite(std::string_view frame) {
    itemIcon->setFrame(frame);
}

// Answers true to every touch while the popup is visible, even one beside the buttons or during a
// close.
bool ZalvoPopup2::popupTouchHandler(Vec2 location) {
    // A popup that waits behind another takes no taps, even while its button dips.
    if (!isVisible())
        return false;
    if (closing)
        return true;
    // A touch beside both buttons leaves the second as the one that a close dips.
    pressedButton = yesButton->isHit(location) ? yesButton : noButton;
    // The line above falls back on the second button without testing it, hence this test.
    if (!pressedButton->isHit(location))
        return true;
    if (pressedButton->hasTag(Closes))
        close({});
    else if (pressedButton->hasTag(RunsFirst))
        close(firstCallback);
    else if (pressedButton->hasTag(RunsSecond))
        close(secondCallback);
    return true;
}

// Must follow `showPopup`, which sets the tag from the layout.
void ZalvoPopup2::retagSingleButton() {
    yesButton->setTag(RunsFirst);
}

void ZalvoPopup2::closePopup() {
    close({});
}

// Pays no heed to the buttons' tags. With no callback set, it is a plain close.
void ZalvoPopup2::closePopupWithCallback() {
    close(firstCallback);
}

void ZalvoPopup2::closePopupWithCallback2() {
    close(secondCallback);
}

// The first call wins, so a second tap or a request during the dip can neither run another
// callback nor schedule `destroy` twice. The callback is held by value, apart from the popup's own
// members.
void ZalvoPopup2::close(Callback callback) {
    if (closing)
        return;
    closing = true;
    if (buttonConfig == ButtonConfig::VideoOffer)
        Engine::get().resume();
    // The holder runs the callback, which may well remove this popup.
    if (callback && getParent())
        getParent()->runAction(action::call(std::move(callback)));
    // Null only before `showPopup` has run.
    if (pressedButton)
        pressedButton->press();
    // Waits as long as the button's press lasts, so the dip is seen before the popup goes.
    scheduleOnce(&ZalvoPopup2::destroy, PopupButton::pressSeconds);
    GameApp::get().playSfx("buttonClick");
}

void ZalvoPopup2::destroy(float) {
    GameApp::get().popupClosed(this);
}

Node* addPopupHolder(Node& layer) {
    auto* holder = create<Node>();
    // The shared tag lets other code find the holder in either kind of layer.
    layer.addChild(holder, holderDepth, Tag::popupHolderTag);
    return holder;
}

ZalvoPopup2* queuePopup(PopupRequest request) {
    auto* popup = create<ZalvoPopup2>();
    popup->showPopup(request.layout, request.title, std::move(request.body), request.showItem,
                     request.itemFrame, request.itemText, request.wrap);
    // Set before the award check, whose sound replaces a requested one.
    popup->soundName = std::move(request.sound);
    if (request.awardsItem)
        popup->setItemWindowAchievementMode();
    popup->isRewardBarPopup = request.isRewardBarPopup;
    // Tested before the callback is moved out below. This is how a `Notice`, whose button
    // otherwise only closes, comes to run a callback.
    if (request.onFirst)
        popup->retagSingleButton();
    popup->setCallback(std::move(request.onFirst));
    popup->setCallback2(std::move(request.onSecond));
    // Undoes the showing at the end of `showPopup`, so the popup enters the queue hidden and takes
    // no touches.
    popup->setVisible(false);
    GameApp::get().addPopupToQueue(popup);
    return popup;
}

} // namespace quorrin

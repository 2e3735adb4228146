#include "engine/desktop/HostScreen.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Atlas.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The game's own lettering: the fat outline of each letter, the letter within it, and the
// TrueType face that stands in for both where the bitmap font lacks a letter.
constexpr const char* outlineFont = "mainFont.fnt";
constexpr const char* letterFont = "mainFontOverlay.fnt";
constexpr const char* trueTypeFont = "fonts/MTLmr3m.ttf";
// The game's buttons are made of these pictures.
constexpr const char* buttonAtlas = "s3.atlas";
constexpr const char* buttonPicture = "button/widePlate";
constexpr const char* spinnerDot = "button/flash";

constexpr Color ink{22, 22, 29};
constexpr Opacity veilOpacity = 240;
constexpr Color titleColour{255, 200, 20};

constexpr float plateAspect = 400.0f / 88; ///< The wide plate's.

constexpr int spinnerDots = 8;
constexpr double spinnerTurnsPerSecond = 1.25;

/// Text as the game letters it, `height` tall and at most `width` wide, centred on the node.
Node* lettering(const std::string& text, float height, float width, Color colour) {
    auto* holder = create<Node>();
    const FontPtr outline = loadBitmapFont(outlineFont);
    const FontPtr letters = loadBitmapFont(letterFont);
    Size size;
    if (outline && letters && canShow(*outline, text) && canShow(*letters, text)) {
        auto* back = create<Label>(outline, text);
        back->setColor(ink);
        auto* front = create<Label>(letters, text);
        front->setColor(colour);
        holder->addChild(back);
        holder->addChild(front);
        size = back->getContentSize();
    } else {
        auto* face = create<Label>(loadTrueTypeFont(trueTypeFont, height), text);
        face->setColor(colour);
        face->setOutline(ink, std::max(1, static_cast<int>(height / 10)));
        holder->addChild(face);
        size = face->getContentSize();
    }
    if (size.height > 0 && size.width > 0)
        holder->setScale(std::min(height / size.height, width / size.width));
    return holder;
}

/// A picture of the buttons' atlas; one that shows nothing without it.
Sprite* buttonSprite(std::string_view name) {
    if (const std::shared_ptr<const Atlas> atlas = loadAtlas(buttonAtlas)) {
        if (const auto found = atlas->regions.find(name); found != atlas->regions.end())
            return create<Sprite>(std::shared_ptr<const SpriteFrame>(atlas, &found->second));
    }
    return create<Sprite>(std::shared_ptr<const SpriteFrame>());
}

} // namespace

HostScreen::HostScreen(Size frame, const HostScreenTexts& texts,
                       std::optional<std::chrono::nanoseconds> countdown,
                       std::chrono::nanoseconds now)
    : root(retain(create<Node>())), began(now), length(countdown) {
    const float unit = std::min(frame.height, frame.width * 9 / 16);
    const float x = frame.width / 2;
    const float widest = frame.width * 0.9f;

    root->addChild(create<ColorLayer>(black, veilOpacity));

    Node* title = lettering(texts.title, unit * 0.12f, widest, titleColour);
    title->setPosition({x, frame.height * 0.74f});
    root->addChild(title);
    Node* caption = lettering(texts.caption, unit * 0.065f, widest, white);
    caption->setPosition({x, frame.height * 0.61f});
    root->addChild(caption);

    const Vec2 middle{x, frame.height * 0.43f};
    if (length) {
        // Digits, which the bitmap fonts have in every language.
        auto* number = create<Node>();
        count = create<Label>(loadBitmapFont(outlineFont));
        count->setColor(ink);
        countFront = create<Label>(loadBitmapFont(letterFont));
        number->addChild(count);
        number->addChild(countFront);
        number->setPosition(middle);
        root->addChild(number);
        advance(now);
        if (count->getContentSize().height > 0)
            number->setScale(unit * 0.2f / count->getContentSize().height);
    } else {
        spinner = create<Node>();
        spinner->setPosition(middle);
        const float radius = unit * 0.06f;
        for (int dot = 0; dot < spinnerDots; ++dot) {
            auto* piece = buttonSprite(spinnerDot);
            const double angle = 2 * std::numbers::pi * dot / spinnerDots;
            piece->setPosition({static_cast<float>(radius * std::sin(angle)),
                                static_cast<float>(radius * std::cos(angle))});
            if (piece->getContentSize().height > 0)
                piece->setScale(unit * 0.03f / piece->getContentSize().height);
            // The dot in front is the brightest; those behind it fade.
            const int behind = (spinnerDots - dot) % spinnerDots;
            piece->setOpacity(static_cast<Opacity>(255 - behind * 200 / spinnerDots));
            spinner->addChild(piece);
        }
        root->addChild(spinner);
    }

    // The button keeps its place and size, and answers, even without its picture.
    const float plateHeight = unit * 0.13f;
    const Size plateSize{plateHeight * plateAspect, plateHeight};
    const Vec2 plateAt{x, frame.height * 0.2f};
    auto* plate = buttonSprite(buttonPicture);
    const Size pictureSize = plate->getContentSize();
    if (pictureSize.width > 0 && pictureSize.height > 0)
        plate->setScaleXY(
            {plateSize.width / pictureSize.width, plateSize.height / pictureSize.height});
    plate->setPosition(plateAt);
    root->addChild(plate);
    // The label keeps inside the plate's drawn part, which its rounded ends narrow.
    Node* label = lettering(texts.button, plateHeight * 0.5f, plateSize.width * 0.75f, white);
    label->setPosition(plateAt);
    root->addChild(label);
    button = {plateAt.x - plateSize.width / 2, plateAt.y - plateSize.height / 2, plateSize.width,
              plateSize.height};
}

bool HostScreen::advance(std::chrono::nanoseconds now) {
    const std::chrono::duration<double> shown = now - began;
    if (spinner) {
        // In steps of one dot, as a spinner turns.
        const int step = static_cast<int>(shown.count() * spinnerTurnsPerSecond * spinnerDots);
        spinner->setRotation(static_cast<float>(step % spinnerDots) * 360.0f / spinnerDots);
    }
    if (!length)
        return false;
    const double left = std::chrono::duration<double>(*length).count() - shown.count();
    const std::string shownCount = std::to_string(std::max(0, static_cast<int>(std::ceil(left))));
    if (shownCount != count->getString()) {
        count->setString(shownCount);
        countFront->setString(shownCount);
    }
    return left <= 0;
}

bool HostScreen::hitsButton(Vec2 location) const {
    return button.contains(location);
}

} // namespace engine

#pragma once

#include "game/app/Fonts.h"

namespace quorrin {

/// Text in two colours: an outline, and the letters within it. The node stays where it was added
/// and passes everything on to its labels, so it is they that move, scale and hide.
class DoubleLabel : public engine::Node {
public:
    /// Makes the labels, and so comes before all else. In bitmap fonts they read "0" at first.
    void setup(std::string_view baseFont, std::string_view overlayFont, TextKind kind);

    void setString(std::string_view text);
    const std::string& getString() const { return baseLabel->getString(); }
    void setHorizontalAlignment(engine::TextAlignment alignment);
    engine::TextAlignment getHorizontalAlignment() const {
        return baseLabel->getHorizontalAlignment();
    }
    void setVerticalAlignment(engine::VerticalAlignment alignment);
    engine::VerticalAlignment getVerticalAlignment() const {
        return baseLabel->getVerticalAlignment();
    }
    /// The label's `ttfMode`: one TrueType label is both.
    bool isTTF() const { return baseLabel == overlayLabel; }

    // The first colour is the outline's, the second the letters'.
    void setColor(engine::Color colour) override;
    void setColor2(engine::Color colour) { overlayLabel->setColor(colour); }
    // NOLINTNEXTLINE(bugprone-virtual-near-miss): it stands beside `getColor`, not in its place.
    engine::Color getColor2() const { return overlayLabel->getColor(); }

    void setPosition(engine::Vec2 value) override;
    engine::Vec2 getPosition() const override { return baseLabel->getPosition(); }
    void setScaleXY(engine::Vec2 value) override;
    engine::Vec2 getScaleXY() const override { return baseLabel->getScaleXY(); }
    void setAnchorPoint(engine::Vec2 value) override;
    engine::Vec2 getAnchorPoint() const override { return baseLabel->getAnchorPoint(); }
    engine::Size getContentSize() const override;
    engine::Rect getBoundingBox() const override { return baseLabel->getBoundingBox(); }
    void setVisible(bool value) override;
    void setOpacity(engine::Opacity value) override;

    // With a TrueType font both are the one outlined label.
    engine::Label* baseLabel = nullptr;
    engine::Label* overlayLabel = nullptr;

private:
    template <class Owner, class Value>
    void forward(void (Owner::*setter)(Value), Value value);
};

/// A label in the game's own fonts.
DoubleLabel* makeLabel(std::string_view text, engine::Color outline,
                       engine::Color letters = engine::white, TextKind kind = TextKind::ByLanguage);

} // namespace quorrin

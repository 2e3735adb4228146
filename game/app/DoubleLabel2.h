#pragma once

#include "game/app/Fonts.h"

namespace quorrin {

/// Text in two colours, as a label that is itself the outline and carries the letters as its child.
/// Unlike a `DoubleLabel` it is where its text is, so it can be turned and can have children.
class DoubleLabel2 : public engine::Label {
public:
    using Label::Label;
    /// `fontFile` is that of the outline, unless the language needs its TrueType font.
    static DoubleLabel2* createWithBMFont(std::string_view fontFile, std::string_view initialText,
                                          TextKind kind = TextKind::ByLanguage);

    void setString(std::string_view value) override;
    void setHorizontalAlignment(engine::TextAlignment value) override;
    void setVerticalAlignment(engine::VerticalAlignment value) override;
    bool isTTF() const { return overlayLabel == nullptr; }

    // The first colour is the outline's, the second the letters'.
    void setColor(engine::Color colour) override;
    engine::Color getColor() const override { return outlineColour; }
    void setColor2(engine::Color colour);
    engine::Color getColor2() const;

    engine::Size getContentSize() const override;
    void setVisible(bool value) override;
    void setOpacity(engine::Opacity value) override;

    /// Null with a TrueType font, whose one label has an outline of its own.
    engine::Label* overlayLabel = nullptr;

private:
    void setup(TextKind kind);
    void centreOverlay();

    engine::Color outlineColour;
};

/// A label in the game's own fonts.
DoubleLabel2* makeLabel2(std::string_view text, engine::Color outline,
                         engine::Color letters = engine::white,
                         TextKind kind = TextKind::ByLanguage);

} // namespace quorrin

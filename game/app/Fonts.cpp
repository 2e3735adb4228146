/*
 * Decides between bitmap and TrueType fonts, and loads the chosen one. Both the size and the
 * outline of a TrueType font grow with `uiScale`, so the screen profile and the language must be
 * known before a font is asked for.
 */
#include "game/app/Fonts.h"

#include "game/app/GameApp.h"

namespace quorrin {
namespace {

/// The measures are in pixels at a `uiScale` of 1.
struct TrueTypeLook {
    const char* file;
    float outlineWidth;
};

constexpr TrueTypeLook japanese{"fonts/MTLmr3m.ttf", 9};
constexpr TrueTypeLook korean{"fonts/font2.otf", 4};
constexpr float trueTypeSize = 96;

const TrueTypeLook& trueTypeLook() {
    return GameApp::get().isJapanese ? japanese : korean;
}

} // namespace

// A font that fails to load counts as unable to show the text, so the answer is then TrueType.
TextKind kindThatShows(std::string_view text) {
    const engine::FontPtr font = fontFor(FontFile::base);
    return font && engine::canShow(*font, text) ? TextKind::ByLanguage : TextKind::TrueType;
}

bool usesTrueType(TextKind kind) {
    return kind == TextKind::ByLanguage ? GameApp::get().useTtfFont : kind == TextKind::TrueType;
}

engine::FontPtr fontFor(std::string_view bitmapFont, TextKind kind) {
    if (!usesTrueType(kind))
        return engine::loadBitmapFont(bitmapFont);
    return engine::loadTrueTypeFont(trueTypeLook().file, trueTypeSize * GameApp::get().uiScale);
}

void outlineText(engine::Label& label, engine::Color colour) {
    // The cast drops the fraction: at a `uiScale` of 0.5 the Japanese outline of 9 becomes 4, not
    // 4.5.
    label.setOutline(colour,
                     static_cast<int>(trueTypeLook().outlineWidth * GameApp::get().uiScale));
}

} // namespace quorrin

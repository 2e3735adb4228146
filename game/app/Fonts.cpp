#include "game/app/Fonts.h"

#include "game/app/GameApp.h"

namespace quorrin {
namespace {

engine::FontPtr trueTypeFont() {
    const GameApp& app = GameApp::get();
    const char* file = app.isJapanese ? "fonts/MTLmr3m.ttf" : "fonts/font2.otf";
    return engine::loadTrueTypeFont(file, 96 * app.uiScale);
}

} // namespace

bool usesTrueType(TextKind kind) {
    return kind == TextKind::ByLanguage && GameApp::get().useTtfFont;
}

engine::FontPtr baseFont(TextKind kind) {
    return usesTrueType(kind) ? trueTypeFont() : engine::loadBitmapFont("mainFont.fnt");
}

engine::FontPtr overlayFont(TextKind kind) {
    return usesTrueType(kind) ? trueTypeFont() : engine::loadBitmapFont("mainFontOverlay.fnt");
}

void outlineText(engine::Label& label, engine::Color colour) {
    const GameApp& app = GameApp::get();
    const float width = app.isJapanese ? 9 : 4;
    label.setOutline(colour, static_cast<int>(width * app.uiScale));
}

} // namespace quorrin

/*
 * Plays music and sound effects through the engine's audio service, adding the file extension to
 * the plain names that callers give. One music track at a time is remembered in currentMusicId and
 * currentMusicKind, which playBGM and stopBGM change together. Effects are started and not
 * remembered, so a later change of volume cannot reach them.
 */
#include "game/app/GameApp.h"

#include "engine/core/Engine.h"

namespace quorrin {
namespace {

constexpr std::array interfaceSounds{"coinsAwarded",   "clothesSelect1", "clothesSelect2",
                                     "clothesSelect3", "weaponSelect1",  "weaponSelect2",
                                     "weaponSelect3",  "buttonShoot",    "buttonClick",
                                     "thiefCoins",     "thiefItem",      "itemPopup"};

engine::AudioEngine& audio() {
    return engine::Engine::get().audio();
}

std::string fileOf(std::string_view name) {
    return std::string(name).append(".mp3");
}

} // namespace

void GameApp::playBGM(std::string_view name, bool loop) {
    MusicKind kind = MusicKind::Other;
    if (name == "title")
        kind = MusicKind::Title;
    else if (name == "store")
        kind = MusicKind::Store;
    // Asking for the title or store track while it is current leaves it playing. Other names share
    // the kind Other, so they start over even when the same track is on.
    if (kind != MusicKind::Other && kind == currentMusicKind)
        return;

    // stopBGM resets both fields, so the new kind and id are stored after it.
    stopBGM();
    currentMusicKind = kind;
    currentMusicId = audio().play(fileOf(name), loop, musicVolume);
}

void GameApp::stopBGM() {
    if (currentMusicId != engine::noSound)
        audio().stop(currentMusicId);
    currentMusicId = engine::noSound;
    currentMusicKind = MusicKind::Other;
}

void GameApp::setMusicVolume(float volume) {
    musicVolume = volume;
    if (currentMusicId != engine::noSound)
        audio().setVolume(currentMusicId, volume);
}

void GameApp::playSfx(std::string_view name) {
    audio().play(fileOf(name), false, sfxVolume);
}

void GameApp::preloadSfx(std::string_view name) {
    audio().preload(fileOf(name));
}

void GameApp::loadGameSounds() {
    for (const char* name : interfaceSounds)
        preloadSfx(name);
}

} // namespace quorrin

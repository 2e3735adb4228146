/*
 * Turns a particle file into an `Effect`, which `loadEffect` hands out through the engine's asset
 * store. `readEffect` takes the values from the property list, checks their ranges, and then looks
 * up the picture in its atlas. What varies per particle is stored as a middle and a variance, from
 * which `Spread::draw` picks a value at each call.
 */
#include "engine/particles/Effect.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/files/Assets.h"
#include "engine/files/Fields.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/skeleton/Atlas.h"

namespace engine {
namespace {

constexpr int maxCount = 2000;
constexpr float defaultLife = 1;
constexpr float defaultSize = 16;

std::shared_ptr<const Effect> readEffect(const PropertyList& list) {
    const auto number = [&](std::string_view key, float fallback = 0) {
        const PropertyList* value = list.find(key);
        return value ? value->number() : fallback;
    };
    const auto spread = [&](const std::string& key, float fallback = 0) {
        // A key `speed` goes with `speedVariance`; without the latter there is no variation.
        return Effect::Spread{number(key, fallback), number(key + "Variance")};
    };
    const auto flag = [&](std::string_view key) { return list.find(key) && list[key].flag(); };
    const auto color = [&](std::string_view key, const Rgba& fallback) {
        return list.find(key) ? parseRgba(list[key].text()) : fallback;
    };

    Effect effect;
    effect.count = list["count"].integer();
    effect.duration = number("duration");
    effect.life = spread("life", defaultLife);
    effect.x = spread("x");
    effect.y = spread("y");
    effect.angle = spread("angle");
    effect.speed = spread("speed");
    effect.gravity = {number("gravityX"), number("gravityY")};
    effect.drag = number("drag");
    effect.startSize = spread("startSize", defaultSize);
    // Falls back on the start size just read, so `startSize` must come first; with neither given,
    // both are 16.
    effect.endSize = number("endSize", effect.startSize.middle);
    effect.rotation = spread("rotation");
    effect.spin = spread("spin");
    effect.alignToMotion = flag("alignToMotion");
    effect.startColor = color("startColor", opaqueWhite);
    effect.endColor = color("endColor", effect.startColor);
    effect.additive = flag("additive");
    // Zero is allowed for the last two: no duration emits everything in one step, and no drag
    // keeps the speed. A negative drag would make particles speed up by themselves.
    if (effect.count < 1 || effect.count > maxCount || effect.duration < 0 || effect.drag < 0)
        throw AssetError("its count, duration or drag is out of range");

    const auto atlas = loadAtlas(list["atlas"].text());
    if (!atlas)
        return nullptr; // It has had its log line.
    effect.picture = atlas->region(list["texture"].text());
    return std::make_shared<Effect>(std::move(effect));
}

} // namespace

float Effect::Spread::draw() const {
    // With a middle of 100 and a variance of 20 the result lies between 80 and 120. Without
    // variance no random number is drawn.
    return variance == 0 ? middle : middle + variance * randomReal(-1, 1);
}

std::shared_ptr<const Effect> loadEffect(std::string_view file) {
    return Engine::get().assets().load<const Effect>(
        file, [file] { return readEffect(PropertyList::parse(Engine::get().files().read(file))); });
}

} // namespace engine

/*
 * Emits an effect's particles over its duration, moves them and adds a quad for each to the draw
 * list. An update emits first, then moves, then drops what has outlived its life. Without an
 * effect nothing is emitted, and the empty particle list keeps the moving and drawing code from
 * touching the null `effect`.
 */
#include "engine/particles/Emitter.h"

#include "engine/particles/Effect.h"
#include "engine/render/DrawList.h"

#include <cmath>

namespace engine {
namespace {

/// Where the picture's kept pixels lie when the whole of it is centred and one unit wide.
Rect centredAtUnitWidth(const SpriteFrame& picture) {
    // A whole picture of 64 x 32 becomes 1 x 0.5 around the origin, so a particle's size is its
    // width: size 16 draws 16 x 8.
    const float unit = 1 / picture.size.width;
    return Affine::place(picture.size.centre() * -unit, 0, {unit, unit}).apply(picture.trimmed);
}

} // namespace

Emitter::Emitter(std::string_view file) : effect(loadEffect(file)) {
    if (effect)
        particles.reserve(effect->count);
    restart();
}

bool Emitter::init() {
    scheduleUpdate();
    return true;
}

void Emitter::restart() {
    particles.clear();
    elapsed = 0;
    emitted = 0;
    emitting = effect != nullptr;
}

void Emitter::update(float seconds) {
    if (emitting)
        emitDue(seconds);
    if (!particles.empty())
        moveParticles(seconds);
    if (removesItself && isFinished())
        removeFromParent();
}

void Emitter::emitDue(float seconds) {
    elapsed += seconds;
    // A duration of 0 goes straight to 1, without a division. With 100 particles over 2 seconds, a
    // first step of 0.05 gives 0.025, so 2.5 rounded up: 3 are due.
    const float share = elapsed < effect->duration ? elapsed / effect->duration : 1;
    const auto due = static_cast<int>(std::ceil(share * static_cast<float>(effect->count)));
    for (; emitted < due; ++emitted)
        particles.push_back(makeParticle());
    emitting = emitted < effect->count;
}

Emitter::Particle Emitter::makeParticle() const {
    const Effect::Spread angle{aimedAngle.value_or(effect->angle.middle), effect->angle.variance};
    const float heading = angle.draw() / degreesPerRadian;
    // The drawn size is kept as a factor, so it holds for the whole life: 20 drawn against a usual
    // 16 is 1.25, and an end size of 8 becomes 10.
    const float usualSize = effect->startSize.middle;
    return {.source = toParent().origin,
            .offset = {effect->x.draw(), effect->y.draw()},
            .velocity = Vec2{std::cos(heading), std::sin(heading)} * effect->speed.draw(),
            .age = 0,
            .life = effect->life.draw(),
            .sizeFactor = usualSize > 0 ? effect->startSize.draw() / usualSize : 1,
            .rotation = effect->rotation.draw(),
            .spin = effect->spin.draw()};
}

void Emitter::moveParticles(float seconds) {
    // Exponential, so the drag over a given time does not depend on how that time is cut into
    // steps.
    const float speedKept = std::exp(-effect->drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * speedKept + effect->gravity * seconds;
        particle.offset += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles,
                  [](const Particle& particle) { return particle.age >= particle.life; });
}

void Emitter::draw(DrawList& list, const Affine& toTarget) {
    if (particles.empty())
        return;
    const SpriteFrame& picture = effect->picture;
    const Rect unitBox = centredAtUnitWidth(picture);
    // Takes out the emitter's present place, which `toTarget` puts back in, so that `source` stays
    // fixed in the parent's space while offsets turn and scale with the emitter.
    const Affine fromParent = toParent().inverse();
    const Rgba startColor = particleColor ? toRgba(*particleColor, 1) : effect->startColor;
    const Rgba endColor = particleColor ? startColor : effect->endColor;
    const Rgba tint = toRgba(getColor(), static_cast<float>(getOpacity()) / opaque);

    for (const Particle& particle : particles) {
        // A life drawn as zero or less does not get here: `moveParticles` drops such a particle in
        // the step that made it.
        const float share = particle.age / particle.life;
        const float size =
            std::lerp(effect->startSize.middle, effect->endSize, share) * particle.sizeFactor;
        float angle = particle.rotation + particle.spin * particle.age;
        if (effect->alignToMotion)
            angle += std::atan2(particle.velocity.y, particle.velocity.x) * degreesPerRadian;
        Premultiplied shade = premultiply(mix(startColor, endColor, share), tint);
        // With premultiplied blending, an alpha of 0 keeps what lies behind at full strength and
        // adds the colour to it.
        if (effect->additive)
            shade.a = 0;

        const Vec2 centre = fromParent.apply(particle.source) + particle.offset;
        list.addQuad(picture.texture.get(), picture.area, unitBox,
                     toTarget * Affine::place(centre, -angle, {size, size}), shade);
    }
}

} // namespace engine

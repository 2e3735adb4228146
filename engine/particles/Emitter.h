#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <string_view>

namespace engine {

struct Effect;

/// Plays a particle effect from its property list, starting with the next step. Its scale, which
/// may mirror, scales the whole effect. Particles already emitted stay put when it moves.
class Emitter : public Node {
public:
    /// A file that cannot be read gives an emitter that is finished from the start.
    explicit Emitter(std::string_view file);

    bool init() override;

    /// Emits no more; the particles in flight live on.
    void stop() { emitting = false; }
    /// Drops the particles in flight and plays the effect again.
    void restart();
    bool isFinished() const { return !emitting && particles.empty(); }
    void removeWhenFinished() { removesItself = true; }

    /// Replaces both the start and the end colour by an opaque one.
    void setParticleColor(Color tint) { particleColor = tint; }
    /// Replaces the effect's angle: degrees counter-clockwise from the right.
    void aim(float degrees) { aimedAngle = degrees; }

    void update(float seconds) override;

protected:
    void draw(DrawList& list, const Affine& toTarget) override;

private:
    struct Particle {
        Vec2 source; ///< Where the emitter stood, in its parent's space.
        Vec2 offset; ///< From there, in the emitter's own space.
        Vec2 velocity;
        float age;
        float life;
        float sizeFactor;
        float rotation;
        float spin;
    };

    void emitDue(float seconds);
    Particle makeParticle() const;
    void moveParticles(float seconds);

    std::shared_ptr<const Effect> effect;
    std::vector<Particle> particles;
    std::optional<Color> particleColor;
    std::optional<float> aimedAngle;
    float elapsed = 0;
    int emitted = 0;
    bool emitting = false;
    bool removesItself = false;
};

} // namespace engine

/*
 * Runs particle emitters through a harness that advances time in steps, and checks the quads they
 * then draw. The fixture writes an effect file and a one-region atlas, so a test names just the
 * numbers it cares about. A test then moves, stops or restarts the emitter between steps and reads
 * the result from `draw()`.
 */
#include "engine/particles/Emitter.h"
#include "tests/engine/DrawingTest.h"

namespace engine {
namespace {

class Emitters : public DrawingTest {
protected:
    Emitter& addEmitter(std::initializer_list<std::pair<std::string, float>> numbers,
                        std::string entries = "") {
        for (const auto& [key, value] : numbers)
            entries += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
        assets.write("dots.atlas", "page page.png\nregion 0 0 8 8 0 0 8 8 dot\n");
        assets.write("effect.plist", "<plist><dict><key>atlas</key><string>dots.atlas</string>"
                                     "<key>texture</key><string>dot</string>" +
                                         entries + "</dict></plist>");
        return add<Emitter>("effect.plist");
    }
};

// Ten in one second is one each 0.1 s, so 0.45 s lets out five (at 0, 0.1 ... 0.4). With a life of
// 2 s they are still there at 1.45 s, and gone before the last count at 2.95 s.
TEST_F(Emitters, EmitsOverItsDurationAndCanBeStoppedAndRestarted) {
    Emitter& emitter = addEmitter({{"count", 10}, {"duration", 1}, {"life", 2}});
    harness.wait(0.45);
    emitter.stop();
    harness.wait(1);
    EXPECT_EQ(draw().size(), 5u);

    emitter.restart();
    harness.wait(1.5);
    EXPECT_EQ(draw().size(), 10u);
}

TEST_F(Emitters, ABurstStoppedAtOnceShowsNothing) {
    addEmitter({{"count", 10}}).stop();
    harness.step();
    EXPECT_TRUE(draw().empty());
}

TEST_F(Emitters, RemovesItselfOnlyWhenToldAndFinished) {
    const Weak<Emitter> kept = &addEmitter({{"count", 3}, {"life", 0.5f}});
    // Reads the effect file that `addEmitter` has just written, so it must come second.
    const Weak<Emitter> removed = &add<Emitter>("effect.plist");
    removed->removeWhenFinished();
    harness.wait(0.4);
    EXPECT_TRUE(removed);
    harness.wait(0.2);
    EXPECT_FALSE(removed);
    EXPECT_TRUE(kept);
}

TEST_F(Emitters, ParticlesAreScaledAndMirroredButDoNotFollowIt) {
    Emitter& emitter =
        addEmitter({{"count", 1}, {"speed", 60}, {"startSize", 10}, {"endSize", 30}});
    emitter.setPosition({300, 100});
    emitter.setScaleXY({-2, 2});
    harness.step(10);
    emitter.setPosition({900, 500});
    harness.step(20);
    // Thirty steps are half a second of a one-second life: 30 points travelled and a size of 20,
    // both doubled by the scale. Mirrored, that puts the centre at 300 - 60 = 240, whatever the
    // later move to 900.
    EXPECT_THAT(draw().at(0).box, IsBox(220, 80, 40, 40));
}

TEST_F(Emitters, CanBeAimedAndRecoloured) {
    Emitter& emitter =
        addEmitter({{"count", 1}, {"speed", 60}}, "<key>endColor</key><string>ffffff00</string>"
                                                  "<key>additive</key><true/>");
    emitter.aim(90);
    harness.step(12);
    EXPECT_THAT(draw().at(0).box.centre(), IsAt(0, 12));
    // A fifth of the life has gone, so 255 fades to 204; being additive, it has an alpha of zero.
    EXPECT_EQ(draw().at(0).color, (Premultiplied{204, 204, 204, 0}));

    emitter.setParticleColor({10, 20, 30});
    EXPECT_EQ(draw().at(0).color, (Premultiplied{10, 20, 30, 0}));
}

} // namespace
} // namespace engine

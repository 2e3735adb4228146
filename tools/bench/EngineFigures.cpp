/*
 * Measures the cost of drawing sprites, of sines and cosines, and of saving to the store, each as
 * rows of the report. The sprite figures come from a real scene stepped by a harness and are set
 * against the bare writing of the same quads. Times of work done in bulk are divided by the number
 * of items, so the rows give the cost of one.
 */
#include "engine/core/Engine.h"
#include "engine/core/Sines.h"
#include "engine/files/Assets.h"
#include "engine/files/Files.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Sprite.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/engine/EngineHarness.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Measuring.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace bench {

using namespace engine;

namespace {

// Also the number of angles in measureSines(), which takes them in fours, so it must stay a
// multiple of four. The row names spell out 1,000 and have to change with it.
constexpr int spriteCount = 1000;
constexpr auto spriteName = "bgTile.png";

class Spinner : public Node {
public:
    void update(float seconds) override {
        for (const auto& sprite : getChildren()) {
            // One subtraction is enough while a step turns a sprite by less than a full circle,
            // which at this speed takes four seconds: 359 and 1.5 more become 0.5.
            const float angle = sprite->getRotation() + 90 * seconds;
            sprite->setRotation(angle < 360 ? angle : angle - 360);
        }
    }
};

/// Writes the quads of the spinner's sprites into a list of their own, as the last frame placed
/// them.
double nanosecondsToWriteVertices(const Node& spinner) {
    struct Placed {
        Texture* texture;
        TextureArea area;
        Rect box;
        Affine toTarget;
    };
    // The quads hold bare texture pointers, so the frame stays in scope until the timing is over.
    // The transforms are worked out here, outside the timed part.
    const auto frame = Engine::get().assets().spriteFrame(spriteName);
    std::vector<Placed> quads;
    const Affine toTarget = DrawList::toTarget(720) * spinner.toParent();
    for (const auto& child : spinner.getChildren())
        quads.push_back(
            {frame->texture.get(), frame->area, frame->trimmed, toTarget * child->toParent()});
    DrawList list;
    const Premultiplied colour = premultiply(white, opaque);
    return nanosecondsPerCall([&] {
        // Each call starts from an empty list, or the quads of earlier calls would pile up.
        list.clear();
        for (const Placed& quad : quads)
            list.addQuad(quad.texture, quad.area, quad.box, quad.toTarget, colour);
        benchmark::DoNotOptimize(list.vertices().data());
    });
}

void measureSprites(Report& report) {
    support::EngineHarness harness;
    Scene& scene = harness.startEmpty();
    harness.engine().files().setSearchPaths({"hd"});
    auto* spinner = create<Spinner>();
    for (int index = 0; index < spriteCount; ++index) {
        auto* sprite = create<Sprite>(spriteName);
        sprite->setPosition({static_cast<float>(index), static_cast<float>(index % 720)});
        sprite->setRotation(static_cast<float>(index % 360));
        spinner->addChild(sprite);
    }
    scene.addChild(spinner);
    spinner->scheduleUpdate();

    // What the scene graph adds is measured against the least that any drawing must do: the
    // vertices of the same quads, written from transforms already known.
    const double alone = nanosecondsToWriteVertices(*spinner) / spriteCount;
    report.row("one of 1,000 rotating sprites, its vertices alone", alone, "ns");
    // The last argument is twice the bare cost but at least 20: 8 ns alone gives 20, 15 ns gives
    // 30.
    report.row("one of 1,000 rotating sprites, from scene graph to vertices",
               nanosecondsPerCall([&] { harness.step(); }) / spriteCount, "ns",
               std::max(20.0, 2 * alone));
    // Reads the list left by the last timed step. The sprites show one and the same picture, so
    // their quads can share a batch.
    report.row("their draw calls", std::ssize(harness.engine().drawList().batches()), "", 1);
    // Counted after the timed steps, when buffers have had many frames to grow to their size.
    report.row("allocations in 600 of their frames", allocationsIn([&] { harness.step(600); }), "",
               0);
}

/// Per angle, of as many as the rotating sprites have, each a little apart.
void measureSines(Report& report) {
    std::vector<float> angles(spriteCount);
    // Runs from -350 to 349.3 degrees, so both signs and nearly a full turn each way are covered.
    for (std::size_t index = 0; index < angles.size(); ++index)
        angles[index] = static_cast<float>(index) * 0.7f - 350;
    // Each call of `work` goes through the whole list, which spreads the cost of the std::function
    // over 1,000 angles.
    const auto perAngle = [&](const std::function<void()>& work) {
        return nanosecondsPerCall(work) / spriteCount;
    };
    report.row("a sine and cosine, by the C library", perAngle([&] {
                   for (const float degrees : angles) {
                       // The conversion belongs in the timing, as the other two rows also start
                       // from degrees.
                       const float radians = degrees / degreesPerRadian;
                       benchmark::DoNotOptimize(std::sin(radians));
                       benchmark::DoNotOptimize(std::cos(radians));
                   }
               }),
               "ns");
    report.row("a sine and cosine, one at a time", perAngle([&] {
                   for (const float degrees : angles)
                       benchmark::DoNotOptimize(sineAndCosine(degrees));
               }),
               "ns");
    report.row("a sine and cosine, four at a time", perAngle([&] {
                   for (std::size_t first = 0; first < angles.size(); first += 4) {
                       lanes::Four sines, cosines;
                       sinesAndCosines(lanes::Four{angles[first], angles[first + 1],
                                                   angles[first + 2], angles[first + 3]},
                                       sines, cosines);
                       benchmark::DoNotOptimize(sines);
                       benchmark::DoNotOptimize(cosines);
                   }
               }),
               "ns");
}

void measureFlush(Report& report) {
    // Declared before the store, so it is destroyed after it.
    const support::TemporaryFolder folder;
    KeyValueStore store(folder.path());
    std::vector<double> times;
    for (int value = 0; value < 2000; ++value) {
        store.setInt("first", value);
        store.setInt("second", -value);
        // Only the flush is timed. Both values change from round to round, so there is something
        // new to write, and the median keeps a few slow writes from moving the figure.
        times.push_back(milliseconds(wallClock, [&] { store.flush(); }));
    }
    report.row("a flush of two keys, median", median(times), "ms", 0.1);
}

} // namespace

void measureEngine(Report& report) {
    report.heading("Engine");
    measureSprites(report);
    measureSines(report);
    measureFlush(report);
}

} // namespace bench

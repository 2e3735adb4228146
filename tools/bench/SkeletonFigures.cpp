/*
 * Times two things without a window: launching the game, and reading all the baked skeletons into
 * an engine of their own, for which it also takes the growth of the heap. Constructing an
 * `AllSkeletons` is the whole measurement, and its results stay in its members. The times are
 * medians over several turns; the heap figure is that of the last turn. None of the rows has a
 * limit.
 */
#include "engine/files/Files.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/support/GameHarness.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Measuring.h"

#include <malloc.h>

namespace bench {

using namespace quorrin;

namespace {

// In bytes. Large blocks that malloc maps on their own are missing from `uordblks`, so `hblkhd`
// adds them.
double heapInUse() {
    const auto info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

/// Every baked skeleton, read once into a fresh engine; its atlases are read first, as they are
/// not the skeletons' own.
struct AllSkeletons {
    AllSkeletons() {
        harness.startEmpty();
        harness.engine().files().setSearchPaths({"json", "hd"});
        for (const char* atlas : {"s1.atlas", "s3.atlas"})
            engine::loadAtlas(atlas);
        const double heapBefore = heapInUse();
        // The qualifier is needed because the member `milliseconds` hides the function.
        milliseconds = bench::milliseconds(wallClock, [&] {
            for (const std::string& name : support::bakedSkeletonsAfter("")) {
                // Those on the figures' atlas; the others are on the widgets'.
                const bool isFigure =
                    name.starts_with("stickman") || name == "logo" || name == "button";
                // Kept until after the second heap reading, so that the skeletons are still there
                // to be counted.
                read.push_back(engine::loadSkeletonData(name + ".json",
                                                        isFigure ? "s1.atlas" : "s3.atlas", 0.5f));
                require(read.back() != nullptr, name + " to be read");
            }
        });
        mebibytes = (heapInUse() - heapBefore) / bytesPerMebibyte;
    }

    // Declared before `read`, so it is destroyed after it: the skeletons go while their engine
    // still stands.
    support::EngineHarness harness;
    std::vector<engine::SkeletonDataPtr> read;
    double milliseconds = 0;
    double mebibytes = 0;
};

} // namespace

void measureSkeletons(Report& report) {
    report.heading("Skeletons and the launch, headless");
    std::vector<double> launches;
    for (int turn = 0; turn < 9; ++turn) {
        // Lives outside the timed work, so that tearing the game down at the end of the turn is
        // not part of the launch.
        std::optional<GameHarness> game;
        launches.push_back(milliseconds(wallClock, [&] { game.emplace(); }));
    }
    report.row("launching the game to its first frame, median", median(launches), "ms");

    std::vector<double> reads;
    double mebibytes = 0;
    for (int turn = 0; turn < 5; ++turn) {
        const AllSkeletons all;
        reads.push_back(all.milliseconds);
        mebibytes = all.mebibytes;
    }
    report.row("reading every baked skeleton, median", median(reads), "ms");
    report.row("the heap that they hold", mebibytes, "MiB");
}

} // namespace bench

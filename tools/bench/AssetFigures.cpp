/*
 * Times the baker as a separate process, twice into one temporary folder, and adds up what the
 * baked textures take once decoded. The order of the rows matters: the first bake needs the folder
 * empty, the second needs the results of the first, and the last row reads the files they wrote.
 */
#include "engine/render/Image.h"
#include "tests/support/GameHarness.h"
#include "tests/support/engine/ChildProcess.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Measuring.h"

#include <filesystem>

namespace bench {
namespace {

double secondsToBake(const support::TemporaryFolder& build) {
    const auto bake = [&] {
        support::ChildProcess baker({QUORRIN_BUILD "/bake", QUORRIN_SOURCE "/assets",
                                     QUORRIN_SOURCE "/tools/bake", build.path()});
        // A bake that failed early would otherwise pass for a fast one.
        quorrin::require(baker.exitStatus() == 0, "a bake, not " + baker.output());
    };
    return milliseconds(wallClock, bake) / 1000;
}

double decodedMebibytes(const std::string& folder) {
    double bytes = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".png")
            continue;
        const auto [width, height] = engine::readPngSize(file.path());
        // Starting with sizeof makes the product a std::size_t, which has room for large pictures.
        bytes += static_cast<double>(sizeof(engine::Premultiplied) * width * height);
    }
    return bytes / bytesPerMebibyte;
}

} // namespace

void measureAssets(Report& report) {
    report.heading("Assets");
    const support::TemporaryFolder build;
    report.row("a bake from nothing", secondsToBake(build), "s", 60);
    report.row("a bake with nothing changed", secondsToBake(build), "s", 1);
    report.row("the \"hd\" textures, decoded", decodedMebibytes(build / "assets/hd"), "MiB", 64);
}

} // namespace bench

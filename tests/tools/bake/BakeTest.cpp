#include "tests/tools/bake/Bakery.h"

#include <filesystem>

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr const char* dots =
    R"(<svg to="s1 s3 image"><circle name="dot" class="ink" r="20"/></svg>)";
constexpr const char* icons = R"(<svg to="s2"><use name="icon" href="#dot"/></svg>)";

void writeOneOfEach(Bakery& bakery) {
    bakery.write("dots.svg", dots);
    bakery.write("icons.svg", icons);
    bakery.write("bars.svg", R"(<svg to="s3"><rect name="bar" width="40" height="8"/></svg>)");
    bakery.write("rigs/toy.rig", "skeleton toy s1\npart body root dot\n");
    bakery.write("a.effect", "hit splash\n  texture dot\n  count 3\n");
    bakery.write("a.sound", "voice tick\n  noise decay 0.05\n"
                            "sound shot takes 2\n  play tick\n"
                            "sound beep\n  sine decay 0.05\n"
                            "loop tune tempo 300\n  tick\n    x . o .\n");
}

std::map<std::string, std::string> allBaked(const Bakery& bakery) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(bakery.folder / "output"))
        if (entry.is_regular_file()) {
            const std::string path = entry.path().lexically_relative(bakery.folder / "output");
            files[path] = bakery.baked(path);
        }
    return files;
}

TEST(Bake, GivesTheSameBytesFromNothingAsStepByStep) {
    Bakery atOnce, stepByStep;
    writeOneOfEach(atOnce);
    atOnce.bake();

    writeOneOfEach(stepByStep);
    stepByStep.write("dots.svg", R"(<svg to="s1 s3 image"><circle name="dot old" r="30"/></svg>)");
    stepByStep.write("gone.sound", "sound gone\n  saw decay 0.05\n");
    stepByStep.bake();
    stepByStep.write("dots.svg", dots);
    fs::remove(stepByStep.folder / "sources/gone.sound");
    fs::remove(stepByStep.folder / "output/sfx/shot2.mp3");
    stepByStep.bake();

    const auto expected = allBaked(atOnce), found = allBaked(stepByStep);
    EXPECT_TRUE(expected.contains("json/toy.skel") && expected.contains("music/tune.mp3"));
    for (const auto& [path, bytes] : found)
        EXPECT_TRUE(expected.contains(path) && expected.at(path) == bytes) << path;
    EXPECT_EQ(found.size(), expected.size());
}

TEST(Bake, RedoesOnlyWhatAChangeReaches) {
    Bakery bakery;
    writeOneOfEach(bakery);
    bakery.bake();
    EXPECT_EQ(bakery.bake(), 0);

    bakery.write("bars.svg",
                 R"(<svg to="s3"><rect name="bar" fill="red" width="40" height="8"/></svg>)");
    EXPECT_EQ(bakery.bake(), 1 + 4 + 4) << "the sheet, and its pages and atlas at each resolution";

    bakery.folder.write("code/particles/Particles.cpp", "changed");
    EXPECT_EQ(bakery.bake(), 1) << "the one job of the stage whose code changed";
}

TEST(Bake, GoesOnComplainingUntilTheSourceIsMended) {
    Bakery bakery;
    writeOneOfEach(bakery);
    bakery.bake();
    bakery.write("a.effect", "hit splash\n  texture blot\n  count 3\n");
    EXPECT_THAT(bakery.complaint(), HasSubstr("blot"));
    EXPECT_THAT(bakery.complaint(), HasSubstr("blot"));
    writeOneOfEach(bakery);
    EXPECT_EQ(bakery.bake(), 1);
}

TEST(Bake, NeverTakesItsSourcesForStaleOutput) {
    Bakery bakery;
    const std::string sources = bakery.folder / "sources";
    EXPECT_THROW(bakeAll({sources, sources, bakery.folder / "cache", ""}), BakeError);
    EXPECT_TRUE(fs::exists(sources + "/pictures/ink.css"));
}

TEST(Bake, StopsWithFileLineAndReason) {
    struct Case {
        const char *file, *text, *complaint;
    };
    // clang-format off
    const Case cases[] = {
        {"x.svg", "<svg>\n<g>\n</svg>", "x.svg:3: Start-end tags mismatch"},
        {"x.svg", "<svg>\n<g name='a'/></svg>", "x.svg:2: \"to\" must say"},
        {"x.svg", "<svg to='s1'>\n<path name='a' d='oops'/></svg>", "x.svg:2: \"a\" draws nothing"},
        {"x.svg", "<svg to='s1'>\n<use name='a' href='#b'/></svg>", "x.svg:2: no sheet has #b"},
        {"x.svg", "<svg to='s1'>\n<use name='a' href='#a'/></svg>", "x.svg:2: #a refers to itself"},
        {"x.svg", "<svg to='s1'>\n<g name='dot'/></svg>", "x.svg:2: \"dot\" is already drawn at dots.svg:1"},
        {"x.svg", "<svg to='s1'>\n<g name='a' size='9 -1'/></svg>", "x.svg:2: size takes 2 numbers"},
        {"x.svg", "<svg to='s1'>\n<g name='a' size='9 3000'/></svg>", "x.svg:2: \"a\" is larger than 2048"},
        {"x.svg", "<svg to='s1'>\n<text name='a' style=\"font-family: 'No Such Face'\">A</text></svg>", "x.svg:2: the font \"No Such Face\" is not installed"},
        {"x.svg", "<svg to='s1'>\n<text name='a' font-family=\"DejaVu Sans, Nosuch\">A</text></svg>", "x.svg:2: the font \"Nosuch\" is not"},
        {"pictures/ink.css", "\n.lettered { font-family: \"No Such Face\", sans-serif; }", "pictures/ink.css:2: the font \"No Such Face\""},
        {"rigs/x.rig", "skeleton x s1\npart a root nose", "rigs/x.rig:2: "},
        {"x.effect", "hit a\n  texture dot\n  count many", "x.effect:3: \"many\" is not a number"},
        {"x.effect", "hit a\n  texture dot\n  colour 1", "x.effect:3: an effect has no \"colour\""},
        {"x.effect", "hit a\n    count 1\n  life 1", "x.effect:3: the indentation matches no line"},
        {"x.sound", "sound a\n  sine decay 0", "x.sound:2: decay must be"},
        {"x.sound", "sound a\n  sine pich 3", "x.sound:2: \"sine\" has no \"pich\""},
        {"x.sound", "sound a\n  play a", "x.sound:2: \"a\" plays itself"},
        {"x.sound", "voice v\n  sine\nloop a\n  v\n    C4 H4", "x.sound:5: \"H4\" is not a note"},
        {"x.sound", "voice v\n  sine\nloop a\n  v\n    x x x x x", "x.sound:5: a bar cannot have 5 steps"},
        {"x.sound", "voice v\n  sine\nloop a\n  v\n    x | x\n  v\n    x | x | x", "x.sound:4: 2 bars do not repeat to fill 3"},
    };
    // clang-format on
    for (const Case& bad : cases) {
        Bakery bakery;
        bakery.write("dots.svg", dots);
        bakery.write(bad.file, bad.text);
        EXPECT_THAT(bakery.complaint(), testing::StartsWith(bad.complaint));
    }
}

TEST(Bake, TurnsAHitAwayFromTheMiddleForEachPanel) {
    Bakery bakery;
    bakery.write("dots.svg", dots);
    bakery.write("a.effect", "hit splash\n  texture dot\n  count 3\n  angle 10\n");
    bakery.bake();
    for (const auto& [letter, angle] :
         {std::pair{"A", "145"}, {"C", "195"}, {"E", "10"}, {"F", "-15"}})
        EXPECT_THAT(bakery.baked("particles/splash" + std::string(letter) + ".plist"),
                    HasSubstr("<key>angle</key>\n<real>" + std::string(angle) + "<"));
}

} // namespace
} // namespace bake

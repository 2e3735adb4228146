#include "tools/bake/rigs/Rigs.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

using Json = nlohmann::json;

std::map<std::string, Json> compile(const std::string& text) {
    PictureIndex pictures;
    pictures.canvases["s1"] = {{"HATfez", {-50, -80, 100, 80}}, {"HATcap", {}}, {"wig", {}}};
    const Source rig{"rigs/toy.rig", text};
    return compileRig(rig, {rig}, pictures);
}

Json compileToy(const std::string& steps) {
    return compile("skeleton toy s1\n" + steps).at("toy");
}

TEST(Rigs, ATableMakesASkeletonOfEachRow) {
    const auto files = compile(R"(
table toys
  name height
  ball 10
  kite (2 * -(3 + 4))
define body lift=1
  bone "main body" root y=($height * $lift)
each toys
  skeleton ${name}Toy s1
  if $name is kite; body lift=2
  else; body
)");
    EXPECT_EQ(files.at("ballToy")["bones"][1],
              R"({"name": "main body", "parent": "root", "y": 10})"_json);
    EXPECT_EQ(files.at("kiteToy")["bones"][1]["y"], -28);
}

TEST(Rigs, PicturesAttachByPrefixWithTheirPivotOnTheBone) {
    const Json hats = compileToy("slot hat root\npictures hat HAT")["skins"]["default"]["hat"];
    EXPECT_EQ(hats.size(), 2u);
    EXPECT_EQ(hats["HATfez"], R"({"width": 100, "height": 80, "y": 40})"_json);
}

TEST(Rigs, WhatOneAnimationMovesTheOthersPutBack) {
    const Json animations = compileToy(R"(
part lid root wig rotate=10
animation idle 2
animation open
  at 0.5 step; pose lid rotate=80; hide lid
)")["animations"];
    EXPECT_EQ(animations["open"]["bones"]["lid"]["rotate"], R"([[0,0,"stepped"], [0.5,80]])"_json);
    EXPECT_EQ(animations["idle"], R"({"duration": 2, "bones": {"lid": {"rotate": [[0, 0]]}},
                                      "slots": {"lid": {"attachment": [[0, "wig"]]}}})"_json);
}

TEST(Rigs, ALimbBendsToItsTargetOrStretchesTowardsIt) {
    const struct {
        std::string target;
        double shoulder, elbow;
    } cases[] = {{"100 100", 90, -90},
                 {"200 0 bend=-1", 0, 0},
                 {"0 -900", -90, 0},
                 {"100 0 bend=-1", -60, 120}};
    for (const auto& [target, shoulder, elbow] : cases) {
        const Json bones = compileToy("bone arm root; bone forearm arm x=100\n"
                                      "bone hand forearm x=100; reach hand " +
                                      target)["bones"];
        EXPECT_EQ(bones[1].value("rotation", 0.0), shoulder) << target;
        EXPECT_EQ(bones[2].value("rotation", 0.0), elbow) << target;
    }
}

TEST(Rigs, ABadRigIsRefusedWithItsLineAndTheReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"slot hat root HATbowler", "2: there is no picture \"HATbowler\" in s1"},
        {"bone arm torso", "2: there is no bone \"torso\""},
        {"bone arm root\nbone arm root", "3: the name \"arm\" is taken"},
        {"bone arm root angle=3", "2: \"bone\" has no option \"angle\""},
        {"bone arm root x=(1 / 0)", "2: \"(1 / 0)\" is not a number"},
        {"bone arm root x=(1 + 2", "2: a quote or a bracket is not closed"},
        {"bone arm root x=$far", "2: there is no variable \"far\""},
        {"bone arm root scale=0", "2: no animation could undo"},
        {"slot hat root color=red", "2: \"red\" is not a colour"},
        {"wiggle", "2: \"wiggle\" is neither a command nor defined"},
        {"reach root 1 1", "2: \"root\" is not the end of a limb"},
        {"animation a\nat 1 wobbly", "3: there is no ease \"wobbly\""},
        {"animation a\nbone arm root", "3: bones and slots come before the animations"},
        {"table t\n  a b\n  1", "4: this row does not have a word for each column"},
        {"define again\n  again\nagain", "3: this is nested without end"},
        {"include other.rig", "2: there is no rig \"other.rig\""},
        {"skeleton toy s1", "2: there already is a skeleton \"toy\""},
    };
    for (const auto& bad : cases)
        EXPECT_THAT(
            [&] { compileToy(bad.first); },
            testing::ThrowsMessage<BakeError>(testing::StartsWith("rigs/toy.rig:" + bad.second)));
}

} // namespace
} // namespace bake

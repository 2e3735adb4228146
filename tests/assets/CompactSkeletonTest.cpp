// The baker's compact form of a skeleton against the JSON that it stands for.

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/engine/DrawingTest.h"
#include "tools/bake/rigs/SkeletonCompact.h"

#include <cstdio>

namespace engine {
namespace {

// Something of every kind that the reader knows, with numbers that no float holds exactly.
constexpr std::string_view figure = R"({
  "bones": [{"name": "root"},
            {"name": "arm", "parent": "root", "x": 10.1, "y": -3, "rotation": 33.3,
             "scaleX": 0.7, "scaleY": 1.1},
            {"name": "hand", "parent": "arm", "x": 100}],
  "slots": [{"name": "gun", "bone": "hand", "attachment": "big gun", "color": "ff8040c0"},
            {"name": "hat", "bone": "root"}],
  "skins": {
    "1": {"hat": {"cap": {"region": "hat", "width": 50, "height": 50, "rotation": 12.5}}},
    "default": {"gun": {"big gun": {"width": 40.3, "height": 20, "x": 20, "scaleX": -1}},
                "hat": {"cap": {"region": "hat", "width": 10, "height": 10, "y": 0.3}}}},
  "animations": {
    "slide": {"bones": {"arm": {"translate": [[0, 0, 0], [1, 60.7, 0.1]]}}},
    "jump": {"duration": 2.5,
             "bones": {"arm": {"translate": [[0, 0, 5, "stepped"], [1, 0, 50]]},
                       "hand": {"rotate": [[0, 1.1, [0.2, 0, 0.3, 1.4]], [0.3, -720]],
                                "scale": [[0.1, 2, 0.9, "stepped"], [0.2, 1, 1]]}}},
    "vanish": {"slots": {"gun": {"color": [[0, "ffffffff", [1, 0, 0, 1.5]], [1, "ffffff00"]],
                                 "attachment": [[0, "big gun"], [0.75, null]]},
                         "hat": {"attachment": [[0.5, "cap"]]}}}}
})";

/// All that the data holds, with every number exact.
std::string describe(const SkeletonData& data) {
    std::string text;
    const auto add = [&](float number) {
        std::array<char, 32> digits{};
        // Hexadecimal notation loses nothing, so two texts agree only where the floats are equal:
        // 0.5 is written as 0x1p-1, and even 0 and -0 differ. The leading space keeps neighbouring
        // numbers apart. A float needs at most six hexadecimal digits after the point, so 32
        // characters are ample.
        std::snprintf(digits.data(), digits.size(), " %a", static_cast<double>(number));
        text += digits.data();
    };
    const auto addAffine = [&](const Affine& affine) {
        for (const Vec2 point : {affine.xAxis, affine.yAxis, affine.origin}) {
            add(point.x);
            add(point.y);
        }
    };
    const auto addRect = [&](const Rect& rect) {
        for (const float number : {rect.x, rect.y, rect.width, rect.height})
            add(number);
    };

    // Each bone, skin, slot and animation starts a line of its own, so a failed comparison points
    // at the item that differs.
    for (std::size_t bone = 0; bone < data.bones.size(); ++bone) {
        // The setup pose runs parallel to the bones, and at() throws if it is shorter instead of
        // reading past its end.
        const Placement& setup = data.setupPose.bones.at(bone);
        // The 99 stands for a bone without a parent; with three bones in the figure it cannot be
        // mistaken for a real index.
        text += "\nbone " + data.bones[bone].name + ' ' +
                std::to_string(data.bones[bone].parent.value_or(99));
        for (const float number : {setup.x, setup.y, setup.rotation, setup.scaleX, setup.scaleY})
            add(number);
    }
    // The attachments below are listed by their position in bySkin and not by the skin's name, so
    // the order of the skins is part of what is compared.
    for (const auto& skin : data.skins)
        text += "\nskin " + skin.name;
    for (std::size_t slot = 0; slot < data.slots.size(); ++slot) {
        const SlotPose& setup = data.setupPose.slots.at(slot);
        text += "\nslot " + data.slots[slot].name + ' ' + std::to_string(data.slots[slot].bone) +
                ' ' + std::to_string(setup.attachment);
        for (const float channel : setup.color)
            add(channel);
        for (const auto& choice : data.slots[slot].attachments) {
            text += "\n  " + choice.name;
            for (const auto& attachment : choice.bySkin) {
                // A skin may lack an attachment that another has, as skin "1" lacks the big gun.
                // Writing the gap keeps the entries after it from passing for those of another
                // skin.
                if (!attachment) {
                    text += " none";
                    continue;
                }
                // Only the presence of a page is written, since a pointer's value can differ
                // between two loads of the same figure.
                text += attachment->texture ? " page" : " no page";
                for (const float number :
                     {attachment->area.left, attachment->area.top, attachment->area.right,
                      attachment->area.bottom, attachment->scaleX})
                    add(number);
                addRect(attachment->whole);
                addRect(attachment->trimmed);
                addAffine(attachment->toBone);
            }
        }
    }
    // Animations are written in the order in which the data holds them. The figure names "slide"
    // before "jump", while nlohmann::json sorts the keys of an object, so readers that disagreed
    // about the order would be caught here.
    for (const Animation& animation : data.animations) {
        text += "\nanimation " + animation.name;
        add(animation.duration);
        // The offsets and counts are compared as well as the numbers, so both readers have to lay
        // out the keys of an animation in the same way, not merely hold the same values.
        for (const Timeline& timeline : animation.timelines)
            text += "\n  timeline " + std::to_string(static_cast<int>(timeline.property)) + ' ' +
                    std::to_string(timeline.target) + ' ' + std::to_string(timeline.keyCount) +
                    ' ' + std::to_string(timeline.firstNumber) + ' ' +
                    std::to_string(timeline.firstCurve) + ' ' + std::to_string(timeline.curveCount);
        text += "\n  numbers";
        for (const float number : animation.numbers)
            add(number);
        // A curved key refers to its curve by index, so the pairs are written here and the shapes
        // themselves after them.
        for (const CurvedKey& curved : animation.curvedKeys)
            text +=
                "\n  curved key " + std::to_string(curved.key) + ' ' + std::to_string(curved.shape);
        for (const Curve& curve : animation.curves) {
            text += "\n  curve " + std::to_string(static_cast<int>(curve.kind));
            for (const float number : {curve.x1, curve.y1, curve.x2, curve.y2})
                add(number);
        }
    }
    return text;
}

class CompactSkeletons : public DrawingTest {
protected:
    // Both tests load their figures against this atlas, so it has to be written before either body
    // runs.
    CompactSkeletons() { assets.write("a.atlas", figureAtlas); }
};

// Loads one figure by both routes and compares the descriptions, which covers every field that
// describe() writes.
TEST_F(CompactSkeletons, ReadAsTheirJsonDoes) {
    assets.write("plain.json", figure);
    // There is no compact.json among the files written here, so the load below can succeed only by
    // way of compact.skel.
    assets.write("compact.skel", bake::toCompact(nlohmann::json::parse(figure)));
    // Scale 1 leaves the numbers as they were read. At 0.3, which no float holds exactly, a reader
    // that rounded or multiplied in another order would differ in the last bits.
    for (const float scale : {1.f, 0.3f}) {
        const auto plain = loadSkeletonData("plain.json", "a.atlas", scale);
        const auto compact = loadSkeletonData("compact.json", "a.atlas", scale);
        ASSERT_TRUE(plain && compact);
        EXPECT_EQ(describe(*compact), describe(*plain));
        // The data keeps the name that was asked for, not that of the file that was read.
        EXPECT_EQ(compact->file, "compact.json");
    }
}

TEST_F(CompactSkeletons, AreReadInPlaceOfTheirJson) {
    // The two files disagree on purpose: this JSON has no bones, so the three counted below, root,
    // arm and hand, can only come from the compact file.
    assets.write("figure.json", "{\"bones\": [], \"slots\": []}");
    assets.write("figure.skel", bake::toCompact(nlohmann::json::parse(figure)));
    const auto data = loadSkeletonData("figure.json", "a.atlas", 1);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->bones.size(), 3u);
}

} // namespace
} // namespace engine

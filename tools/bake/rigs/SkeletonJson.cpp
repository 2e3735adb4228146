/*
 * Turns a finished skeleton into JSON: set-up pose first, then skins, then animations. Keys are
 * written property by property across all the animations, because a property that one of them
 * moves has to appear in the others as well. Values are rounded and usual ones left out, and keys
 * are stored relative to the set-up pose.
 */
#include "tools/bake/rigs/SkeletonJson.h"

#include "tools/bake/rigs/Pose.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using Json = nlohmann::json;

// Finer steps than these cannot be seen, and only lengthen the file.
constexpr double coarse = 10, fine = 1000;

// With 10 steps per unit, 12.34 becomes 12.3. A whole result is stored as an integer, which drops
// the ".0" from the file and turns -0 into 0.
Json rounded(double value, double stepsPerUnit) {
    const double result = std::round(value * stepsPerUnit) / stepsPerUnit;
    return result == std::trunc(result) ? Json(static_cast<long>(result)) : Json(result);
}

// Compares after rounding, so an x of 0.04 is left out just like 0.
void addPlacement(Json& object, const Placement& placement) {
    const auto addUnlessUsual = [&](const char* name, Json value, int usual) {
        if (value != usual)
            object[name] = std::move(value);
    };
    addUnlessUsual("x", rounded(placement.position[0], coarse), 0);
    addUnlessUsual("y", rounded(placement.position[1], coarse), 0);
    addUnlessUsual("rotation", rounded(placement.rotation, coarse), 0);
    addUnlessUsual("scaleX", rounded(placement.scale[0], fine), 1);
    addUnlessUsual("scaleY", rounded(placement.scale[1], fine), 1);
}

Json boneJson(const Skeleton& skeleton, const Bone& bone) {
    Json object{{"name", bone.name}};
    if (bone.parent)
        object["parent"] = skeleton.bones[*bone.parent].name;
    addPlacement(object, bone.setup);
    return object;
}

Json slotJson(const Skeleton& skeleton, const Slot& slot) {
    Json object{{"name", slot.name}, {"bone", skeleton.bones[slot.bone].name}};
    if (!slot.attachment.empty())
        object["attachment"] = slot.attachment;
    if (slot.colour != Slot().colour)
        object["color"] = slot.colour;
    return object;
}

Json attachmentJson(const std::string& name, const Attachment& attachment) {
    const Canvas& canvas = attachment.canvas;
    Json object{{"width", rounded(canvas.width, coarse)},
                {"height", rounded(canvas.height, coarse)}};
    if (attachment.picture != name)
        object["region"] = attachment.picture;
    // The JSON places a picture by its centre, the rig by its pivot. The pivot's matrix carries
    // the canvas centre to its new position, with y negated, while rotation and scale stay those
    // of the pivot.
    Placement centre = attachment.pivot;
    centre.position = Matrix::of(attachment.pivot).point({canvas.centreX(), -canvas.centreY()});
    addPlacement(object, centre);
    return object;
}

/// Writes the timelines of one property of one bone or slot into all the animations.
template <typename Keys, typename Value>
struct Property {
    const char* name;
    // Two steps lead to a timeline: `owners` picks the bones or slots of an animation, `timeline`
    // the property of one of them.
    std::vector<Keys> Animation::*owners;
    Timeline<Value> Keys::*timeline;
    // False for values that switch at once: their keys carry no ease, and one that repeats the
    // value before it is dropped.
    bool eased = true;

    /// `encode` turns a value into the array of what a key holds after its time.
    template <typename Encode>
    void write(Json& animations, const Skeleton& skeleton, const char* group, std::size_t index,
               const std::string& owner, const Value& setup, Encode encode) const {
        // The index is not checked, so each animation needs an entry for every bone and slot of
        // the skeleton.
        const auto timelineIn = [&](const Animation& animation) -> const Timeline<Value>& {
            return (animation.*owners)[index].*timeline;
        };
        const auto isKeyedIn = [&](const Animation& each) { return !timelineIn(each).empty(); };
        if (std::ranges::none_of(skeleton.animations, isKeyedIn))
            return;
        for (const Animation& animation : skeleton.animations) {
            // Works on a copy, as the key added below must not get into the skeleton.
            // `try_emplace` leaves a key that is already at 0 alone.
            Timeline<Value> keys = timelineIn(animation);
            keys.try_emplace(0.0, Key<Value>{setup, {}});
            animations[animation.name][group][owner][name] = keysJson(keys, encode);
        }
    }

    template <typename Encode>
    Json keysJson(const Timeline<Value>& keys, Encode encode) const {
        Json result = Json::array();
        Json previous;
        for (auto key = keys.begin(); key != keys.end(); ++key) {
            const auto next = std::next(key);
            Json values = encode(key->second.value);
            const bool changesNext = next != keys.end() && encode(next->second.value) != values;
            // Drops keys that repeat the value before them, unless an eased change starts there.
            // For values 0, 5, 5, 5, 0 at times 0 to 4, the key at 2 goes, but the one at 3 stays:
            // without it the fall to 0 would begin at time 1. The first key is kept, since
            // `previous` is still null. Values are compared as encoded, so differences lost in
            // rounding do not count.
            if (values == previous && !(changesNext && eased))
                continue;
            // Must be taken before the time is inserted, or no two keys would compare equal.
            previous = values;
            values.insert(values.begin(), rounded(key->first, fine));
            // A rig names the ease on the key that it leads to, the file on the one before.
            if (changesNext && eased && next->second.ease.stepped)
                values.push_back("stepped");
            else if (changesNext && eased && next->second.ease.bezier)
                values.push_back(*next->second.ease.bezier);
            result.push_back(std::move(values));
        }
        return result;
    }
};

// Position and rotation are keyed as differences from the set-up pose, scale as a factor of it. A
// bone set up at x 20 and keyed at 26 gets 6; a scale of 2 keyed at 3 gets 1.5. The set-up scale
// therefore must not be 0.
void addBoneKeys(Json& animations, const Skeleton& skeleton, std::size_t index) {
    const std::string& bone = skeleton.bones[index].name;
    const Placement& setup = skeleton.bones[index].setup;

    Property<BoneKeys, Pair>{"translate", &Animation::bones, &BoneKeys::position}.write(
        animations, skeleton, "bones", index, bone, setup.position, [&](Pair position) {
            return Json::array({rounded(position[0] - setup.position[0], coarse),
                                rounded(position[1] - setup.position[1], coarse)});
        });
    Property<BoneKeys, double>{"rotate", &Animation::bones, &BoneKeys::rotation}.write(
        animations, skeleton, "bones", index, bone, setup.rotation,
        [&](double rotation) { return Json::array({rounded(rotation - setup.rotation, coarse)}); });
    Property<BoneKeys, Pair>{"scale", &Animation::bones, &BoneKeys::scale}.write(
        animations, skeleton, "bones", index, bone, setup.scale, [&](Pair scale) {
            return Json::array({rounded(scale[0] / setup.scale[0], fine),
                                rounded(scale[1] / setup.scale[1], fine)});
        });
}

void addSlotKeys(Json& animations, const Skeleton& skeleton, std::size_t index) {
    using SlotProperty = Property<SlotKeys, std::string>;
    const Slot& slot = skeleton.slots[index];
    // An empty attachment becomes null, which means that nothing is shown. Colours must not be
    // empty, as `toCompact` accepts only text for them.
    const auto textOrNull = [](const std::string& text) {
        return Json::array({text.empty() ? Json() : Json(text)});
    };
    SlotProperty{"attachment", &Animation::slots, &SlotKeys::attachment, false}.write(
        animations, skeleton, "slots", index, slot.name, slot.attachment, textOrNull);
    SlotProperty{"color", &Animation::slots, &SlotKeys::colour}.write(
        animations, skeleton, "slots", index, slot.name, slot.colour, textOrNull);
}

} // namespace

Json toJson(const Skeleton& skeleton) {
    Json file;
    for (const Bone& bone : skeleton.bones)
        file["bones"].push_back(boneJson(skeleton, bone));
    for (const Slot& slot : skeleton.slots)
        file["slots"].push_back(slotJson(skeleton, slot));
    for (const auto& [skinName, skin] : skeleton.skins)
        for (const auto& [slotName, attachments] : skin)
            for (const auto& [name, attachment] : attachments)
                file["skins"][skinName][slotName][name] = attachmentJson(name, attachment);

    // Created even when there are no animations, so that the member is present.
    Json& animations = file["animations"] = Json::object();
    // Gives each animation an entry, even one for which no keys follow.
    for (const Animation& animation : skeleton.animations)
        animations[animation.name]["duration"] = rounded(animation.duration, fine);
    for (std::size_t bone = 0; bone < skeleton.bones.size(); ++bone)
        addBoneKeys(animations, skeleton, bone);
    for (std::size_t slot = 0; slot < skeleton.slots.size(); ++slot)
        addSlotKeys(animations, skeleton, slot);
    return file;
}

} // namespace bake

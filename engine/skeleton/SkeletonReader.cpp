#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/files/Assets.h"
#include "engine/files/Fields.h"
#include "engine/files/Files.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;
using Property = Timeline::Property;

struct TimelineKind {
    std::string_view name;
    Property property;
    std::size_t valueCount;
};

const std::vector<TimelineKind> boneTimelines{{"rotate", Property::Rotate, 1},
                                              {"translate", Property::Translate, 2},
                                              {"scale", Property::Scale, 2}};
const std::vector<TimelineKind> slotTimelines{{"color", Property::Color, 1},
                                              {"attachment", Property::Attachment, 1}};

const std::string& textOf(const Json& value) {
    return value.get_ref<const std::string&>();
}

const Json::array_t& arrayOf(const Json& value) {
    return value.get_ref<const Json::array_t&>();
}

const Json::object_t& objectOf(const Json& value) {
    return value.get_ref<const Json::object_t&>();
}

/// The object under `key`; an empty one if the key is absent.
const Json::object_t& membersOf(const Json& parent, const char* key) {
    static const Json::object_t none;
    return parent.contains(key) ? objectOf(parent[key]) : none;
}

float numberOf(const Json& value) {
    constexpr double largest = 1e6;
    const auto number = value.get<double>();
    if (std::abs(number) > largest)
        throw AssetError("a number is out of range");
    return static_cast<float>(number);
}

float numberOr(const Json& parent, const char* key, float fallback) {
    return parent.contains(key) ? numberOf(parent[key]) : fallback;
}

template <class Named>
std::size_t require(const std::vector<Named>& list, const char* kind, std::string_view name) {
    if (const auto index = indexOf(list, name))
        return *index;
    throw AssetError(std::string("there is no ") + kind + " " + inQuotes(name));
}

Curve readCurve(const Json& curve) {
    if (curve.is_string() && textOf(curve) == "stepped")
        return {Curve::Kind::Stepped};
    return {Curve::Kind::Bezier, numberOf(curve.at(0)), numberOf(curve.at(1)),
            numberOf(curve.at(2)), numberOf(curve.at(3))};
}

/// Turns a skeleton's JSON into data in which every name is resolved and every length scaled.
class SkeletonReader {
public:
    SkeletonReader(const Atlas& pictures, float loadScale) : atlas(pictures), scale(loadScale) {}

    SkeletonDataPtr read(std::string_view file) && {
        const Json root = Json::parse(Engine::get().files().read(file));
        const Json::array_t& slots = arrayOf(root.at("slots"));
        data.file = file;
        for (const Json& bone : arrayOf(root.at("bones")))
            readBone(bone);
        for (const Json& slot : slots)
            data.slots.push_back({textOf(slot.at("name")), boneNamed(slot.at("bone")), {}});
        readSkins(membersOf(root, "skins"));
        for (std::size_t slot = 0; slot < slots.size(); ++slot)
            data.setupPose.slots.push_back(readSetupPose(slot, slots[slot]));
        for (const auto& [name, animation] : membersOf(root, "animations"))
            data.animations.push_back(readAnimation(name, animation));
        return std::make_shared<SkeletonData>(std::move(data));
    }

private:
    std::size_t boneNamed(const Json& name) const {
        return require(data.bones, "bone", textOf(name));
    }

    int attachmentNamed(std::size_t slot, const Json& name) const {
        if (name.is_null())
            return SlotPose::empty;
        return static_cast<int>(require(data.slots[slot].attachments, "attachment", textOf(name)));
    }

    Placement readPlacement(const Json& source) const {
        return {numberOr(source, "x", 0) * scale, numberOr(source, "y", 0) * scale,
                numberOr(source, "rotation", 0), numberOr(source, "scaleX", 1),
                numberOr(source, "scaleY", 1)};
    }

    void readBone(const Json& source) {
        SkeletonData::Bone bone{textOf(source.at("name")), std::nullopt};
        if (source.contains("parent"))
            bone.parent = boneNamed(source["parent"]);
        data.bones.push_back(std::move(bone));
        data.setupPose.bones.push_back(readPlacement(source));
    }

    SlotPose readSetupPose(std::size_t slot, const Json& source) const {
        const bool isEmpty = !source.contains("attachment");
        return {isEmpty ? SlotPose::empty : attachmentNamed(slot, source["attachment"]),
                parseRgba(source.value("color", "ffffffff"))};
    }

    void readSkins(const Json::object_t& skins) {
        for (const auto& [name, slots] : skins)
            if (!indexOf(data.skins, name))
                data.skins.push_back({name});
        for (const auto& [name, slots] : skins)
            for (const auto& [slot, attachments] : objectOf(slots))
                readAttachments(data.slots[require(data.slots, "slot", slot)],
                                require(data.skins, "skin", name), attachments);
    }

    void readAttachments(SkeletonData::Slot& slot, std::size_t skin, const Json& source) const {
        for (const auto& [name, attachment] : objectOf(source)) {
            const auto index = indexOf(slot.attachments, name).value_or(slot.attachments.size());
            if (index == slot.attachments.size())
                slot.attachments.push_back({name, {data.skins.size(), std::nullopt}});
            slot.attachments[index].bySkin[skin] = readAttachment(name, attachment);
        }
    }

    Attachment readAttachment(const std::string& name, const Json& source) const {
        const SpriteFrame& region = atlas.region(source.value("region", name));
        const float width = numberOf(source.at("width")) * scale;
        const float height = numberOf(source.at("height")) * scale;
        const Rect whole{-width / 2, -height / 2, width, height};
        const Affine fromPixels = Affine::place(
            {whole.x, whole.y}, 0, {width / region.size.width, height / region.size.height});
        const Placement placement = readPlacement(source);
        return {region.texture,      region.area,     whole, fromPixels.apply(region.trimmed),
                toAffine(placement), placement.scaleX};
    }

    Animation readAnimation(const std::string& name, const Json& source) const {
        Animation animation{name, 0, {}};
        for (const auto& [bone, timelines] : membersOf(source, "bones"))
            readTimelines(animation, boneTimelines, require(data.bones, "bone", bone), timelines);
        for (const auto& [slot, timelines] : membersOf(source, "slots"))
            readTimelines(animation, slotTimelines, require(data.slots, "slot", slot), timelines);
        animation.duration = std::max(numberOr(source, "duration", animation.duration), 0.f);
        return animation;
    }

    void readTimelines(Animation& animation, const std::vector<TimelineKind>& kinds,
                       std::size_t target, const Json& source) const {
        for (const auto& [name, keys] : objectOf(source)) {
            const TimelineKind& kind = kinds[require(kinds, "timeline", name)];
            Timeline timeline{kind.property, target, {}};
            timeline.keys.reserve(keys.size());
            for (const Json& key : arrayOf(keys)) {
                const float time = numberOf(key.at(0));
                if (!timeline.keys.empty() && time < timeline.keys.back().time)
                    throw AssetError("the keys of " + inQuotes(animation.name) +
                                     " go back in time");
                const bool hasCurve = key.size() > 1 + kind.valueCount;
                timeline.keys.push_back(
                    {time, readValues(timeline, key), hasCurve ? readCurve(key.back()) : Curve{}});
                animation.duration = std::max(animation.duration, time);
            }
            animation.timelines.push_back(std::move(timeline));
        }
    }

    Timeline::Values readValues(const Timeline& timeline, const Json& key) const {
        if (timeline.property == Property::Color)
            return parseRgba(textOf(key.at(1)));
        if (timeline.property == Property::Attachment)
            return {static_cast<float>(attachmentNamed(timeline.target, key.at(1)))};

        const Placement& setup = data.setupPose.bones[timeline.target];
        const float first = numberOf(key.at(1));
        if (timeline.property == Property::Rotate)
            return {setup.rotation + first};
        const float second = numberOf(key.at(2));
        if (timeline.property == Property::Translate)
            return {setup.x + first * scale, setup.y + second * scale};
        return {setup.scaleX * first, setup.scaleY * second};
    }

    const Atlas& atlas;
    float scale;
    SkeletonData data;
};

} // namespace

SkeletonDataPtr loadSkeletonData(std::string_view jsonFile, std::string_view atlasFile,
                                 float scale) {
    const auto atlas = loadAtlas(atlasFile);
    if (!atlas)
        return nullptr;
    return Engine::get().assets().load<const SkeletonData>(
        jsonFile, [&] { return SkeletonReader(*atlas, scale).read(jsonFile); },
        std::string(atlasFile) + std::to_string(scale));
}

} // namespace engine

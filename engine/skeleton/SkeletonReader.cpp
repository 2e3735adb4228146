/*
 * Loads a skeleton from its JSON or its compact form and turns either into the same shared data. A
 * reader walks its form and hands each piece to `Assembly`, which resolves names, applies the load
 * scale and keeps the lists in step. The order is fixed: bones, slots, skins, the slots' set-up
 * and then animations, since each step looks up what the earlier ones added. Anything that does
 * not fit throws, so no half-read skeleton comes out.
 */
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/files/Assets.h"
#include "engine/files/Fields.h"
#include "engine/files/Files.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <limits>

namespace engine {
namespace {

using Property = Timeline::Property;
using Values = std::array<float, 4>;

/// A number as a file gives it, before any scale.
float inRange(double number) {
    // The comparison is negated so that a NaN, which compares false with everything, is refused
    // along with infinities. Exactly 1e6 still passes.
    constexpr double largest = 1e6;
    if (!(std::abs(number) <= largest))
        throw AssetError("a number is out of range");
    return static_cast<float>(number);
}

// Unlike the lookups of a running figure, which log and go on, a name missing here ends the whole
// load.
template <class Named>
std::size_t require(const std::vector<Named>& list, const char* kind, std::string_view name) {
    if (const auto index = indexOf(list, name))
        return *index;
    throw AssetError(std::string("there is no ") + kind + " " + inQuotes(name));
}

/// Puts skeleton data together from what a file says, in the order of the file: it resolves the
/// names of attachments and skins and works the load scale and the set-up pose into every value.
/// Both forms of the file go through it, so that they give the same data.
class Assembly {
public:
    // The atlas is held by reference and must outlive the assembly. `file` is the JSON's name for
    // both forms.
    Assembly(const Atlas& pictures, float loadScale, std::string_view file)
        : atlas(pictures), scale(loadScale) {
        data.file = file;
    }

    // The readers look names and indexes up in here while it grows, so they find just what has
    // been added up to then.
    const SkeletonData& soFar() const { return data; }

    void addBone(std::string name, std::optional<std::size_t> parent, const Placement& setup) {
        // A timeline keeps its target in 16 bits. The test comes before the addition, so 65,536
        // bones fit, the last with index 65,535, and one more throws.
        if (data.bones.size() > std::numeric_limits<std::uint16_t>::max())
            throw AssetError("there are too many bones");
        data.bones.push_back({std::move(name), parent});
        // Grows together with `data.bones`, so that one index serves both lists.
        data.setupPose.bones.push_back(scaled(setup));
    }

    // The set-up pose gets no entry yet: what the slot shows first is a name that the skins have
    // still to bring. `addSlotSetup` adds it later.
    void addSlot(std::string name, std::size_t bone) {
        if (data.slots.size() > std::numeric_limits<std::uint16_t>::max())
            throw AssetError("there are too many slots");
        data.slots.push_back({std::move(name), bone, {}});
    }

    std::size_t addSkin(std::string_view name) {
        // "default" is in the list from the start, so it keeps index 0 wherever the file names it.
        // A figure's fallback picture relies on that.
        if (const auto known = indexOf(data.skins, name))
            return *known;
        data.skins.push_back({std::string(name)});
        return data.skins.size() - 1;
    }

    /// `width` and `height` are those of the whole picture, before the load scale.
    void addAttachment(std::size_t skin, std::size_t slot, std::string_view name,
                       std::string_view region, Size size, const Placement& centre) {
        auto& choices = data.slots[slot].attachments;
        const auto index = indexOf(choices, name).value_or(choices.size());
        // An index equal to the size means the name is new. Its list gets one empty entry per skin
        // and does not grow afterwards, so all skins must have been added by now.
        if (index == choices.size())
            choices.push_back({std::string(name), {data.skins.size(), std::nullopt}});
        // The same skin, slot and name given again replaces the earlier picture.
        choices[index].bySkin[skin] = attachment(region, size, centre);
    }

    /// After the skins, which make the names known. Slot by slot, in order.
    void addSlotSetup(std::optional<std::string_view> attachment, Rgba color) {
        // The number of set-ups so far is the index of the slot that this one belongs to, so there
        // must be one call for each slot, without gaps.
        const std::size_t slot = data.setupPose.slots.size();
        data.setupPose.slots.push_back({attachmentNamed(slot, attachment), color});
    }

    int attachmentNamed(std::size_t slot, std::optional<std::string_view> name) const {
        if (!name)
            return SlotPose::empty;
        return static_cast<int>(require(data.slots[slot].attachments, "attachment", *name));
    }

    // The reference points into a vector and may dangle once another animation is added, so each
    // one is finished before the next begins.
    Animation& addAnimation(std::string name) {
        return data.animations.emplace_back(Animation{std::move(name), 0, {}, {}, {}, {}});
    }

    /// The key's values of a bone, as the file gives them: the second is unused for a rotation.
    Values boneValues(Property property, std::size_t bone, float first, float second) const {
        // The set-up position already has the load scale in it, so only the key's offset is scaled
        // here. With a scale of 0.5, a bone at x 10 in the file is set up at 5, and a key of 4
        // gives 5 + 2 = 7. Rotations add up: 30 and a key of 15 give 45.
        const Placement& setup = data.setupPose.bones[bone];
        if (property == Property::Rotate)
            return {setup.rotation + first};
        if (property == Property::Translate)
            return {setup.x + first * scale, setup.y + second * scale};
        // Scales multiply and take no load scale: a set-up of 2 and a key of 1.5 give 3. The
        // readers deal with colours and attachments themselves, so only `Scale` is left here.
        return {setup.scaleX * first, setup.scaleY * second};
    }

    /// Adds to the animation's last timeline.
    static void addKey(Animation& animation, float time, const Values& values, const Curve& curve) {
        const Timeline& timeline = animation.timelines.back();
        // The last timeline's keys lie at the end of `numbers`, so its latest time is one stride
        // from the end. A translation key takes three numbers, so its time is the third from last.
        // The first key has none before it and skips the test. Equal times are allowed.
        const std::size_t stride = 1 + Timeline::valueCount(timeline.property);
        if (timeline.keyCount > 0 && time < animation.numbers[animation.numbers.size() - stride])
            throw AssetError("the keys of " + inQuotes(animation.name) + " go back in time");
        // A curve would change nothing between attachments.
        const bool isEased = timeline.property != Property::Attachment;
        // `values` has room for four, and just as many are passed on as the property needs.
        animation.addKey(time, std::span(values).first(stride - 1), isEased ? curve : Curve{});
        animation.duration = std::max(animation.duration, time);
    }

    /// `duration` is the file's, if it gives one.
    static void finishAnimation(Animation& animation, std::optional<float> duration) {
        // A duration from the file wins over the keys, even a shorter one: with a last key at 1.5
        // and a given duration of 1, the result is 1. A negative one becomes 0.
        animation.duration = std::max(duration.value_or(animation.duration), 0.f);
        animation.shrinkToFit();
    }

    // Moves the data out, so the assembly is spent afterwards. That is why it can be called only
    // on an rvalue.
    SkeletonDataPtr finish() && { return std::make_shared<SkeletonData>(std::move(data)); }

private:
    // Only lengths take the load scale; rotation and the two scale factors are independent of it.
    Placement scaled(Placement placement) const {
        placement.x *= scale;
        placement.y *= scale;
        return placement;
    }

    // Fits a region to the size that the skeleton asks for, whatever its size in the atlas. A
    // picture of 100 by 50 at a load scale of 0.5 becomes 50 by 25, with its corner at -25, -12.5.
    // If the region is 200 by 100, each of its pixels covers 0.25, so a trimmed part that starts
    // 20 pixels in starts at x -20.
    Attachment attachment(std::string_view regionName, Size size, const Placement& centre) const {
        const SpriteFrame& region = atlas.region(regionName);
        const float width = size.width * scale;
        const float height = size.height * scale;
        const Rect whole{-width / 2, -height / 2, width, height};
        const Affine fromPixels = Affine::place(
            {whole.x, whole.y}, 0, {width / region.size.width, height / region.size.height});
        const Placement placement = scaled(centre);
        // `scaleX` is kept beside the transform because `Skeleton::getAttachment` reports it on
        // its own.
        return {region.texture,      region.area,     whole, fromPixels.apply(region.trimmed),
                toAffine(placement), placement.scaleX};
    }

    const Atlas& atlas;
    float scale;
    SkeletonData data;
};

// The JSON form.

using Json = nlohmann::json;

// Has a `name` so that `require` can search these tables as it does the skeleton's lists.
struct TimelineKind {
    std::string_view name;
    Property property;
    std::size_t valueCount; ///< In the file.
};

const std::vector<TimelineKind> boneTimelines{{"rotate", Property::Rotate, 1},
                                              {"translate", Property::Translate, 2},
                                              {"scale", Property::Scale, 2}};
// A colour is one text in the file, though its timeline holds four numbers, so
// `Timeline::valueCount` would not do here.
const std::vector<TimelineKind> slotTimelines{{"color", Property::Color, 1},
                                              {"attachment", Property::Attachment, 1}};

// Gives a reference into the document, which must stay alive while it is used. Another type of
// value makes the library throw; the two functions below work alike.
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
    // Static, because the function returns a reference that must outlast the call.
    static const Json::object_t none;
    // A constant `Json` must not be indexed with an absent key, hence the question first.
    return parent.contains(key) ? objectOf(parent[key]) : none;
}

float numberOf(const Json& value) {
    return inRange(value.get<double>());
}

float numberOr(const Json& parent, const char* key, float fallback) {
    return parent.contains(key) ? numberOf(parent[key]) : fallback;
}

// An explicit null means that the slot shows nothing.
std::optional<std::string_view> textOrNull(const Json& value) {
    if (value.is_null())
        return std::nullopt;
    return textOf(value);
}

// Either the text "stepped" or an array with the curve's four numbers. Any other text throws at
// the first `at`.
Curve readCurve(const Json& curve) {
    if (curve.is_string() && textOf(curve) == "stepped")
        return {Curve::Kind::Stepped};
    return {Curve::Kind::Bezier, numberOf(curve.at(0)), numberOf(curve.at(1)),
            numberOf(curve.at(2)), numberOf(curve.at(3))};
}

Placement readPlacement(const Json& source) {
    return {numberOr(source, "x", 0), numberOr(source, "y", 0), numberOr(source, "rotation", 0),
            numberOr(source, "scaleX", 1), numberOr(source, "scaleY", 1)};
}

// Reads the JSON form by name. The views it passes on point into the parsed document, which `read`
// keeps until the end.
class JsonReader {
public:
    JsonReader(const Atlas& pictures, float loadScale, std::string_view file)
        : assembly(pictures, loadScale, file) {}

    SkeletonDataPtr read(const std::string& text) && {
        const Json root = Json::parse(text);
        // Fetched once because the slots are walked twice: for their names and bones before the
        // skins, and for their set-up after them.
        const Json::array_t& slots = arrayOf(root.at("slots"));
        for (const Json& bone : arrayOf(root.at("bones"))) {
            std::optional<std::size_t> parent;
            // The parent is sought among the bones added so far, so a bone listed ahead of its
            // parent is refused. `Skeleton::placeBones` needs that order.
            if (bone.contains("parent"))
                parent = boneNamed(bone["parent"]);
            assembly.addBone(textOf(bone.at("name")), parent, readPlacement(bone));
        }
        for (const Json& slot : slots)
            assembly.addSlot(textOf(slot.at("name")), boneNamed(slot.at("bone")));
        readSkins(membersOf(root, "skins"));
        // No "attachment" and a null one mean the same: the slot starts empty.
        for (const Json& slot : slots)
            assembly.addSlotSetup(slot.contains("attachment") ? textOrNull(slot["attachment"])
                                                              : std::nullopt,
                                  parseRgba(slot.value("color", "ffffffff")));
        for (const auto& [name, animation] : membersOf(root, "animations"))
            readAnimation(name, animation);
        return std::move(assembly).finish();
    }

private:
    std::size_t boneNamed(const Json& name) const {
        return require(assembly.soFar().bones, "bone", textOf(name));
    }

    void readSkins(const Json::object_t& skins) {
        // All names go in before the first attachment, whose list is sized by the number of skins.
        // In the second loop `addSkin` merely finds the index again.
        for (const auto& [name, slots] : skins)
            assembly.addSkin(name);
        for (const auto& [name, slots] : skins) {
            const std::size_t skin = assembly.addSkin(name);
            for (const auto& [slot, attachments] : objectOf(slots)) {
                const std::size_t index = require(assembly.soFar().slots, "slot", slot);
                // An attachment that names no region uses the region of its own name.
                for (const auto& [attachment, source] : objectOf(attachments))
                    assembly.addAttachment(
                        skin, index, attachment, source.value("region", attachment),
                        {numberOf(source.at("width")), numberOf(source.at("height"))},
                        readPlacement(source));
            }
        }
    }

    void readAnimation(const std::string& name, const Json& source) {
        Animation& animation = assembly.addAnimation(name);
        for (const auto& [bone, timelines] : membersOf(source, "bones"))
            readTimelines(animation, boneTimelines, require(assembly.soFar().bones, "bone", bone),
                          timelines);
        for (const auto& [slot, timelines] : membersOf(source, "slots"))
            readTimelines(animation, slotTimelines, require(assembly.soFar().slots, "slot", slot),
                          timelines);
        std::optional<float> duration;
        if (source.contains("duration"))
            duration = numberOf(source["duration"]);
        Assembly::finishAnimation(animation, duration);
    }

    void readTimelines(Animation& animation, const std::vector<TimelineKind>& kinds,
                       std::size_t target, const Json& source) const {
        for (const auto& [name, keys] : objectOf(source)) {
            // A timeline of an unknown name throws, as does a slot's kind under a bone.
            const TimelineKind& kind = kinds[require(kinds, "timeline", name)];
            animation.addTimeline(kind.property, target);
            for (const Json& key : arrayOf(keys)) {
                const float time = numberOf(key.at(0));
                // A key is its time, its values and perhaps a curve. For a rotation, [0.5, 30] has
                // two entries and is linear, while [0.5, 30, "stepped"] has three, more than 1 +
                // 1, so its last entry is the curve.
                const bool hasCurve = key.size() > 1 + kind.valueCount;
                Assembly::addKey(animation, time, readValues(kind.property, target, key),
                                 hasCurve ? readCurve(key.back()) : Curve{});
            }
        }
    }

    Values readValues(Property property, std::size_t target, const Json& key) const {
        if (property == Property::Color)
            return parseRgba(textOf(key.at(1)));
        // The index travels as a float like other values; a float holds whole numbers exactly up
        // to 16,777,216. An empty slot is -1.
        if (property == Property::Attachment)
            return {static_cast<float>(assembly.attachmentNamed(target, textOrNull(key.at(1))))};
        const float first = numberOf(key.at(1));
        // A rotation has no second value: entry 2 of its key would be the curve or be absent.
        const float second = property == Property::Rotate ? 0 : numberOf(key.at(2));
        return assembly.boneValues(property, target, first, second);
    }

    Assembly assembly;
};

// The compact form that the baker writes; the format's page tells its layout.

constexpr std::string_view compactSignature{"skel\x01", 5};
// In an index field this means no bone or no text. `ByteCursor::index` lets it through just where
// the caller allows it.
constexpr std::uint32_t none = 0xffffffff;

/// Reads the compact form's fields from the front of its bytes.
class ByteCursor {
public:
    // Holds a view, not a copy, so the bytes must outlive the cursor and all that `take` returns.
    explicit ByteCursor(std::string_view content) : bytes(content) {}

    std::uint8_t byte() { return static_cast<std::uint8_t>(take(1)[0]); }

    // The lowest byte comes first in the file, so the loop starts at the last: the bytes 1, 2, 0,
    // 0 give 2 * 256 + 1 = 513. The cast to unsigned keeps a byte above 127 from spreading its
    // sign over the higher bits.
    std::uint32_t word() {
        const std::string_view field = take(4);
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | static_cast<std::uint8_t>(field[i]);
        return value;
    }

    // The four bytes are the bits of a float, which can spell a NaN or an infinity; `inRange`
    // refuses both.
    float number() { return inRange(std::bit_cast<float>(word())); }

    /// A count of things that take at least a byte each, so that a damaged one cannot ask for
    /// more room than the file has.
    std::uint32_t count() {
        const std::uint32_t value = word();
        // Measured against what is left after the count itself: with 10 bytes left, 10 passes and
        // 11 throws.
        if (value > bytes.size())
            throw AssetError("a count runs past the end of the file");
        return value;
    }

    /// An index into a list of this size, or `none` where that is allowed.
    std::uint32_t index(std::size_t size, const char* kind, bool orNone = false) {
        // With an empty list every index is refused, and `none` is the one value that can pass.
        const std::uint32_t value = word();
        if (value >= size && !(orNone && value == none))
            throw AssetError(std::string("a ") + kind + " is out of range");
        return value;
    }

    // The other reads all go through here, so this one test guards the end of the file. Without it
    // `substr` would quietly return fewer bytes than asked for.
    std::string_view take(std::size_t size) {
        if (size > bytes.size())
            throw AssetError("the file ends early");
        const std::string_view taken = bytes.substr(0, size);
        bytes.remove_prefix(size);
        return taken;
    }

    bool atEnd() const { return bytes.empty(); }

private:
    std::string_view bytes;
};

// Reads the compact form, in which names are indexes into a table of texts at the front. The
// fields carry no labels, so each must be read in the order it was written, and one skipped or
// read twice shifts all that follow.
class CompactReader {
public:
    CompactReader(const Atlas& pictures, float loadScale, std::string_view file)
        : assembly(pictures, loadScale, file) {}

    SkeletonDataPtr read(std::string_view content) && {
        if (!content.starts_with(compactSignature))
            throw AssetError("this is not a compact skeleton");
        ByteCursor fields(content.substr(compactSignature.size()));
        // The texts come first because everything after them refers to them by index. They are
        // views into `content`, which must stay alive until `read` returns.
        for (std::uint32_t count = fields.count(); count > 0; --count) {
            const std::uint32_t length = fields.count();
            strings.push_back(fields.take(length));
        }
        readBones(fields);
        readSlots(fields);
        readSkins(fields);
        // Kept back while the slots were read, since the attachment names are known only after the
        // skins.
        for (const auto& [attachment, color] : slotSetups)
            assembly.addSlotSetup(attachment, color);
        for (std::uint32_t count = fields.count(); count > 0; --count)
            readAnimation(fields);
        // Bytes left over mean that the content and this reader do not agree on the layout.
        if (!fields.atEnd())
            throw AssetError("the file goes on after its end");
        return std::move(assembly).finish();
    }

private:
    std::string_view text(ByteCursor& fields) {
        return strings[fields.index(strings.size(), "text")];
    }

    std::optional<std::string_view> textOrNone(ByteCursor& fields) {
        const std::uint32_t index = fields.index(strings.size(), "text", true);
        if (index == none)
            return std::nullopt;
        return strings[index];
    }

    static Placement placement(ByteCursor& fields) {
        // Braces evaluate from left to right, so the fields are read as x, y, rotation, scaleX and
        // scaleY. A call with parentheses would not promise that order.
        return {fields.number(), fields.number(), fields.number(), fields.number(),
                fields.number()};
    }

    std::size_t bone(ByteCursor& fields) const {
        return fields.index(assembly.soFar().bones.size(), "bone");
    }

    std::size_t slot(ByteCursor& fields) const {
        return fields.index(assembly.soFar().slots.size(), "slot");
    }

    void readBones(ByteCursor& fields) {
        for (std::uint32_t count = fields.count(); count > 0; --count) {
            // Read ahead of the call below, because the order in which arguments are evaluated is
            // not fixed. Just one argument there moves the cursor.
            const std::string_view name = text(fields);
            // The list does not hold this bone yet, so its parent must be an earlier one, and the
            // first bone can have none.
            const std::uint32_t parent = fields.index(assembly.soFar().bones.size(), "bone", true);
            assembly.addBone(std::string(name),
                             parent == none ? std::nullopt : std::optional<std::size_t>(parent),
                             placement(fields));
        }
    }

    void readSlots(ByteCursor& fields) {
        for (std::uint32_t count = fields.count(); count > 0; --count) {
            const std::string_view name = text(fields);
            assembly.addSlot(std::string(name), bone(fields));
            const std::optional<std::string_view> attachment = textOrNone(fields);
            slotSetups.emplace_back(attachment, parseRgba(text(fields)));
        }
    }

    void readSkins(ByteCursor& fields) {
        // All the names come first and then each skin's slots in the same order. The indexes are
        // kept because they can differ from the file's order: "red" and then "default" give 1 and
        // 0.
        const std::uint32_t skinCount = fields.count();
        std::vector<std::size_t> skins;
        for (std::uint32_t count = skinCount; count > 0; --count)
            skins.push_back(assembly.addSkin(text(fields)));
        for (const std::size_t skin : skins) {
            for (std::uint32_t slots = fields.count(); slots > 0; --slots) {
                const std::size_t index = slot(fields);
                for (std::uint32_t count = fields.count(); count > 0; --count) {
                    const std::string_view name = text(fields);
                    const std::string_view region = text(fields);
                    // Size and names get their own variables so that only `placement` reads from
                    // the cursor within the call.
                    const Size size{fields.number(), fields.number()};
                    assembly.addAttachment(skin, index, name, region, size, placement(fields));
                }
            }
        }
    }

    void readAnimation(ByteCursor& fields) {
        Animation& animation = assembly.addAnimation(std::string(text(fields)));
        for (std::uint32_t count = fields.count(); count > 0; --count) {
            const std::uint8_t kind = fields.byte();
            // The byte is the value of `Property` itself, so the order of its enumerators is part
            // of the file format. The test relies on `Attachment` being the last.
            if (kind > static_cast<std::uint8_t>(Property::Attachment))
                throw AssetError("a timeline is of no known kind");
            const auto property = static_cast<Property>(kind);
            // Relies on the enumerators as well: the bone properties come before `Color`, the slot
            // properties from there on.
            const bool ofSlot = property >= Property::Color;
            const std::size_t target = ofSlot ? slot(fields) : bone(fields);
            animation.addTimeline(property, target);
            for (std::uint32_t keys = fields.count(); keys > 0; --keys) {
                const float time = fields.number();
                const Values values = readValues(fields, property, target);
                // An attachment's key has no curve byte in the file, so reading one would swallow
                // the start of the next field.
                const Curve curve = property == Property::Attachment ? Curve{} : readCurve(fields);
                Assembly::addKey(animation, time, values, curve);
            }
        }
        std::optional<float> duration;
        // One byte tells whether a duration follows; if it is 0, the last key decides.
        if (fields.byte() != 0)
            duration = fields.number();
        Assembly::finishAnimation(animation, duration);
    }

    Values readValues(ByteCursor& fields, Property property, std::size_t target) {
        if (property == Property::Color)
            return parseRgba(text(fields));
        if (property == Property::Attachment)
            return {static_cast<float>(assembly.attachmentNamed(target, textOrNone(fields)))};
        const float first = fields.number();
        // As in the JSON form, a rotation has a single number, so nothing more is read for it.
        const float second = property == Property::Rotate ? 0 : fields.number();
        return assembly.boneValues(property, target, first, second);
    }

    // The first byte gives the kind. Linear and stepped curves end there, while a Bezier curve has
    // four more numbers, read in order thanks to the braces.
    static Curve readCurve(ByteCursor& fields) {
        switch (fields.byte()) {
        case 0:
            return {};
        case 1:
            return {Curve::Kind::Stepped};
        case 2:
            return {Curve::Kind::Bezier, fields.number(), fields.number(), fields.number(),
                    fields.number()};
        default:
            throw AssetError("a curve is of no known kind");
        }
    }

    Assembly assembly;
    std::vector<std::string_view> strings;
    // What each slot shows at first and its colour, in slot order, until the skins have been read.
    std::vector<std::pair<std::optional<std::string_view>, Rgba>> slotSetups;
};

/// The compact form of a skeleton lies beside its JSON's name, with its own extension.
std::string compactNameOf(std::string_view jsonFile) {
    // A dot counts only after the last slash: "a/hero.json" gives "a/hero.skel", and "a.b/hero",
    // whose dot is in the folder, gives "a.b/hero.skel".
    const std::size_t dot = jsonFile.rfind('.');
    const std::size_t slash = jsonFile.rfind('/');
    const bool hasExtension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return std::string(jsonFile.substr(0, hasExtension ? dot : jsonFile.size())) + ".skel";
}

} // namespace

SkeletonDataPtr loadSkeletonData(std::string_view jsonFile, std::string_view atlasFile,
                                 float scale) {
    const auto atlas = loadAtlas(atlasFile);
    if (!atlas)
        return nullptr;
    // Captures the locals by reference, so it must not be kept beyond this call. They include the
    // atlas, which both readers refer to.
    const auto read = [&] {
        const Files& files = Engine::get().files();
        const std::string compact = compactNameOf(jsonFile);
        // Where a compact file exists it is the one that counts, and the JSON is not read, even if
        // the compact one turns out malformed.
        if (!files.find(compact))
            return JsonReader(*atlas, scale, jsonFile).read(files.read(jsonFile));
        try {
            // The reader and its views into the content are used up within this one expression;
            // the finished data holds its own strings.
            return CompactReader(*atlas, scale, jsonFile).read(files.read(compact));
        } catch (const AssetError& error) {
            // The load below goes by the JSON's name, so the message has to say that the compact
            // file is at fault.
            throw AssetError(compact + ": " + error.what());
        }
    };
    // The atlas and the scale go along with the file name because both are worked into the data:
    // the same JSON at another scale is a different result.
    return Engine::get().assets().load<const SkeletonData>(
        jsonFile, read, std::string(atlasFile) + std::to_string(scale));
}

} // namespace engine

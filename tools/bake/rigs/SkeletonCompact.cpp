/*
 * Turns a skeleton's JSON into a byte string: the signature, a table of texts, then bones, slots,
 * skins and animations. Names become indexes into the bone, slot or text tables. The body is
 * written first into a buffer, which fills the text table on the way, and the table is then put in
 * front of it. Nothing in the file marks where a section begins, so a reader has to take the
 * fields in just the order in which they are written.
 */
#include "tools/bake/rigs/SkeletonCompact.h"

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <string_view>

namespace bake {
namespace {

using Json = nlohmann::json;

constexpr std::string_view signature{"skel\x01", 5};
// Stands where an index would, for a bone without a parent or a slot or key without an attachment.
constexpr std::uint32_t none = 0xffffffff;

/// How many numbers follow a key's time in the JSON form, and the code of its timeline.
struct TimelineKind {
    std::uint8_t code;
    std::size_t valueCount;
};

// The codes go into the file as they stand, so changing one changes the format. A kind that is not
// listed makes `at` throw.
const std::map<std::string, TimelineKind, std::less<>> timelineKinds{{"rotate", {0, 1}},
                                                                     {"translate", {1, 2}},
                                                                     {"scale", {2, 2}},
                                                                     {"color", {3, 1}},
                                                                     {"attachment", {4, 1}}};

std::string nameOf(const Json& bone) {
    return bone.at("name").get<std::string>();
}

// Gives an empty object for a missing member, so that callers can count and loop without a special
// case. It is static because the result is a reference.
const Json& membersOr(const Json& parent, const char* key) {
    static const Json none = Json::object();
    return parent.contains(key) ? parent[key] : none;
}

class Writer {
public:
    explicit Writer(const Json& skeleton) : root(skeleton) {}

    // Both indexes are complete before anything is written, so a bone may name a parent that comes
    // after it. Names must be unique within bones and within slots: an index counts distinct
    // names, while the file lists each entry.
    std::string write() {
        for (const Json& bone : root.at("bones"))
            boneIndex.try_emplace(nameOf(bone), static_cast<std::uint32_t>(boneIndex.size()));
        for (const Json& slot : root.at("slots"))
            slotIndex.try_emplace(nameOf(slot), static_cast<std::uint32_t>(slotIndex.size()));

        writeBones();
        writeSlots();
        writeSkins();
        const Json& animations = membersOr(root, "animations");
        word(animations.size());
        for (const auto& [name, animation] : animations.items())
            writeAnimation(name, animation);

        // The texts come first, as the reader needs them before all else.
        std::string file(signature);
        // Empties `bytes`, so that `word` can be used again for the text table. This has to wait
        // until the body is done, as only then is `texts` complete.
        const std::string body = std::exchange(bytes, {});
        word(texts.size());
        for (const std::string& text : texts) {
            word(text.size());
            bytes += text;
        }
        return file + bytes + body;
    }

private:
    void byte(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }

    // Writes 32 bits, lowest byte first: 258 becomes 02 01 00 00. Higher bits of a larger value
    // are dropped.
    void word(std::size_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            byte(static_cast<std::uint8_t>(value >> shift & 0xff));
    }

    // Narrows to a 32-bit float and writes its bit pattern, so 1 is stored as 0x3f800000. Integers
    // in the JSON are converted too.
    void number(const Json& value) {
        word(std::bit_cast<std::uint32_t>(static_cast<float>(value.get<double>())));
    }

    // Stores a repeated text once. The first new text gets index 0, the next 1, and a later use
    // writes the same index again.
    void text(const std::string& value) {
        const auto [entry, isNew] =
            textIndex.try_emplace(value, static_cast<std::uint32_t>(texts.size()));
        if (isNew)
            texts.push_back(value);
        word(entry->second);
    }

    void textOrNone(const Json& value) {
        if (value.is_null())
            word(none);
        else
            text(value.get<std::string>());
    }

    // Writes five numbers whatever the JSON holds, filling in the values that `addPlacement`
    // leaves out. The order of `fields` is the order in the file.
    void placement(const Json& source) {
        constexpr std::array<std::pair<const char*, int>, 5> fields{
            {{"x", 0}, {"y", 0}, {"rotation", 0}, {"scaleX", 1}, {"scaleY", 1}}};
        for (const auto& [key, usual] : fields)
            number(source.contains(key) ? source[key] : Json(usual));
    }

    void writeBones() {
        word(root.at("bones").size());
        for (const Json& bone : root.at("bones")) {
            text(nameOf(bone));
            word(bone.contains("parent") ? boneIndex.at(bone["parent"].get<std::string>()) : none);
            placement(bone);
        }
    }

    void writeSlots() {
        word(root.at("slots").size());
        for (const Json& slot : root.at("slots")) {
            text(nameOf(slot));
            word(boneIndex.at(slot.at("bone").get<std::string>()));
            textOrNone(slot.value("attachment", Json()));
            text(slot.value("color", "ffffffff"));
        }
    }

    void writeSkins() {
        const Json& skins = membersOr(root, "skins");
        word(skins.size());
        for (const auto& [name, slots] : skins.items())
            text(name);
        // A second pass over the same object meets the skins in the same order, so the first block
        // belongs to the first name.
        for (const auto& [name, slots] : skins.items()) {
            word(slots.size());
            for (const auto& [slot, attachments] : slots.items()) {
                word(slotIndex.at(slot));
                word(attachments.size());
                for (const auto& [attachment, source] : attachments.items()) {
                    text(attachment);
                    // A picture named like its attachment has no "region" in the JSON, so the
                    // attachment's name stands in.
                    text(source.value("region", attachment));
                    number(source.at("width"));
                    number(source.at("height"));
                    placement(source);
                }
            }
        }
    }

    void writeAnimation(const std::string& name, const Json& animation) {
        text(name);
        // The count comes before the timelines, so it needs a pass of its own. Bones and slots
        // share one count, as each timeline names its owner.
        std::size_t timelineCount = 0;
        for (const char* group : {"bones", "slots"})
            for (const auto& [owner, timelines] : membersOr(animation, group).items())
                timelineCount += timelines.size();
        word(timelineCount);

        for (const char* group : {"bones", "slots"}) {
            // The group itself is not written. Whether the owner's index counts bones or slots has
            // to be told from the kind's code.
            const auto& owners = std::string_view(group) == "bones" ? boneIndex : slotIndex;
            for (const auto& [owner, timelines] : membersOr(animation, group).items())
                for (const auto& [kindName, keys] : timelines.items()) {
                    const TimelineKind& kind = timelineKinds.at(kindName);
                    byte(kind.code);
                    word(owners.at(owner));
                    word(keys.size());
                    for (const Json& key : keys)
                        writeKey(kind, key);
                }
        }
        // The flag tells a missing duration from one of 0.
        const bool hasDuration = animation.contains("duration");
        byte(hasDuration ? 1 : 0);
        if (hasDuration)
            number(animation["duration"]);
    }

    // A key is an array of time, values and perhaps an ease. An attachment returns early, without
    // the byte for the ease that the other kinds end with.
    void writeKey(const TimelineKind& kind, const Json& key) {
        number(key.at(0));
        if (kind.code == timelineKinds.at("color").code)
            text(key.at(1).get<std::string>());
        else if (kind.code == timelineKinds.at("attachment").code)
            return textOrNone(key.at(1));
        else
            for (std::size_t value = 1; value <= kind.valueCount; ++value)
                number(key.at(value));

        // The length decides first, so that a colour's own text is not taken for an ease: a colour
        // key of two entries gives 0. The rotation key [0.5, 30, "stepped"] has three entries,
        // more than 1 + 1, and gives 1. A curve gives 2 and its numbers without their count, which
        // the reader has to know.
        if (key.size() <= 1 + kind.valueCount) {
            byte(0);
        } else if (key.back().is_string()) {
            byte(1);
        } else {
            byte(2);
            for (const Json& point : key.back())
                number(point);
        }
    }

    const Json& root;
    std::map<std::string, std::uint32_t, std::less<>> boneIndex;
    std::map<std::string, std::uint32_t, std::less<>> slotIndex;
    std::map<std::string, std::uint32_t, std::less<>> textIndex;
    // In order of first use; `textIndex` holds each text's position here.
    std::vector<std::string> texts;
    std::string bytes;
};

} // namespace

std::string toCompact(const nlohmann::json& skeleton) {
    return Writer(skeleton).write();
}

} // namespace bake

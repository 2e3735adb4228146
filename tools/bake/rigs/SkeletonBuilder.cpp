/*
 * Builds one skeleton from commands, each handled by its own method through `run`. Bones and slots
 * must all be declared before the first animation. Until then pose commands alter the set-up
 * itself; afterwards the same commands write keys into the latest animation, at the time and with
 * the ease of the last `at`. Three lists of placements run side by side by bone index: the set-up
 * in `result`, the present state in `current`, and in `declared` what each bone was first given.
 */
#include "tools/bake/rigs/SkeletonBuilder.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

const std::string defaultSkin = "default";

// `linear` has neither a step nor a curve; `beginKey` falls back on it when no ease is named.
const std::map<std::string_view, Ease> eases{
    {"linear", {}},
    {"step", {true, {}}},
    {"in", {false, {{0.5, 0, 0.9, 0.5}}}},
    {"out", {false, {{0.1, 0.6, 0.4, 1}}}},
    {"smooth", {false, {{0.4, 0, 0.6, 1}}}},
    {"back", {false, {{0.3, 1.6, 0.6, 1}}}},
    {"windup", {false, {{0.4, 0, 0.7, -0.5}}}},
};

Placement placementOf(const Command& command) {
    const double scale = command.numberOption("scale").value_or(1);
    // The defaults change nothing when added or multiplied, which lets `pose` use the result as a
    // change. `scale` multiplies the single axes: `scale=2 scaleX=-1` gives -2 and 2.
    return {{command.numberOption("x").value_or(0), command.numberOption("y").value_or(0)},
            command.numberOption("rotate").value_or(0),
            {scale * command.numberOption("scaleX").value_or(1),
             scale * command.numberOption("scaleY").value_or(1)}};
}

void requireSize(const Command& command, const Placement& setup) {
    // Negative scales pass, as they only mirror.
    if (setup.scale[0] == 0 || setup.scale[1] == 0)
        command.fail("no animation could undo a set-up scale of 0");
}

std::string colourOf(const Command& command, std::string text) {
    // `#ff8800` becomes `ff8800ff`: the "#" is dropped and six digits are filled up to eight.
    if (text.starts_with('#'))
        text.erase(0, 1);
    if (text.size() == 6)
        text += "ff";
    if (text.size() != 8 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        command.fail('"' + text + "\" is not a colour");
    return text;
}

template <typename Item>
std::size_t indexOf(const std::vector<Item>& items, const std::string& name) {
    // Gives the size of the list when the name is not found, which callers must compare against
    // before using it as an index.
    return static_cast<std::size_t>(std::ranges::find(items, name, &Item::name) - items.begin());
}

template <typename Item>
void requireNewName(const Command& command, const std::vector<Item>& items) {
    if (indexOf(items, command.word(1)) < items.size())
        command.fail("the name \"" + command.word(1) + "\" is taken");
}

} // namespace

SkeletonBuilder::SkeletonBuilder(const Command& header, const PictureIndex& pictures)
    : atlas(header.word(2)) {
    const auto found = pictures.canvases.find(atlas);
    if (found == pictures.canvases.end())
        header.fail("no picture goes to an atlas \"" + atlas + '"');
    // Points into the index given by the caller, which must outlive the builder.
    canvases = &found->second;
    result.name = header.word(1);
    // Bone 0 is always "root", without a parent, so the first declared bone has something to hang
    // from. It goes into all three lists to keep their indices equal.
    result.bones = current.bones = {{"root", {}, {}}};
    declared.emplace_back();
}

void SkeletonBuilder::run(const Command& command) {
    using Self = SkeletonBuilder;
    static const std::map<std::string_view, void (Self::*)(const Command&)> handlers{
        {"bone", &Self::addBone},
        {"slot", &Self::addSlot},
        {"part", &Self::addPart},
        {"picture", &Self::addPicture},
        {"pictures", &Self::addPictures},
        {"animation", &Self::beginAnimation},
        {"at", &Self::beginKey},
        {"pose", &Self::pose},
        {"aim", &Self::aim},
        {"reach", &Self::reach},
        {"show", &Self::show},
        {"hide", &Self::hide},
        {"tint", &Self::tint},
    };
    // The expander has already played out definitions, so a keyword not found here is known to
    // neither.
    const auto handler = handlers.find(command.keyword());
    if (handler == handlers.end())
        command.fail('"' + command.keyword() + "\" is neither a command nor defined");
    (this->*handler->second)(command);
}

void SkeletonBuilder::addBone(const Command& command) {
    command.allowOptions({"x", "y", "rotate", "scale", "scaleX", "scaleY"});
    declareBone(command);
}

void SkeletonBuilder::addSlot(const Command& command) {
    command.allowOptions({"x", "y", "rotate", "scale", "scaleX", "scaleY", "as", "color"});
    // The placement options of a slot move its picture within the bone.
    declareSlot(command, boneNamed(command, command.word(2)), placementOf(command));
}

void SkeletonBuilder::addPart(const Command& command) {
    command.allowOptions({"x", "y", "rotate", "scale", "scaleX", "scaleY", "as", "color"});
    declareBone(command);
    // A part is a bone and a slot of one name. Its placement options went to the bone, the last in
    // the list now, so the picture itself keeps a neutral pivot.
    declareSlot(command, result.bones.size() - 1, {});
}

void SkeletonBuilder::declareBone(const Command& command) {
    requireNoAnimation(command);
    requireNewName(command, result.bones);
    // The parent is looked up among the bones so far, so a parent always has a lower index than
    // its children.
    const Bone bone{command.word(1), boneNamed(command, command.word(2)), placementOf(command)};
    requireSize(command, bone.setup);
    // The three lists must grow together, and only after the checks have passed.
    result.bones.push_back(bone);
    current.bones.push_back(bone);
    declared.push_back(bone.setup);
}

void SkeletonBuilder::declareSlot(const Command& command, std::size_t bone,
                                  const Placement& pivot) {
    requireNoAnimation(command);
    requireNewName(command, result.slots);
    Slot& slot = result.slots.emplace_back();
    slot.name = command.word(1);
    slot.bone = bone;
    if (const std::string* colour = command.option("color"))
        slot.colour = colourOf(command, *colour);
    // Without a picture the slot starts out empty. With one, the attachment is called by its `as`
    // name, or else by the picture's.
    if (command.has(3)) {
        slot.attachment = command.option("as") ? *command.option("as") : command.word(3);
        result.skins[defaultSkin][slot.name][slot.attachment] =
            attachmentOf(command, command.word(3), pivot);
    }
}

void SkeletonBuilder::addPicture(const Command& command) {
    command.allowOptions({"x", "y", "rotate", "scale", "scaleX", "scaleY", "as", "skin"});
    const Slot& slot = result.slots[slotNamed(command, command.word(1))];
    const std::string& skin = command.option("skin") ? *command.option("skin") : defaultSkin;
    const std::string& name = command.option("as") ? *command.option("as") : command.word(2);
    // Makes the picture available in a skin without showing it. A skin not yet known is created,
    // and an attachment of the same name is replaced.
    result.skins[skin][slot.name][name] =
        attachmentOf(command, command.word(2), placementOf(command));
}

void SkeletonBuilder::addPictures(const Command& command) {
    command.allowOptions({});
    const Slot& slot = result.slots[slotNamed(command, command.word(1))];
    // Takes each picture of the atlas whose name begins with the given word, under its own name;
    // if none does, nothing is added.
    for (const auto& [picture, canvas] : *canvases)
        if (picture.starts_with(command.word(2)))
            result.skins[defaultSkin][slot.name][picture] = {picture, canvas, {}};
}

Attachment SkeletonBuilder::attachmentOf(const Command& command, const std::string& picture,
                                         const Placement& pivot) const {
    // Only pictures of the skeleton's own atlas are found.
    const auto canvas = canvases->find(picture);
    if (canvas == canvases->end())
        command.fail("there is no picture \"" + picture + "\" in " + atlas);
    return {picture, canvas->second, pivot};
}

void SkeletonBuilder::beginAnimation(const Command& command) {
    command.allowOptions({});
    requireNewName(command, result.animations);
    // One set of keys for each bone and slot, by the same index. The length is optional, since
    // `beginKey` extends it.
    result.animations.push_back({command.word(1), command.has(2) ? command.number(2) : 0,
                                 std::vector<BoneKeys>(result.bones.size()),
                                 std::vector<SlotKeys>(result.slots.size())});
    // Starts from the set-up pose, so nothing of the previous animation leaks in. Commands before
    // the first `at` make keys at time 0.
    current.bones = result.bones;
    time = 0;
    ease = {};
}

void SkeletonBuilder::beginKey(const Command& command) {
    command.allowOptions({});
    if (result.animations.empty())
        command.fail("\"at\" stands before the first animation");
    // Whole milliseconds, so that two formulas for one moment make one key.
    time = std::round(command.number(1) * 1000) / 1000;
    // Tested after rounding, so a formula that falls short of 0 by a tiny error still passes.
    if (time < 0)
        command.fail("a key cannot come before the start");
    const auto named = eases.find(command.has(2) ? std::string_view(command.word(2)) : "linear");
    if (named == eases.end())
        command.fail("there is no ease \"" + command.word(2) + '"');
    ease = named->second;
    double& duration = result.animations.back().duration;
    // A stated length of 2 stays 2 with a last key at 0.5, and grows to 2.5 with a key at 2.5.
    duration = std::max(duration, time);
}

void SkeletonBuilder::pose(const Command& command) {
    command.allowOptions({"x", "y", "rotate", "scale", "scaleX", "scaleY"});
    const std::size_t bone = boneNamed(command, command.word(1));
    const Placement change = placementOf(command);
    // Changes count from the declared placement, not from the present one: for a bone declared at
    // 30, `rotate=10` gives 40 however often it is repeated.
    const Placement& base = declared[bone];

    // Position is keyed as a pair, so with `x` alone `y` goes back to its declared value.
    // Properties without an option keep their state and get no key.
    if (command.option("x") || command.option("y")) {
        current[bone].position = {base.position[0] + change.position[0],
                                  base.position[1] + change.position[1]};
        keyBone(bone, &Placement::position, &BoneKeys::position);
    }
    if (command.option("rotate")) {
        current[bone].rotation = base.rotation + change.rotation;
        keyRotation(command, bone);
    }
    if (command.option("scale") || command.option("scaleX") || command.option("scaleY")) {
        current[bone].scale = {base.scale[0] * change.scale[0], base.scale[1] * change.scale[1]};
        // Within an animation a scale of 0 is allowed, but not in the set-up.
        if (result.animations.empty())
            requireSize(command, current[bone]);
        keyBone(bone, &Placement::scale, &BoneKeys::scale);
    }
}

void SkeletonBuilder::aim(const Command& command) {
    command.allowOptions({"in"});
    const std::size_t bone = boneNamed(command, command.word(1));
    const Matrix turn = Matrix::of({.rotation = command.number(2)});
    // The x axis of a pure rotation is the unit vector at that angle, here carried from the space
    // of `in` to the skeleton's. Ancestors must be posed first, because the result is not adjusted
    // when they move later.
    current.aim(bone, spaceOf(command).direction(turn.xAxis));
    keyRotation(command, bone);
}

void SkeletonBuilder::reach(const Command& command) {
    command.allowOptions({"in", "bend"});
    const std::size_t end = boneNamed(command, command.word(1));
    const auto lower = result.bones[end].parent;
    // The root has no parent, so both steps up may come out empty. This check is what allows
    // `Pose::reach` to read the parents without one of its own.
    const auto upper = lower ? result.bones[*lower].parent : std::nullopt;
    if (!upper)
        command.fail("\"" + command.word(1) + "\" is not the end of a limb of two bones");
    current.reach(end, spaceOf(command).point({command.number(2), command.number(3)}),
                  command.numberOption("bend").value_or(1));
    // Solving turns both bones, so both need a key at this moment.
    keyRotation(command, *upper);
    keyRotation(command, *lower);
}

void SkeletonBuilder::show(const Command& command) {
    command.allowOptions({});
    const std::size_t slot = slotNamed(command, command.word(1));
    const std::string& name = command.word(2);
    auto& attachments = result.skins[defaultSkin][command.word(1)];
    // An attachment already in the default skin keeps its pivot. Otherwise the name must be a
    // picture, which is added with a neutral one.
    if (!attachments.contains(name))
        attachments[name] = attachmentOf(command, name, {});
    keySlot(slot, &Slot::attachment, &SlotKeys::attachment, name);
}

void SkeletonBuilder::hide(const Command& command) {
    command.allowOptions({});
    // An empty attachment name stands for showing nothing.
    keySlot(slotNamed(command, command.word(1)), &Slot::attachment, &SlotKeys::attachment, "");
}

void SkeletonBuilder::tint(const Command& command) {
    command.allowOptions({});
    keySlot(slotNamed(command, command.word(1)), &Slot::colour, &SlotKeys::colour,
            colourOf(command, command.word(2)));
}

Matrix SkeletonBuilder::spaceOf(const Command& command) const {
    const std::string* bone = command.option("in");
    // Uses the present placements, so a target given `in` a bone follows the pose that bone has
    // now. Without the option the identity leaves skeleton coordinates as they are.
    return bone ? current.toSkeleton(boneNamed(command, *bone)) : Matrix{};
}

void SkeletonBuilder::keyRotation(const Command& command, std::size_t bone) {
    // Inverting a space that a scale of 0 has flattened gives infinite or undefined numbers, which
    // must not get into a key.
    if (!std::isfinite(current[bone].rotation))
        command.fail("nothing can be aimed under a bone whose scale is 0");
    keyBone(bone, &Placement::rotation, &BoneKeys::rotation);
}

template <typename Value>
void SkeletonBuilder::keyBone(std::size_t bone, Value Placement::*property,
                              Timeline<Value> BoneKeys::*timeline) {
    // Callers update `current` first; this copies the value from there to the set-up or to a key.
    // A second key of the same property at the same time replaces the first.
    const Value& value = current[bone].*property;
    if (result.animations.empty())
        result.bones[bone].setup.*property = value;
    else
        (result.animations.back().bones[bone].*timeline)[time] = {value, ease};
}

void SkeletonBuilder::keySlot(std::size_t slot, std::string Slot::*property,
                              Timeline<std::string> SlotKeys::*timeline, const std::string& value) {
    // Slots have no present state to keep up, so the value comes straight from the command.
    if (result.animations.empty())
        result.slots[slot].*property = value;
    else
        (result.animations.back().slots[slot].*timeline)[time] = {value, ease};
}

std::size_t SkeletonBuilder::boneNamed(const Command& command, const std::string& name) const {
    const std::size_t index = indexOf(result.bones, name);
    if (index == result.bones.size())
        command.fail("there is no bone \"" + name + "\" in " + result.name);
    return index;
}

std::size_t SkeletonBuilder::slotNamed(const Command& command, const std::string& name) const {
    const std::size_t index = indexOf(result.slots, name);
    if (index == result.slots.size())
        command.fail("there is no slot \"" + name + "\" in " + result.name);
    return index;
}

void SkeletonBuilder::requireNoAnimation(const Command& command) const {
    // An animation's key lists get their size when it begins, so a bone or slot added later would
    // have no place in them.
    if (!result.animations.empty())
        command.fail("bones and slots come before the animations");
}

} // namespace bake

/*
 * Plays animations on a figure's own pose and turns that pose into bone transforms, quads and
 * measures. Two flags put the work off: a playing or changed track makes the pose stale,
 * `applyTracks` brings it up to date and makes the bones stale, and `placeBones` places those.
 * Drawing, measuring and edits of a single slot go through one of the two first. The skeleton data
 * is shared between figures, while the pose and the tracks are the figure's own.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/core/Log.h"
#include "engine/files/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

template <class Named>
std::optional<std::size_t> findOrReport(const SkeletonData& data, const std::vector<Named>& list,
                                        const char* kind, std::string_view name) {
    const auto index = indexOf(list, name);
    if (!index && !data.file.empty() && !data.reportedNames.contains(name)) {
        data.reportedNames.emplace(name);
        warn("%s: there is no %s %s", data.file.c_str(), kind, inQuotes(name).c_str());
    }
    return index;
}

} // namespace

Skeleton::Skeleton(SkeletonDataPtr skeletonData)
    : data(skeletonData ? std::move(skeletonData) : std::make_shared<SkeletonData>()),
      pose(data->setupPose), boneTransforms(data->bones.size()) {}

Skeleton::Skeleton(std::string_view jsonFile, std::string_view atlasFile, float loadScale)
    : Skeleton(loadSkeletonData(jsonFile, atlasFile, loadScale)) {}

bool Skeleton::init() {
    scheduleUpdate();
    return true;
}

void Skeleton::setAnimation(int track, std::string_view name, bool loop) {
    if (const auto index = findOrReport(*data, data->animations, "animation", name)) {
        // What the old animation did since the pose was last worked out must reach the pose before
        // the track is given another.
        applyTracks();
        // `at` throws for a track other than 0 or 1.
        tracks.at(track).play(data->animations[*index], loop);
        poseIsStale = true;
    }
}

void Skeleton::queueAnimation(int track, std::string_view name, bool loop, float delay) {
    if (const auto index = findOrReport(*data, data->animations, "animation", name)) {
        applyTracks();
        tracks.at(track).queue(data->animations[*index], loop, delay);
        poseIsStale = true;
    }
}

std::string_view Skeleton::getAnimation(int track) const {
    const Animation* animation = tracks.at(track).animation();
    // The view points at the name inside the animation; it is no copy.
    return animation ? animation->name : std::string_view();
}

void Skeleton::clearTracks() {
    // Otherwise the steps since the pose was last worked out would vanish with the tracks.
    applyTracks();
    for (Track& track : tracks)
        track.clear();
}

void Skeleton::setToSetupPose() {
    // A finished animation left on its track would be applied again, because of the flag set
    // below, and undo the reset.
    for (Track& track : tracks)
        if (!track.isPlaying())
            track.clear();
    pose = data->setupPose;
    poseIsStale = true;
}

void Skeleton::update(float seconds) {
    for (Track& track : tracks) {
        // Asked before the advance, so that the step in which an animation ends still gets its
        // last pose applied.
        poseIsStale |= track.isPlaying();
        track.advance(seconds * timeScale, pose);
    }
}

void Skeleton::setSkin(std::string_view name) {
    // An unknown name keeps the current skin. No flag is needed, since `attachmentIn` looks the
    // skin up each time.
    skin = findOrReport(*data, data->skins, "skin", name).value_or(skin);
}

void Skeleton::setAttachment(std::string_view slot, std::string_view attachment) {
    const auto index = findOrReport(*data, data->slots, "slot", slot);
    if (!index)
        return;
    const auto& choices = data->slots[*index].attachments;
    // The slot was found above, so `slotToChange` does not return null here.
    if (const auto choice = findOrReport(*data, choices, "attachment", attachment))
        slotToChange(slot)->attachment = static_cast<int>(*choice);
}

void Skeleton::clearAttachment(std::string_view slot) {
    if (SlotPose* changed = slotToChange(slot))
        changed->attachment = SlotPose::empty;
}

std::optional<Skeleton::ShownAttachment> Skeleton::getAttachment(std::string_view slot) const {
    applyTracks();
    const auto index = indexOf(data->slots, slot);
    const Attachment* attachment = index ? attachmentIn(*index) : nullptr;
    if (!attachment)
        return std::nullopt;
    const SkeletonData::Slot& owner = data->slots[*index];
    // The bone's scale is its own, without those of its parents.
    return ShownAttachment{owner.attachments[pose.slots[*index].attachment].name,
                           {attachment->whole.width, attachment->whole.height},
                           attachment->scaleX,
                           pose.bones[owner.bone].scaleX};
}

void Skeleton::setSlotColor(std::string_view slot, Color tint) {
    if (SlotPose* changed = slotToChange(slot))
        changed->color = toRgba(tint, changed->color.back());
}

std::optional<Vec2> Skeleton::boneWorldPosition(std::string_view bone) const {
    const auto index = findOrReport(*data, data->bones, "bone", bone);
    if (!index)
        return std::nullopt;
    placeBones();
    return convertToWorldSpace(boneTransforms[*index].origin);
}

Rect Skeleton::getBoundingBox() const {
    placeBones();
    std::optional<Rect> bounds;
    for (std::size_t slot = 0; slot < data->slots.size(); ++slot) {
        if (const Attachment* attachment = attachmentIn(slot)) {
            const Affine& bone = boneTransforms[data->slots[slot].bone];
            // Read from right to left: from the attachment to its bone, to the node, to the node's
            // parent.
            const Rect box = (toParent() * bone * attachment->toBone).apply(attachment->whole);
            bounds = bounds ? bounds->merged(box) : box;
        }
    }
    // With nothing shown, this is an empty box at the figure's origin.
    return bounds.value_or(toParent().apply(Rect{}));
}

void Skeleton::draw(DrawList& list, const Affine& toTarget) {
    // Leaving before `placeBones` is what keeps a hidden figure cheap: its tracks advance, but
    // nothing is applied.
    if (getOpacity() == 0)
        return;
    placeBones();
    const Rgba tint = toRgba(getColor(), static_cast<float>(getOpacity()) / opaque);
    for (std::size_t slot = 0; slot < data->slots.size(); ++slot) {
        const Attachment* attachment = attachmentIn(slot);
        if (!attachment)
            continue;
        const Premultiplied shade = premultiply(pose.slots[slot].color, tint);
        const Affine& bone = boneTransforms[data->slots[slot].bone];
        if (shade.a > 0)
            list.addQuad(attachment->texture.get(), attachment->area, attachment->trimmed,
                         toTarget * bone * attachment->toBone, shade);
    }
}

const Attachment* Skeleton::attachmentIn(std::size_t slot) const {
    const int choice = pose.slots[slot].attachment;
    if (choice == SlotPose::empty)
        return nullptr;
    const auto& bySkin = data->slots[slot].attachments[choice].bySkin;
    // A skin without a picture for this name falls back to the first skin, "default". If that has
    // none either, the slot shows nothing.
    const auto& attachment = bySkin[skin] ? bySkin[skin] : bySkin.front();
    return attachment ? &*attachment : nullptr;
}

SlotPose* Skeleton::slotToChange(std::string_view name) {
    // What the animations have done so far must not undo the change later.
    applyTracks();
    const auto index = findOrReport(*data, data->slots, "slot", name);
    return index ? &pose.slots[*index] : nullptr;
}

void Skeleton::applyTracks() const {
    if (!poseIsStale)
        return;
    // Applied over the pose as it stands, not over the set-up pose, so what no animation keys
    // keeps its value. Track 1 comes last and wins where both key the same thing.
    for (const Track& track : tracks)
        track.apply(pose);
    poseIsStale = false;
    bonesAreStale = true;
}

void Skeleton::placeBones() const {
    applyTracks();
    if (!bonesAreStale)
        return;
    // One pass is enough because a parent comes before its children. With no rotation or scaling,
    // a bone at x 5 on a parent at x 10 gets its origin at x 15.
    for (std::size_t bone = 0; bone < boneTransforms.size(); ++bone) {
        const Affine local = toAffine(pose.bones[bone]);
        const auto above = data->bones[bone].parent;
        boneTransforms[bone] = above ? boneTransforms[*above] * local : local;
    }
    bonesAreStale = false;
}

} // namespace engine

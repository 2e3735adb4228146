#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Track.h"

#include <array>
#include <optional>
#include <string_view>

namespace engine {

struct Attachment;
struct SkeletonData;
using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

/// Reads a skeleton, or finds it in the cache, with all lengths multiplied by `scale`. Null when a
/// file is missing or malformed.
SkeletonDataPtr loadSkeletonData(std::string_view jsonFile, std::string_view atlasFile,
                                 float scale);

/// An animated figure. It has no content size: its origin is the root bone. It advances itself
/// each step, and whatever is drawn, measured or asked reflects all that has been set before.
/// An unknown name is logged once and skipped.
class Skeleton : public Node {
public:
    /// What a slot shows. The size includes the load scale, and neither of the two scales here.
    struct ShownAttachment {
        std::string_view name;
        Size size;
        float scaleX;
        float boneScaleX;
    };

    static constexpr int trackCount = 2;

    /// Without data the node is empty.
    explicit Skeleton(SkeletonDataPtr skeletonData);
    Skeleton(std::string_view jsonFile, std::string_view atlasFile, float loadScale);

    /// Starts the per-frame update, so an override must call it.
    bool init() override;

    // Animation. It changes only what it keys, and higher tracks apply over lower ones.
    void setAnimation(int track, std::string_view name, bool loop);
    /// Starts after `delay` or, without one, when the current animation (or its loop) ends.
    void queueAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Empty for a clear track.
    std::string_view getAnimation(int track) const;
    /// Leaves the pose as it is.
    void clearTracks();
    /// Resets bones and slots, and forgets finished animations. One still playing goes on.
    void setToSetupPose();
    void setTimeScale(float factor) { timeScale = factor; }
    /// Also for advancing by hand.
    void update(float seconds) override;

    // Slots
    void setSkin(std::string_view name);
    void setAttachment(std::string_view slot, std::string_view attachment);
    void clearAttachment(std::string_view slot);
    /// Nothing, and no log line, when the slot is empty or does not exist.
    std::optional<ShownAttachment> getAttachment(std::string_view slot) const;
    /// Keeps the slot's alpha.
    void setSlotColor(std::string_view slot, Color tint);

    // Measures
    std::optional<Vec2> boneWorldPosition(std::string_view bone) const;
    /// Around the attachments as now posed.
    Rect getBoundingBox() const override;

protected:
    void draw(DrawList& list, const Affine& toTarget) override;

private:
    const Attachment* attachmentIn(std::size_t slot) const;
    SlotPose* slotToChange(std::string_view name);
    void applyTracks() const;
    void placeBones() const;

    SkeletonDataPtr data;
    std::array<Track, trackCount> tracks;
    std::size_t skin = 0;
    float timeScale = 1;

    // Worked out only when needed, so that a hidden figure costs next to nothing.
    mutable Pose pose;
    mutable std::vector<Affine> boneTransforms;
    mutable bool poseIsStale = false;
    mutable bool bonesAreStale = true;
};

} // namespace engine

/*
 * Takes one skeleton's commands through `run`, one at a time, and gathers them in `result`. The
 * pose, time and ease are members, so they last from one call to the next, and what a command does
 * can depend on those before it.
 */
#pragma once

#include "tools/bake/rigs/Command.h"
#include "tools/bake/rigs/Pose.h"
#include "tools/bake/rigs/Skeleton.h"

namespace bake {

/// Builds one skeleton from the commands that follow its "skeleton" line. Posing changes the
/// set-up pose until the first animation begins, and makes keys from then on.
class SkeletonBuilder {
public:
    SkeletonBuilder(const Command& header, const PictureIndex& pictures);

    void run(const Command& command);

    // Refers to the builder's own member: it is valid only while the builder lives.
    const Skeleton& skeleton() const { return result; }

private:
    // Structure.
    void addBone(const Command& command);
    void addSlot(const Command& command);
    void addPart(const Command& command);
    void addPicture(const Command& command);
    void addPictures(const Command& command);
    void declareBone(const Command& command);
    void declareSlot(const Command& command, std::size_t bone, const Placement& pivot);
    Attachment attachmentOf(const Command& command, const std::string& picture,
                            const Placement& pivot) const;

    // Time.
    void beginAnimation(const Command& command);
    void beginKey(const Command& command);

    // Posing.
    void pose(const Command& command);
    void aim(const Command& command);
    void reach(const Command& command);
    void show(const Command& command);
    void hide(const Command& command);
    void tint(const Command& command);
    Matrix spaceOf(const Command& command) const;
    void keyRotation(const Command& command, std::size_t bone);

    // `Value` is deduced from both member pointers, so a rotation cannot be paired with a timeline
    // of pairs. Position and scale are both pairs, and the compiler will not notice if they are
    // mixed up.
    template <typename Value>
    void keyBone(std::size_t bone, Value Placement::*property, Timeline<Value> BoneKeys::*timeline);
    void keySlot(std::size_t slot, std::string Slot::*property,
                 Timeline<std::string> SlotKeys::*timeline, const std::string& value);

    std::size_t boneNamed(const Command& command, const std::string& name) const;
    std::size_t slotNamed(const Command& command, const std::string& name) const;
    void requireNoAnimation(const Command& command) const;

    std::string atlas;
    // Nothing here frees the map, which has to outlive its use through this pointer.
    const std::map<std::string, Canvas>* canvases = nullptr;
    Skeleton result;
    std::vector<Placement> declared; ///< what "pose" counts from
    Pose current;
    double time = 0;
    Ease ease;
};

} // namespace bake

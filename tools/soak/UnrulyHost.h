#pragma once

#include "tools/soak/Errands.h"
#include "tools/soak/Room.h"

namespace soak {

/// Drives the scripted host. In the end it answers or cancels all that the game asks of it, but it
/// takes its time, keeps no order, and changes its mind about the network and the sign-in.
class UnrulyHost {
public:
    explicit UnrulyHost(const Stage& shared);

    /// Draws anew what it answers at once: the sign-in, the network, the name, the rank and more.
    void changeMood();
    /// The player leaves for another application, and comes back.
    void minimise();
    /// The game's process has ended, and with it all that was under way.
    void forgetErrands();
    /// Call once before each frame.
    void act() { errands.runDue(); }

private:
    void answerVideos();
    void answerServices();
    /// The game may be covered before or after the video's result arrives, or not at all.
    void showVideo(void (*watched)());
    void coverForAWhile(engine::Cover cover);
    std::int64_t internetTime();

    Stage stage;
    Errands errands{stage};
    Room room{stage, errands};
};

} // namespace soak

#pragma once

#include "engine/skeleton/Skeleton.h"

namespace quorrin {

/// A button of a popup or of the streak panel: it idles, and dips when it is pressed.
class PopupButton : public engine::Skeleton {
public:
    struct Look {
        const char* jsonFile;
        const char* animation;
    };

    static constexpr Look yes{"popupButtonYes.json", "yes"};
    static constexpr Look no{"popupButtonNo.json", "no"};
    static constexpr Look video{"popupButtonVideo.json", "video"};
    static constexpr Look facebook{"facebookButton.json", "facebook"};
    static constexpr Look twitter{"twitterButton.json", "twitter"};

    static constexpr float pressSeconds = 0.15f;

    explicit PopupButton(const Look& look);

    /// For a point of the screen. A hidden button is never hit.
    bool isHit(engine::Vec2 point) const;
    void press();
};

} // namespace quorrin

#pragma once

#include "game/bridge/Host.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorrin {

/// Stands in for the Java host for as long as it lives: answers as its fields say, translates from
/// the desktop host's real bundles, and records what the game asks of it.
///
/// It never calls back by itself. A test does that through game/bridge/inbound/HostEvents.h.
class ScriptedHost : public Host {
public:
    enum class Edition { Google, Publisher, Other };

    ScriptedHost();

    Edition edition = Edition::Google;
    std::string language = "en";
    std::string displayName = "Tester";
    bool signedIn = true;
    bool online = true;
    bool videoReady = false;
    int loadedRank = -1;

    /// Names of the methods and classes that this host lacks.
    std::set<std::string, std::less<>> missing;
    /// Answers by method name, over those of the fields. All else is answered false, 0 or "".
    std::map<std::string, HostValue, std::less<>> answers;
    /// Run whenever the method of that name is called.
    std::map<std::string, std::function<void()>, std::less<>> reactions;

    /// The arguments of each call of `method`, as in "Gameplay, PostGame, Score, 120".
    std::vector<std::string> calls(std::string_view method) const;
    int count(std::string_view method) const;
    /// How often the game has looked for the class, or for a method of it, whether or not found.
    int lookUps(std::string_view className) const;
    /// Every call in order, as in "Quorrin2Activity.setScreenName(Title)". Texts asked for are left
    /// out here and above.
    std::vector<std::string> transcript() const;
    void forgetCalls() { recorded.clear(); }

    /// The translation of `key` in the chosen language.
    std::string text(std::string_view key);
    /// The keys asked for so far that either bundle lacks.
    const std::set<std::string>& missingTexts() const { return unknownKeys; }

    using Bundle = std::map<std::string, std::string, std::less<>>;
    const Bundle english;
    const Bundle japanese;

    std::optional<HostValue> invoke(const HostCall& call) override;
    bool hasClass(HostClass owner) override;

private:
    struct Recorded {
        std::string className;
        std::string method;
        std::string arguments;
    };

    HostValue answerTo(const HostCall& call) const;

    std::vector<Recorded> recorded;
    std::map<std::string, int, std::less<>> classLookUps;
    std::set<std::string> unknownKeys;
};

} // namespace quorrin

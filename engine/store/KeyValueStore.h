#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The saved integers, booleans and strings, kept in "save.db" of one folder. Safe from any
/// thread; reads come from memory. A key that is absent, or holds another type, reads as the
/// fallback.
class KeyValueStore {
public:
    /// A damaged save is set aside and its backup takes its place.
    explicit KeyValueStore(const std::string& folder);
    /// Flushes.
    ~KeyValueStore();

    // When the folder is in use by another copy of the game, or the save cannot be opened or
    // written, the store holds only what is set in memory, and writes nothing: it neither flushes
    // nor backs up.
    /// In one line for the player; empty when the save is open.
    const std::string& whyNothingIsSaved() const;
    bool isInUse() const;

    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);
    void setString(std::string_view key, std::string_view value);

    /// Writes all changes in one transaction; once it has returned true, a killed process loses
    /// nothing. A failure is logged, and the changes are tried again at the next flush. False
    /// also when nothing has changed since a flush that failed.
    bool flush();
    /// `tell` runs, on the thread that flushed, when a flush fails after one that did not. The
    /// folder may be read-only, full, or gone.
    void whenWritesFail(std::function<void()> tell);

    /// Replaces "save.bak" with what has been flushed. It waits for the disk, so it belongs on a
    /// thread other than the game's, which it does not hold up.
    bool backUp();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace engine

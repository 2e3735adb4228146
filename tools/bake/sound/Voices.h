#pragma once

#include "tools/bake/core/Fingerprint.h"
#include "tools/bake/core/Statement.h"
#include "tools/bake/sound/Layer.h"

#include <map>
#include <set>

namespace bake {

/// Layers that sound together: an effect, a part of one, or an instrument playing the note A4.
struct Voice {
    std::vector<Layer> layers;
    Fingerprint fingerprint;
};

/// Every "voice" and "sound" of the recipes, which may play each other in any order.
class Voices {
public:
    /// The statements must outlive this object.
    explicit Voices(const std::vector<Statement>& recipes);

    /// `user` gets the blame for an unknown name.
    const Voice& named(const std::string& name, const Statement& user);

private:
    void addLine(const Statement& line, Voice& voice);

    std::map<std::string, const Statement*> definitions;
    std::map<std::string, Voice> voices;
    std::set<std::string> begun;
};

/// The "key value" pairs that follow the first words of a line.
class Settings {
public:
    Settings(const Statement& line, std::size_t firstWord);

    // Each leaves the value alone when the line lacks the key.
    void read(const std::string& key, double& value, double least = 0, double most = 100);
    void read(const std::string& key, Sweep& sweep);
    void readNote(const std::string& key, double& factor);

    /// Fails on a key that nothing has read.
    void finish() const;

private:
    double within(const std::string& text, const std::string& key, double least, double most) const;

    const Statement& line;
    std::map<std::string, std::string> unread;
};

/// The frequency of a note such as "F#3" or "Bb5", over that of A4.
double noteFactor(const std::string& note, const Statement& line);

Fingerprint fingerprintOf(const Statement& statement);

} // namespace bake

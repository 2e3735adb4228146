/*
 * Turns the lines of a "voice" or "sound" into a flat list of layers. Voices first indexes the
 * definitions by name, then named() builds each one when it is first asked for and keeps it. A
 * "play" line leads addLine() back into named(), and the played layers are copied in with the
 * changes the line asks for. Settings hands out a line's values and removes each as it is read, so
 * finish() can tell which keys nobody knew.
 */
#include "tools/bake/sound/Voices.h"

#include <cmath>
#include <sstream>

namespace bake {
namespace {

// Keeps times that a recipe sets above zero, which the default lower limit of read() would let
// through.
constexpr double shortest = 0.0001;

Layer readLayer(const Statement& line, Settings& settings) {
    static const std::map<std::string, Wave> waves{
        {"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
        {"square", Wave::Square}, {"noise", Wave::Noise},       {"pluck", Wave::Pluck}};
    if (!waves.contains(line.keyword()))
        line.fail("\"" + line.keyword() + "\" is neither a wave nor \"play\"");

    Layer layer;
    layer.wave = waves.at(line.keyword());
    settings.read("pitch", layer.pitch);
    settings.read("glide", layer.glide, shortest);
    settings.read("vibrato", layer.vibrato);
    settings.read("rate", layer.rate, 0, 1000);
    settings.read("fm", layer.fm);
    settings.read("ratio", layer.ratio);
    settings.read("lowpass", layer.lowpass);
    settings.read("highpass", layer.highpass);
    settings.read("bandpass", layer.bandpass);
    settings.read("q", layer.q, 0.1);
    settings.read("drive", layer.drive);
    settings.read("attack", layer.attack, shortest);
    settings.read("decay", layer.decay, shortest);
    settings.read("sustain", layer.sustain, 0, 1);
    settings.read("release", layer.release, shortest);
    return layer;
}

/// Adds the layers where, as loud, as high and as often as the line says.
void place(const std::vector<Layer>& layers, Settings& settings, Voice& voice) {
    double at = 0, gain = 1, tune = 1, stretch = 1, hold = 0;
    settings.read("at", at);
    settings.read("gain", gain);
    settings.read("tune", tune, 0.01);
    // Writes to the same factor as "tune", so on a line with both the note wins.
    settings.readNote("note", tune);
    settings.read("stretch", stretch, 0.01);
    settings.read("hold", hold);
    double times = 1, every = 0, fade = 1, rise = 1;
    settings.read("times", times, 1);
    settings.read("every", every);
    settings.read("fade", fade, 0, 2);
    settings.read("rise", rise, 0.5, 2);

    // A fraction rounds up here: 2.5 plays three times. With "at" 0.1, "every" 0.2 and "fade" 0.5,
    // the third round comes in at 0.5 seconds with a quarter of the gain.
    for (int repeat = 0; repeat < times; ++repeat)
        for (Layer layer : layers) {
            // Comes before the line's own times are put in, so that "at", "every" and "hold" mean
            // plain seconds and are not stretched with the layer.
            layer.stretch(stretch);
            layer.tune(tune * std::pow(rise, repeat));
            layer.at += at + every * repeat;
            layer.gain *= gain * std::pow(fade, repeat);
            if (hold > 0)
                layer.hold = hold;
            voice.layers.push_back(layer);
        }
}

} // namespace

// Voices and sounds share one set of names. The emplace leaves an earlier entry as it is, so the
// message can point to the first definition.
Voices::Voices(const std::vector<Statement>& recipes) {
    for (const Statement& recipe : recipes)
        if (recipe.keyword() == "voice" || recipe.keyword() == "sound")
            if (const auto [first, isNew] = definitions.emplace(recipe.word(1), &recipe); !isNew)
                recipe.fail("\"" + recipe.word(1) + "\" is already at " + first->second->place);
}

// The reference stays good while further voices are built, since a std::map does not move its
// entries.
const Voice& Voices::named(const std::string& name, const Statement& user) {
    if (voices.contains(name))
        return voices.at(name);
    if (!definitions.contains(name))
        user.fail("there is no voice \"" + name + "\"");
    // Finished voices have returned above, so a name already in `begun` is still being built
    // further up the call chain. If "a" plays "b" and "b" plays "a", the second call for "a" stops
    // here instead of going round without end.
    if (!begun.insert(name).second)
        user.fail("\"" + name + "\" plays itself");

    const Statement& definition = *definitions.at(name);
    if (definition.children.empty())
        definition.fail("\"" + name + "\" has no layers");
    Voice voice{{}, fingerprintOf(definition)};
    for (const Statement& line : definition.children)
        addLine(line, voice);
    return voices[name] = std::move(voice);
}

void Voices::addLine(const Statement& line, Voice& voice) {
    const bool playsAnother = line.keyword() == "play";
    Settings settings(line, playsAnother ? 2 : 1);
    if (playsAnother) {
        const Voice& played = named(line.word(1), line);
        // Passes a change in the played voice on to whatever plays it, through any number of
        // steps.
        voice.fingerprint.add(played.fingerprint);
        place(played.layers, settings, voice);
    } else {
        // readLayer() and place() draw on the same settings, and a key read by one is gone for the
        // other, so their keys must differ. finish() has to wait for both.
        place({readLayer(line, settings)}, settings, voice);
    }
    settings.finish();
}

Settings::Settings(const Statement& line, std::size_t firstWord) : line(line) {
    // A key given twice keeps its last value.
    for (std::size_t index = firstWord; index < line.words.size(); index += 2)
        unread[line.word(index)] = line.word(index + 1);
}

void Settings::read(const std::string& key, double& value, double least, double most) {
    if (const auto setting = unread.extract(key))
        value = within(setting.mapped(), key, least, most);
}

void Settings::read(const std::string& key, Sweep& sweep) {
    if (const auto setting = unread.extract(key)) {
        const std::string& text = setting.mapped();
        // Without an arrow both ends get the whole text: `arrow` is then npos, and npos + 1 wraps
        // to 0. So "440" stays at 440, while "800>200" runs from 800 to 200.
        const auto arrow = text.find('>');
        sweep = {within(text.substr(0, arrow), key, 1, 20000),
                 within(text.substr(arrow + 1), key, 1, 20000)};
    }
}

void Settings::readNote(const std::string& key, double& factor) {
    if (const auto setting = unread.extract(key))
        factor = noteFactor(setting.mapped(), line);
}

void Settings::finish() const {
    if (!unread.empty())
        line.fail("\"" + line.keyword() + "\" has no \"" + unread.begin()->first + "\"");
}

double Settings::within(const std::string& text, const std::string& key, double least,
                        double most) const {
    const double value = line.toNumber(text);
    if (value < least || value > most)
        line.fail((std::ostringstream() << key << " must be " << least << " to " << most).str());
    return value;
}

double noteFactor(const std::string& note, const Statement& line) {
    // The gaps stand for the black keys, which makes a letter's position its semitones above C: E
    // is 4, F is 5, A is 9.
    constexpr std::string_view scale = "C D EF G A B";
    const std::string accidental = note.size() > 2 ? note.substr(1, note.size() - 2) : "";
    if (note.size() < 2 || scale.find(note[0]) == std::string_view::npos || note.back() < '0' ||
        note.back() > '8' || !(accidental.empty() || accidental == "#" || accidental == "b"))
        line.fail("\"" + note + "\" is not a note");

    const int semitones = static_cast<int>(scale.find(note[0])) -
                          static_cast<int>(scale.find('A')) + (accidental == "#") -
                          (accidental == "b");
    // The octave number changes at C, as is usual. "C5" is 9 semitones under A5, so 2^(1 - 9/12),
    // about 1.19; "F#3" gives 2^(-1 - 3/12), about 0.42.
    return std::exp2(note.back() - '4' + semitones / 12.0);
}

Fingerprint fingerprintOf(const Statement& statement) {
    // Takes in the words of the statement and of those nested in it, but not their place, so
    // moving a recipe within its file leaves its fingerprint alone.
    Fingerprint all(statement.words);
    for (const Statement& child : statement.children)
        all.add(fingerprintOf(child));
    return all;
}

} // namespace bake

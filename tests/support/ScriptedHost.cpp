/*
 * Answers the game's calls to its host from maps and fields that a test sets, and keeps a record
 * of them. The path runs through invoke: a missing class or method gives no value, and a text is
 * translated without being recorded. Any other call is recorded, sets off its reaction and is then
 * answered from `answers`, else from the fields, else by the return type in its signature.
 * Look-ups of a class are counted before it is known whether the class is there.
 */
#include "tests/support/ScriptedHost.h"

#include <fstream>
#include <stdexcept>

namespace quorrin {
namespace {

/// Reads the little of the properties format that the bundles use: "KEY = text", comments and \n.
ScriptedHost::Bundle readBundle(const std::string& name) {
    const std::string path = QUORRIN_TEXTS "/" + name + ".properties";
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("Cannot read " + path);

    constexpr std::string_view separator = " = ";
    ScriptedHost::Bundle bundle;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#'))
            continue;
        // The file holds a backslash followed by the letter n. Erasing the backslash moves the n
        // to its place, where a real line break overwrites it, so four characters such as a\nb
        // become three.
        for (std::size_t at; (at = line.find("\\n")) != std::string::npos;)
            line.erase(at, 1)[at] = '\n';
        // Such a line lacks the last space of the separator and would count as malformed. With the
        // space added, nothing follows the separator and the text is empty.
        if (line.ends_with(" =")) // An empty text
            line += ' ';
        // The first separator ends the key, so the text may contain another. A repeated key is
        // refused by emplace, which makes it an error instead of a silent loss.
        const auto keyEnd = line.find(separator);
        if (keyEnd == std::string::npos ||
            !bundle.emplace(line.substr(0, keyEnd), line.substr(keyEnd + separator.size())).second)
            throw std::runtime_error(path + " has a malformed or repeated line: " + line);
    }
    return bundle;
}

std::string describe(std::span<const HostValue> arguments) {
    std::string list;
    for (const auto& argument : arguments) {
        // Compares addresses, not values, so a later argument equal to the first still gets its
        // comma.
        if (&argument != arguments.data())
            list += ", ";
        // An argument that is neither bool, int nor string makes the std::get at the end throw.
        if (const auto* flag = std::get_if<bool>(&argument))
            list += *flag ? "true" : "false";
        else if (const auto* number = std::get_if<int>(&argument))
            list += std::to_string(*number);
        else
            list += std::get<std::string>(argument);
    }
    return list;
}

// A JNI signature ends with its return type, so "(I)Z" is answered with false and one that ends in
// V with no value. Other types get an empty string. The signature must not be empty.
HostValue emptyAnswer(std::string_view signature) {
    switch (signature.back()) {
    case 'V':
        return {};
    case 'Z':
        return false;
    case 'I':
        return 0;
    default:
        return std::string();
    }
}

} // namespace

// Throws when either bundle cannot be read.
ScriptedHost::ScriptedHost() : english(readBundle("game")), japanese(readBundle("game_ja")) {}

std::vector<std::string> ScriptedHost::calls(std::string_view method) const {
    std::vector<std::string> found;
    for (const auto& call : recorded) {
        if (call.method == method)
            found.push_back(call.arguments);
    }
    return found;
}

int ScriptedHost::count(std::string_view method) const {
    return static_cast<int>(calls(method).size());
}

std::vector<std::string> ScriptedHost::transcript() const {
    std::vector<std::string> lines;
    for (const auto& call : recorded)
        lines.push_back(call.className + '.' + call.method + '(' + call.arguments + ')');
    return lines;
}

std::string ScriptedHost::text(std::string_view key) {
    // A key has to be in both bundles, whatever the language, so a test in English also finds a
    // gap in the Japanese texts. The game then gets the key itself as its text.
    if (!english.contains(key) || !japanese.contains(key)) {
        unknownKeys.emplace(key);
        return std::string(key);
    }
    // Every language but "ja" gets the English text.
    return (language == "ja" ? japanese : english).find(key)->second;
}

int ScriptedHost::lookUps(std::string_view className) const {
    const auto found = classLookUps.find(className);
    return found == classLookUps.end() ? 0 : found->second;
}

bool ScriptedHost::hasClass(HostClass owner) {
    ++classLookUps[std::string(owner.name)];
    return !missing.contains(owner.name);
}

std::optional<HostValue> ScriptedHost::invoke(const HostCall& call) {
    ++classLookUps[std::string(call.hostClass.name)];
    if (missing.contains(call.method) || missing.contains(call.hostClass.name))
        return std::nullopt;
    if (call.method == "getLocalisedString")
        return text(std::get<std::string>(call.arguments[0]));

    // Recorded before the reaction runs, so that calls caused by the reaction follow this one in
    // the transcript. The answer is worked out last, which lets a reaction still change the fields
    // or answers it comes from.
    recorded.push_back(
        {std::string(call.hostClass.name), std::string(call.method), describe(call.arguments)});
    if (const auto reaction = reactions.find(call.method); reaction != reactions.end())
        reaction->second();
    return answerTo(call);
}

HostValue ScriptedHost::answerTo(const HostCall& call) const {
    if (const auto answer = answers.find(call.method); answer != answers.end())
        return answer->second;

    // Built anew for each call, so the answers follow the fields as they stand at that moment.
    // With Edition::Other, both isGoogle and isKesp are false.
    const std::pair<std::string_view, HostValue> fromFields[]{
        {"isGoogle", edition == Edition::Google},
        {"isKesp", edition == Edition::Publisher},
        {"getLang", language},
        {"getGpgsUsername", displayName},
        {"getSignedIn", signedIn},
        {"isNetworkOnline", online},
        {"RVavailable", videoReady},
        {"getLoadedRank", loadedRank},
    };
    for (const auto& [method, answer] : fromFields) {
        if (method == call.method)
            return answer;
    }
    return emptyAnswer(call.signature);
}

} // namespace quorrin

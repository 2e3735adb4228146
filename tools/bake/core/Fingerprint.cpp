/*
 * Folds inputs one after another into a 64-bit hash, so the order in which they are added counts.
 */
#include "tools/bake/core/Fingerprint.h"

#include <bit>
#include <functional>

namespace bake {
namespace {

std::uint64_t mixed(std::uint64_t hash, std::uint64_t input) {
    hash = (hash ^ input) * 0x9e3779b97f4a7c15;
    // Multiplying carries a change only to higher bits; the shift brings it back down.
    return hash ^ (hash >> 29);
}

} // namespace

void Fingerprint::add(std::string_view bytes) {
    hash = mixed(hash, std::hash<std::string_view>{}(bytes));
}

void Fingerprint::add(double number) {
    hash = mixed(hash, std::bit_cast<std::uint64_t>(number));
}

void Fingerprint::add(const Fingerprint& other) {
    hash = mixed(hash, other.hash);
}

void Fingerprint::add(const Source& source) {
    add(source.path);
    add(source.text);
}

} // namespace bake

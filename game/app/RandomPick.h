#pragma once

#include "engine/core/Random.h"

#include <iterator>

namespace quorrin {

/// One element, each as likely as the next, of a list that is not empty.
template <class List>
const auto& randomPick(const List& list) {
    return list[engine::randomInt(0, static_cast<int>(std::size(list)) - 1)];
}

} // namespace quorrin

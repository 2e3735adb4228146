#pragma once

#include "tools/bake/core/Source.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace bake {

/// A hash of all that a job's result depends on: `Fingerprint(source, scale, otherFingerprint)`.
class Fingerprint {
public:
    template <typename... Inputs>
    explicit Fingerprint(const Inputs&... inputs) {
        (add(inputs), ...);
    }

    void add(std::string_view bytes);
    void add(double number);
    void add(const Fingerprint& other);
    void add(const Source& source);

    template <typename Input>
    void add(const std::vector<Input>& inputs) {
        for (const Input& input : inputs)
            add(input);
    }

    std::uint64_t value() const { return hash; }

private:
    std::uint64_t hash = 0xcbf29ce484222325;
};

} // namespace bake

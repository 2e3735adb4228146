#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace quorrin {

/// An argument or the answer of a host method. A method without a result answers std::monostate.
using HostValue = std::variant<std::monostate, bool, std::int32_t, std::string>;

/// One of the host's classes. Lacking a method of an optional class is nothing to log.
struct HostClass {
    std::string_view name;
    bool optional = false;
};

/// One call of a static method of the host.
struct HostCall {
    HostClass hostClass;
    std::string_view method;
    std::string_view signature;
    std::span<const HostValue> arguments;
};

/// The program that has loaded the library: a Java application, or a stand-in for one.
///
/// The process has one host at a time, from its construction to its destruction.
class Host {
public:
    Host();
    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Null when there is none.
    static Host* current();

    /// The answer, of the signature's return type; nothing when the method is missing or throws.
    virtual std::optional<HostValue> invoke(const HostCall& call) = 0;
    /// Whether the host has the class at all.
    virtual bool hasClass(HostClass owner) = 0;
};

} // namespace quorrin

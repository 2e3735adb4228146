#pragma once

#include "game/bridge/Host.h"

#include <array>
#include <type_traits>

namespace quorrin {

/// The host's classes that the library calls, all in one package.
namespace hostClass {

inline constexpr std::string_view package = "com/davurazorovodi/quorrin2/";

inline constexpr HostClass activity{"Quorrin2Activity"};
inline constexpr HostClass servicesActivity{"GoogleAndMirelActivity"};
inline constexpr HostClass rewardedVideos{"VantrelMAXRewardedVideos"};
inline constexpr HostClass interstitials{"VantrelMAXInterstitials"};
inline constexpr HostClass supersonic{"HvnSupersonicHelper"};
inline constexpr HostClass publisher{"KespHelper"};
inline constexpr HostClass chartboost{"QRN2ChartboostHelper"};
inline constexpr HostClass vungle{"QRN2VungleHelper"};
inline constexpr HostClass unity{"QRN2UnityHelper"};
inline constexpr HostClass facebook{"QRN2FBShare"};
inline constexpr HostClass twitter{"QRN2TwitterHelper"};
inline constexpr HostClass room{.name = "DesktopRoom", .optional = true};

} // namespace hostClass

namespace detail {

/// The alternative of HostValue that carries a T.
template <class T>
using Carrier = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;

template <class T>
constexpr std::string_view descriptor() {
    if constexpr (std::is_same_v<T, std::monostate>) {
        return "V";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "Z";
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return "I";
    } else {
        static_assert(std::is_same_v<T, std::string>, "The host takes flags, ints and texts");
        return "Ljava/lang/String;";
    }
}

} // namespace detail

/// Calls the static method whose signature follows from the types of the arguments and the result.
/// There is no answer when the host lacks that method.
template <class Result, class... Arguments>
std::optional<Result> askHost(HostClass owner, std::string_view method,
                              const Arguments&... arguments) {
    Host* host = Host::current();
    if (!host)
        return std::nullopt;

    std::string signature = "(";
    ((signature += detail::descriptor<detail::Carrier<Arguments>>()), ...);
    signature += ')';
    signature += detail::descriptor<Result>();

    const std::array<HostValue, sizeof...(Arguments)> values{
        HostValue{detail::Carrier<Arguments>(arguments)}...};
    auto answer = host->invoke({owner, method, signature, values});
    if (!answer)
        return std::nullopt;
    return std::get<Result>(std::move(*answer));
}

/// Calls a method without a result. False when the host lacks it.
template <class... Arguments>
bool tellHost(HostClass owner, std::string_view method, const Arguments&... arguments) {
    return askHost<std::monostate>(owner, method, arguments...).has_value();
}

} // namespace quorrin

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace native {

/// A member of the practice social network.
struct PracticeFriend {
    std::string_view id;
    std::string_view name;

    /// Relative to the resource server.
    std::string picture() const { return "friends/" + std::string{id} + ".png"; }
};

/// Whom every player logs in as.
inline constexpr PracticeFriend kPracticePlayer{"9000", "Alex Lucky"};

inline constexpr std::array<PracticeFriend, 12> kPracticeFriends{{
    {"9001", "Ada Brightwell"},
    {"9002", "Ben Okafor"},
    {"9003", "Clara Moon"},
    {"9004", "Diego Santos"},
    {"9005", "Elsa Lindgren"},
    {"9006", "Finn Harper"},
    {"9007", "Grace Tanaka"},
    {"9008", "Hugo Marlowe"},
    {"9009", "Isla Fairweather"},
    {"9010", "Jonas Reed"},
    {"9011", "Kira Patel"},
    {"9012", "Leo Goldsmith"},
}};

}  // namespace native

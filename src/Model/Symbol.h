#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace valtoria {

class Field;

/// The key of a slot symbol: a number for a machine's ordinary symbols, or a short name such as "w" or "wBefore".
/// The default is "no symbol", which is not the number 0.
class Symbol {
public:
    static constexpr std::size_t kLongestName = 11;

    constexpr Symbol() = default;
    constexpr Symbol(int number) : number_(number) {}
    constexpr Symbol(const char* name) : Symbol(std::string_view(name)) {}
    constexpr explicit Symbol(std::string_view name) { name.copy(name_.data(), kLongestName); }

    constexpr bool isNone() const { return !isNumber() && name_[0] == '\0'; }
    constexpr bool isNumber() const { return number_ >= 0; }
    /// -1 for a name.
    constexpr int number() const { return number_; }

    /// The number's digits or the name, as used in file names.
    std::string text() const;

    friend constexpr auto operator<=>(const Symbol&, const Symbol&) = default;

private:
    std::int32_t number_ = -1;
    std::array<char, kLongestName + 1> name_{};
};

inline constexpr Symbol kWild{"w"}, kScatter{"s"}, kBonus{"b"}, kDiamond{"d"};

using SymbolSet = std::set<Symbol>;

/// The keys of one reel, bottom row first.
using Column = std::vector<Symbol>;

/// Anything but a number from 0 or a short word of letters, digits and underscores is read as no symbol, so a key is
/// always safe in a file name.
void read(const Field& field, Symbol& symbol);

/// Whether a word from outside may become part of a file name.
bool isPlainWord(std::string_view word);

}  // namespace valtoria

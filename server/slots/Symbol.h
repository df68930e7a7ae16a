#pragma once

#include <cstdint>
#include <string_view>

#include "server/Types.h"

namespace server {

/// What a cell shows: a number (`Symbol{3}`) or a letter (`Symbol{'w'}`).
class Symbol {
public:
    /// Codes are below this, so that tables can be indexed by them.
    static constexpr int kCodes = 128;

    /// No symbol: what lies off the board.
    constexpr Symbol() = default;
    constexpr explicit Symbol(int numberOrLetter) : code_{static_cast<std::uint8_t>(numberOrLetter)} {}

    /// From "3" or "w"; throws for anything else.
    static Symbol parse(std::string_view key);

    constexpr int code() const { return code_; }
    constexpr bool isNumber() const { return code_ < 'a'; }
    constexpr bool operator==(const Symbol&) const = default;

private:
    std::uint8_t code_ = kCodes - 1;
};

inline constexpr Symbol kWild{'w'};
inline constexpr Symbol kScatter{'s'};
inline constexpr Symbol kBonus{'b'};
inline constexpr Symbol kDiamond{'d'};

/// On the wire a number is a number and a letter a text; machine files may also quote the numbers.
void to_json(Json& value, Symbol symbol);
void from_json(const Json& value, Symbol& symbol);

}  // namespace server

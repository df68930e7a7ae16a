#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/scene/Label.h"
#include "src/Common/Prelude.h"

namespace valtoria {
namespace FONTS {

/// The default size of outline fonts.
inline constexpr float dsize = 18;

/// The file of a font index. An index that names none is logged and gives the plain text font.
std::string_view file(int font);

/// A bitmap font gives a label at scale 0.5, an outline font one of the given size.
Handle<Label> create(int font, std::string_view text = {}, float size = dsize);
Handle<Label> create(std::string_view file, std::string_view text = {}, float size = dsize);

/// "1,234,567" with `showAll`, else "1.23M". `fixed2` keeps both decimals of the short form: "1.00K".
std::string format(Coins n, bool showAll = false, bool fixed2 = false);

template <std::floating_point Fraction>
std::string format(Fraction n, bool showAll = false, bool fixed2 = false);

/// `format(n, true)`, in a shape that serves as a roll's formatter.
std::string commas(Coins n);

struct ShortNumber {
    std::string number;
    std::string suffix;  ///< "", "K", "M" or "B".
};

ShortNumber format2(Coins n);

}  // namespace FONTS

/// "$1,234,567" or "$4.99". An object, so that it can be passed as a roll's formatter.
inline constexpr auto COIN_PARSER = [](Number auto amount) { return "$" + FONTS::format(amount, true); };

namespace kovi {

std::string int2String(Coins n);

}  // namespace kovi
}  // namespace valtoria

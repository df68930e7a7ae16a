#include "src/Common/Fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "src/Utils/Log.h"

namespace valtoria {
namespace {

struct FontEntry {
    int index;
    std::string_view file;
};

constexpr std::string_view kPlainFont = "fonts/ARLRDBD_new.ttf";
constexpr auto kFonts = std::to_array<FontEntry>({
    {1, "fonts/ziti1.fnt"},     {2, "fonts/ziti2.fnt"},
    {3, "fonts/ziti3.fnt"},     {4, "fonts/ziti4.fnt"},
    {5, "fonts/ziti5.fnt"},     {6, "fonts/ziti6.fnt"},
    {7, "fonts/USUZI.ttf"},     {8, "fonts/ziti8.ttf"},
    {9, "fonts/eurostile.ttf"}, {10, "fonts/ziti10.fnt"},
    {11, "fonts/ziti11.fnt"},   {12, kPlainFont},
    {13, "fonts/ziti13.fnt"},   {14, "fonts/MinionPro-Regular.otf"},
    {15, "fonts/utsaah.ttf"},   {16, "fonts/BRITANIC.ttf"},
    {17, "fonts/ziti17.fnt"},   {18, "fonts/ziti18.fnt"},
    {19, "fonts/ziti19.fnt"},   {20, "fonts/ziti20.fnt"},
    {21, "fonts/BKANT.ttf"},    {22, "fonts/ziti22.fnt"},
    {23, "fonts/ziti23.fnt"},   {24, "fonts/OstrichSans-Heavy.ttf"},
    {26, "fonts/ziti26.fnt"},   {27, "fonts/ziti27.fnt"},
    {28, "fonts/ziti28.fnt"},   {29, "fonts/ziti29.fnt"},
    {30, "fonts/ziti30.fnt"},   {102, "fonts/ziti2.ttf"},
});

constexpr float kBitmapFontScale = 0.5;
constexpr std::size_t kGroupLength = 3;
constexpr int kSignificantDigits = 14;

/// Puts commas into the whole part of a decimal text, which may have a sign and a fraction.
std::string groupDigits(std::string text) {
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    std::size_t end = std::min(text.find_first_not_of("0123456789", first), text.size());
    while (end > first + kGroupLength) {
        end -= kGroupLength;
        text.insert(end, 1, ',');
    }
    return text;
}

/// The suffix follows from the amount before it is rounded, so 999,999 is "1000K".
FONTS::ShortNumber shorten(double amount, bool fixed2) {
    constexpr std::array kSuffixes{"", "K", "M", "B"};
    constexpr double kGroup = 1000;
    std::size_t groups = 0;
    double unit = 1;
    for (; groups + 1 < kSuffixes.size() && std::abs(amount) >= unit * kGroup; ++groups) unit *= kGroup;

    std::string number = fmt::format("{:.2f}", amount / unit);
    if (!fixed2) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.ends_with('.')) number.pop_back();
    }
    return {number, kSuffixes.at(groups)};
}

std::string shortText(double amount, bool fixed2) {
    const auto [number, suffix] = shorten(amount, fixed2);
    return number + suffix;
}

}  // namespace

std::string_view FONTS::file(int font) {
    const auto* entry = std::ranges::find(kFonts, font, &FontEntry::index);
    if (entry != kFonts.end()) return entry->file;
    log::i("no such font", font);
    return kPlainFont;
}

Handle<Label> FONTS::create(int font, std::string_view text, float size) {
    return create(file(font), text, size);
}

Handle<Label> FONTS::create(std::string_view file, std::string_view text, float size) {
    auto label = engine::create<Label>(file, text, size);
    if (file.ends_with(".fnt")) label->setScale(kBitmapFontScale);
    return label;
}

std::string FONTS::format(Coins n, bool showAll, bool fixed2) {
    return showAll ? commas(n) : shortText(static_cast<double>(n), fixed2);
}

template <std::floating_point Fraction>
std::string FONTS::format(Fraction n, bool showAll, bool fixed2) {
    if (!showAll) return shortText(n, fixed2);
    constexpr int kDigits = std::min(kSignificantDigits, std::numeric_limits<Fraction>::digits10);
    const bool needsExponent = std::abs(n) >= std::pow(10, kDigits);
    return groupDigits(needsExponent ? fmt::format("{:.0f}", n) : fmt::format("{:.{}g}", n, kDigits));
}

template std::string FONTS::format(float, bool, bool);
template std::string FONTS::format(double, bool, bool);

std::string FONTS::commas(Coins n) {
    return groupDigits(kovi::int2String(n));
}

FONTS::ShortNumber FONTS::format2(Coins n) {
    return shorten(static_cast<double>(n), false);
}

std::string kovi::int2String(Coins n) {
    return std::to_string(n);
}

}  // namespace valtoria

/*
 * Lists the five VIP tiers in rising order of points and draws a 72 by 72 shield medal for any of
 * them in its metal.
 */
#pragma once

#include "art/kit/Kit.h"

namespace art::vip {

struct Tier {
    const char* file;
    const char* title;
    Color metal;
    const char* points;
};

inline constexpr std::array<Tier, 5> kTiers{{
    {"copper", "COPPER", 0xd9793c, "0"},
    {"silver", "SILVER", 0xb9c0d0, "200"},
    {"gold", "GOLD", color::kGold, "5,000"},
    {"platinum", "PLATINUM", 0xc9a8ff, "50,000"},
    {"diamond", "DIAMOND", 0x58d2ff, "500,000"},
}};

inline Picture medal(std::size_t tier) {
    const Color base = kTiers[tier].metal;
    Picture picture(Size{72, 72});
    const Shape shield = shape::shield({9, 5, 54, 62});
    brush::gloss(picture, shield, base.darker(0.45));
    brush::rim(picture, shield, 5, metal(base));
    // `tier` must be below 5. Only the last entry, index 4, gets the diamond; 0 to 3 share a crown
    // toned to their metal.
    const Picture emblem = tier + 1 == kTiers.size() ? brush::diamond(36) : brush::pictogram("👑", 34).toned(base);
    return picture.draw(emblem, picture.at(0.5, 0.56));
}

}  // namespace art::vip

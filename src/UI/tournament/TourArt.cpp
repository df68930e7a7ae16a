/*
 * Supplies the tournament views with art paths, scaled machine logos and the percentage for time
 * bars.
 */
#include "src/UI/tournament/TourArt.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "src/config/Economy.h"

namespace valtoria {

std::string tourArt(std::string_view name) {
    return std::string("tournaments/").append(name);
}

Handle<Node> createTourLogo(int themeId) {
    constexpr float kRoom = 70;
    const auto icon = kovi::getThemeIconByID(themeId);
    const auto logo = create<Sprite>(icon.path);
    logo->setName("logo");
    // The longer side becomes 70: a 140 by 100 icon gets scale 0.5.
    logo->setScale(kRoom / static_cast<float>(std::max(icon.width, icon.height)));
    return logo;
}

float percentLeft(std::chrono::seconds left, std::chrono::seconds whole) {
    // 150 s of 600 s give 25. Time below zero counts as 0, and more than the whole as 100.
    return whole > 0s ? static_cast<float>(100 * std::clamp(Seconds(left) / whole, 0.0, 1.0)) : 0;
}

}  // namespace valtoria

/*
 * Builds the badge for extra stars, either as a still node of number and star or as an animated
 * layout. Both get the number from showPlus(), which prefers a ready picture and falls back to
 * text.
 */
#include "src/UI/tournament/StarBadge.h"

#include <fmt/format.h>

#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "src/Common/NodeTools.h"
#include "src/UI/common/CCSNode.h"
#include "src/UI/tournament/TourArt.h"

namespace valtoria {
namespace {

/// For a sprite that is anchored at its right middle. A number that has no picture is written.
void showPlus(Sprite& number, int stars) {
    const std::string picture = tourArt(fmt::format("plus{}.png", stars));
    if (director().files().exists(picture)) return number.setPicture(picture);
    number.setPicture({});
    // With no size left, the sprite's right middle falls on its origin, so the label added there
    // ends where the picture would have ended.
    number.setSize({});
    number.add(FONTS::create(20, fmt::format("+{}", stars)))->setAnchor(anchor::right);
}

}  // namespace

Handle<Node> getExtraStarsNode(int stars) {
    const auto badge = create<Node>();
    badge->setName("starBadge");
    showPlus(*KoviNode::addSprite(*badge, {}, {}, anchor::right), stars);
    KoviNode::addSprite(*badge, tourArt("star.png"), {}, anchor::left)->setScale(0.7F);
    return badge;
}

Handle<Node> getExtraStarsAnimation(int stars) {
    const auto badge = playLayout(tourArt("addstar.csb"), {}, {0, 58});
    badge->setName("starBadge");
    // The layout holds two number sprites, and both must show the same count.
    for (const char* number : {"1/number", "2/number"}) showPlus(*badge->child<Sprite>(number), stars);
    return badge;
}

}  // namespace valtoria

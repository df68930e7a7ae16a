/*
 * Builds a machine's reels in order, each with its floor and, from the second on, a separator
 * where the theme has one. buildReels() has to run before updateFreeBack(), which looks up a floor
 * for each of the theme's reels.
 */
#include "src/UI/play/SpinLayer.h"

#include "src/Model/Theme.h"

namespace valtoria {

void SpinLayer::ctor(Theme& theme) {
    theme_ = &theme;
    node = add(create<Node>(), 2);
    animateNode = add(create<Node>(), 5);
}

void SpinLayer::buildReels() {
    for (int reel = 1; reel <= theme_->col; ++reel) {
        reelBack.push_back(add(theme_->colBackgroundSprite(reel)));
        if (const auto separator = reel > 1 ? theme_->sepSprite(reel) : nullptr)
            sepLines[reel] = add(separator, separator->zOrder());
        spins.push_back(node->add(create<SpinCol>(reel, *theme_)));
    }
}

void SpinLayer::stopChildActions() {
    for (const auto& spin : spins) {
        for (const auto& cell : spin->cells()) cell->reset();
    }
}

void SpinLayer::updateFreeBack(bool on) {
    // Reels count from 1 and the list from 0, hence the shift by one.
    for (int reel = 1; reel <= theme_->col; ++reel) theme_->updateReelFreeBack(*reelBack[reel - 1], on, reel);
}

}  // namespace valtoria

/*
 * Keeps a reel place reusable by tracking what a show adds to it, so that reset() can bring the
 * cell, its sprite and its overlay back to rest.
 */
#include "src/UI/play/ReelCell.h"

namespace valtoria {
namespace {

void settle(Node& node, Vec2 scale = {1, 1}) {
    node.stopAllActions();
    node.setScale(scale.x, scale.y);
    node.setOrbit(0);
    node.setOpacity(255);
    node.setVisible(true);
}

}  // namespace

void ReelCell::ctor() {
    sprite_ = add(create<Sprite>());
}

void ReelCell::setOverlay(Handle<Node> overlay) {
    if (overlay_) overlay_->removeFromParent();
    overlay_ = overlay;
    if (!overlay) return;
    overlay->setName("font");
    overlayScale_ = overlay->scale();
    add(overlay);
}

void ReelCell::addEffect(Node& effect, int z) {
    addChild(effect, z);
    // Drops handles that have become empty, so the list does not grow with every show.
    std::erase(effects_, nullptr);
    effects_.emplace_back(&effect);
}

void ReelCell::reset() {
    // The list is emptied before the removals start, so nothing they trigger can change it during
    // the loop.
    for (const auto& effect : std::exchange(effects_, {})) {
        if (effect) effect->removeFromParent();
    }
    settle(*this);
    settle(*sprite_);
    // The diamond value's scale follows its length, so only an overlay in motion is put back.
    if (overlay_) settle(*overlay_, overlay_->hasActions() ? overlayScale_ : overlay_->scale());
}

}  // namespace valtoria

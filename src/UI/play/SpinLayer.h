#pragma once

#include <map>

#include "src/UI/play/SpinCol.h"

namespace valtoria {

/// A machine's block of reels, with its origin at the lower left corner of the window. The lists are in reel order.
class SpinLayer : public Node {
public:
    void ctor(Theme& theme);
    void buildReels();

    void stopChildActions();
    void updateFreeBack(bool on);

    std::vector<Handle<SpinCol>> spins;
    std::vector<Handle<Sprite>> reelBack;
    /// By the reel to their right.
    std::map<int, Handle<Sprite>> sepLines;
    /// Holds the reels, at z 2; floors and separators lie at 0.
    Handle<Node> node;
    /// At z 5.
    Handle<Node> animateNode;

private:
    Theme* theme_ = nullptr;
};

}  // namespace valtoria

#pragma once

#include "engine/scene/Sprite.h"
#include "src/Common/Prelude.h"
#include "src/Model/EnterThemeReply.h"

namespace valtoria {

/// The badge in a machine's corner whose three stars light as the player's biggest win there grows.
class Star : public Node {
public:
    void ctor(int themeId);

    /// Shows the stars already earned, at once.
    void setData(const StarRecord& record);
    /// Lights the stars that a win newly reaches, one after another, and tells the lobby.
    void setMaxWin(Coins win);
    /// The pictures that `setMaxWin(win)` shows, so that they can be readied before.
    std::vector<std::string> picturesLitBy(Coins win) const;

private:
    /// Those that a win newly reaches, in order.
    std::vector<int> starsLitBy(Coins win) const;
    void ligthStar(int star);

    int themeId_ = 0;
    std::optional<StarRecord> data_;
    std::array<Handle<Sprite>, StarRecord::kStars> stars_;
};

}  // namespace valtoria

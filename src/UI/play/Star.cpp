/*
 * Draws the badge from a StarRecord and animates the stars that a new win reaches. setData() has
 * to come first: until then a tap opens nothing, and setMaxWin() lights nothing. Both setMaxWin()
 * and picturesLitBy() rely on starsLitBy(), so the pictures readied are those of the stars that
 * will light.
 */
#include "src/UI/play/Star.h"

#include <fmt/format.h>

#include "engine/widgets/Button.h"
#include "src/Controllers/lobby/LobbyControl.h"
#include "src/UI/common/Widget.h"
#include "src/UI/play/StarDialog.h"

namespace valtoria {
namespace {

constexpr std::array<Vec2, StarRecord::kStars> kPlaces{{{-25, 5}, {0, 10}, {25, 5}}};
constexpr Seconds kLightingGap = 0.7s;

std::string litPicture(int star) {
    return fmt::format("star/star{}.png", star);
}

std::string lightPicture(int star) {
    return fmt::format("star/star{}_light.png", star);
}

}  // namespace

void Star::ctor(int themeId) {
    themeId_ = themeId;
    const auto openDialog = [this] {
        if (data_) create<StarDialog>(*data_)->show();
    };
    const auto back =
        add(Widget::newButton(Widget::withClickSound(openDialog), "star/star_back.png", "star/star_back.png"));
    back->setPressedScale(0.95f);
    for (std::size_t i = 0; i < stars_.size(); ++i) stars_[i] = add(create<Sprite>(), kPlaces[i], 2);
}

void Star::setData(const StarRecord& record) {
    data_ = record;
    for (int star = 1; star <= StarRecord::kStars; ++star) {
        stars_[star - 1]->setPicture(record.isLit(star) ? litPicture(star) : "");
    }
}

std::vector<int> Star::starsLitBy(Coins win) const {
    if (!data_ || win <= data_->max_win) return {};
    // A copy with the higher win is asked which stars it lights, so the thresholds stay in
    // StarRecord and a mere preview changes nothing.
    StarRecord after = *data_;
    after.max_win = win;
    std::vector<int> lit;
    for (int star = 1; star <= StarRecord::kStars; ++star) {
        if (!data_->isLit(star) && after.isLit(star)) lit.push_back(star);
    }
    return lit;
}

std::vector<std::string> Star::picturesLitBy(Coins win) const {
    std::vector<std::string> pictures;
    for (const int star : starsLitBy(win)) pictures.insert(pictures.end(), {litPicture(star), lightPicture(star)});
    return pictures;
}

void Star::setMaxWin(Coins win) {
    // Worked out before max_win is raised; afterwards the same win would no longer exceed the
    // record, and the list would be empty.
    const std::vector<int> lit = starsLitBy(win);
    if (data_ && win > data_->max_win) data_->max_win = win;
    for (std::size_t index = 0; index < lit.size(); ++index) {
        // Three new stars start at 0, 0.7 and 1.4 s.
        after(kLightingGap * static_cast<int>(index), [this, star = lit[index]] { ligthStar(star); });
    }
    // The list ascends, so its last entry is the highest new star; the lobby is told of that one
    // alone.
    if (!lit.empty()) LobbyControl::getInstance().unlockThemeStar(themeId_, lit.back());
}

void Star::ligthStar(int star) {
    Sprite& sprite = *stars_[star - 1];
    const Action swell = act::sequence({act::scaleTo(0.1s, 2), act::scaleTo(0.8s, 1).eased(ease::backOut)});
    sprite.setPicture(litPicture(star));
    sprite.runAction(swell);

    const auto light = add(create<Sprite>(lightPicture(star)), sprite.position(), 1);
    light->runAction(act::fadeOut(1.5s));
    // The sequence takes 1.9 s and the fade 1.5 s, so the light is invisible before it is removed.
    light->runAction(act::sequence({swell, act::delay(1s), act::removeSelf()}));
}

}  // namespace valtoria

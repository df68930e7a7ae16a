/*
 * Draws one tile as a logo with stars, lock, badges, jackpot plate and download spinner laid over
 * it. The constructor builds the fixed parts and then lets the controller set their state through
 * the public methods, such as grey, showStar and setBtn. Touches are handled once initEvent has
 * run, and a tap is passed to the controller. Badges and the jackpot plate are children of the
 * logo, so they shrink with it under a finger.
 */
#include "src/UI/lobby/LobbyTheme.h"

#include <fmt/format.h>

#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "src/Common/Fonts.h"
#include "src/Common/NodeTools.h"
#include "src/Controllers/lobby/LobbyThemeControl.h"
#include "src/Controllers/play/JackpotControl.h"
#include "src/UI/lobby/NeedLevelBadge.h"

namespace valtoria {
namespace {

constexpr Vec2 kMiddle = LobbyTheme::kSize.center();
constexpr Vec2 kStarsPlace{kMiddle.x, -1};
constexpr Vec2 kLockPlace{10, 12};
constexpr Vec2 kJackpotPlace{kMiddle.x, 133};
constexpr Vec2 kJackpotAmountOffset{0, -6};
constexpr Vec2 kRibbonPlace{kMiddle.x, 16};
constexpr Vec2 kHighLimitPlace{118, 86};

constexpr int kStars = 3;
constexpr float kStarPitch = 19;
constexpr float kLockScale = 1.2F;
constexpr float kPressedScale = 0.95F;
/// A touch that ends this far from where it began was a drag.
constexpr float kTapReach = 30;

std::string art(std::string_view name) {
    return fmt::format("lobby/main/{}.png", name);
}

Handle<Sprite> addArt(Node& parent, const std::string& name, Vec2 place) {
    const auto sprite = parent.add(create<Sprite>(art(name)), place);
    sprite->setName(name);
    return sprite;
}

}  // namespace

void LobbyTheme::ctor(LobbyThemeControl& ctl, std::optional<int> themeId) {
    ctl_ = &ctl;
    // Has to be set before the logo is made, since getLogoPic builds its path from it.
    themeid = themeId;
    setSize(kSize);
    setName(themeid ? fmt::format("theme{}", *themeid) : "blank");
    logo_ = add(create<Sprite>(themeid ? getLogoPic("0") : "theme_logo/comming_soon.png"), kMiddle);
    logo_->setName("logo");
    // A logo that could not be fetched must not make the tile untouchable.
    logo_->setSize(kSize);
    // A blank tile ends here, with stars_ and btn_ still empty. The methods that use them, grey,
    // showStar and setBtn, are therefore for tiles with a theme.
    if (!themeid) return;

    stars_ = addArt(*this, "starbg", kStarsPlace);
    btn_ = add(create<Sprite>(), kLockPlace);
    btn_->setName("lock");
    btn_->setVisible(false);
    // The controller may call back into this tile from here, so the stars and the lock must
    // already exist.
    ctl.refreshThemeUI(*this);

    const auto entry = ctl.getThemeData(*themeid);
    if (entry && entry->jackpot_total_coins) showJackpot();
    if (entry && entry->high_limit) showHighLimit();
}

std::string LobbyTheme::getLogoPic(std::string_view name) const {
    return fmt::format("theme_logo/theme{}/{}.png", themeid.value_or(0), name);
}

void LobbyTheme::grey() {
    logo_->setPicture(getLogoPic("grey"));
    stars_->setVisible(false);
}

// Stars are created the first time they are needed and afterwards merely shown or hidden, so the
// count may go up and down. For a count of 2, stars 1 and 2 appear at offsets -19 and 0 from the
// middle, and star 3 is hidden if it was ever made. Counts above 3 show three stars.
void LobbyTheme::showStar(int count) {
    for (int i = 1; i <= kStars; ++i) {
        const std::string name = fmt::format("star{}", i);
        auto star = stars_->find(name);
        if (!star && i <= count) star = addArt(*stars_, name, stars_->size().center() + Vec2{(i - 2) * kStarPitch, 0});
        if (star) star->setVisible(i <= count);
    }
}

void LobbyTheme::setBtn(bool locked) {
    btn_->setVisible(locked);
    if (!locked) return;
    btn_->setPicture(art("lock"));
    btn_->setScale(kLockScale);
}

void LobbyTheme::showJackpot() {
    const auto plate = logo_->add(create<Sprite>("jackpot/logo/0.png"), kJackpotPlace);
    const auto label = plate->add(FONTS::create(26), plate->size().center() + kJackpotAmountOffset);
    label->setName("jackpot");
    // The label is handed over under the theme's id; from then on its amount is the jackpot
    // controller's business, as no text is set here.
    if (themeid) JackpotControl::getInstance().addUI(*themeid, label);
}

void LobbyTheme::showOpenToall() {
    addBadge("opentoall", kRibbonPlace);
}

void LobbyTheme::showHighLimit() {
    addBadge("highlimit", kHighLimitPlace);
}

/// The badges are downloaded at the first start, and may not be there yet.
void LobbyTheme::addBadge(std::string_view name, Vec2 place) {
    if (director().files().exists(art(name))) addArt(*logo_, std::string(name), place);
}

void LobbyTheme::initEvent() {
    addTouchListener({
        .began =
            [this](const Touch&) {
                logo_->setScale(kPressedScale);
                return true;
            },
        .ended =
            [this](const Touch& touch) {
                logo_->setScale(1);
                // The touch must end on the tile and less than 30 from its start. Moving by {20,
                // 20} is a distance of about 28.3 and still a tap; moving by {30, 0} is not.
                const bool tapped = hits(touch.position) && kovi::getDistance(touch.start, touch.position) < kTapReach;
                if (tapped) ctl_->handleEvent(*this);
            },
        .cancelled = [this](const Touch&) { logo_->setScale(1); },
        .swallows = false,
        .covers = [this](Vec2 point) { return hits(point); },
    });
}

void LobbyTheme::showNeedLevel(int level) {
    showNeedLevelBadge(*this, level);
}

void LobbyTheme::startDownload() {
    download_ = add(create<Node>(), kMiddle);
    download_->setName("download");
    // The rotation runs on the picture and not on download_, which keeps the percent label upright
    // beside it.
    addArt(*download_, "loading", {})->runAction(act::forever(act::rotateBy(1s, 360)));
    downloadLabel_ = download_->add(FONTS::create(2, "0%"));
    downloadLabel_->setName("percent");
}

void LobbyTheme::refreshDownload(int percent) {
    if (percent >= 100) return removeDownload();
    // The spinner is built on the first report below 100, whatever its figure: a first report of
    // 40 creates the label with "0%" and overwrites it at once.
    if (!download_) startDownload();
    downloadLabel_->setString(fmt::format("{}%", percent));
}

void LobbyTheme::removeDownload() {
    // The handle is emptied before the node goes, so a second call does nothing and a later
    // refreshDownload builds a new spinner.
    if (const auto shown = std::exchange(download_, {})) shown->removeFromParent();
}

}  // namespace valtoria

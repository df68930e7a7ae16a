#include "src/UI/login/LoadingView.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "src/Common/TimerCallFunc.h"
#include "src/UI/login/WaitingDots.h"
#include "src/config/Economy.h"

namespace valtoria {
namespace {

constexpr Seconds kFadeIn = 0.3s;
constexpr Seconds kFadeOut = 1s;
/// However soon the theme is ready, the view stays this long, its fade included.
constexpr Seconds kLeastTime = 2s;
constexpr Color kFirstShade{0, 0, 0, 150};
/// However long the theme's pictures take, the view waits no longer than this for them.
constexpr Seconds kLongestWait = 8s;
/// How long before the fade the machine is drawn behind the whole cover. Until then the cover is drawn alone: the
/// machine under it would double what each of those frames draws, and none of it would show.
constexpr Seconds kDrawnBehindFor = 0.2s;
constexpr std::size_t kCommandsUnseenEachFrame = 20;

std::string logoOf(int themeId) {
    return kovi::getThemeIconByID(themeId).path;
}

Handle<Sprite> fadingIn(std::string_view picture) {
    auto sprite = create<Sprite>(picture);
    sprite->setOpacity(0);
    sprite->runAction(act::fadeIn(kFadeIn));
    return sprite;
}

}  // namespace

void LoadingView::ctor(int themeId) {
    mask_ = add(create<ColorLayer>(kFirstShade), -1);
    mask_->after(kFadeIn, [this] {
        // The background is opaque over the whole screen by then: the shade under it waits for the fade.
        mask_->setOpacity(255);
        mask_->setVisible(false);
    });
    bg_ = add(fadingIn(kBackground), kDesignCenter);
    logo_ = add(fadingIn(logoOf(themeId)), kDesignCenter + Vec2{0, 15});
    logo_->setScale(1.25);
    pointParent_ = add(create<WaitingDots>(), {450, 82});
    startTime_ = director().now();
    setUpdate([this](Seconds) { keepResident(); });
}

std::vector<Picture> LoadingView::decodeAhead(int themeId, const Tracked& owner) {
    TextureCache& textures = director().textures();
    std::vector<Picture> pictures;
    for (const std::string& file : {std::string{kBackground}, logoOf(themeId)}) {
        textures.loadAsync(file, owner);
        pictures.push_back(textures.picture(file));
    }
    return pictures;
}

/// A few of the theme's pictures go to the renderer on each frame, so that the frame which first draws them does not
/// take them all at once.
void LoadingView::keepResident() {
    if (!parent()) return;
    TextureCache& textures = director().textures();
    std::vector<Node*> behind;
    for (const auto& sibling : parent()->children()) {
        if (sibling.get() != this) behind.push_back(sibling.get());
    }
    isResident_ =
        !textures.preloads() || drawsUnseen(drawingOf(behind)) || director().now() - startTime_ > kLongestWait;
    if (!isResident_) return;
    if (std::exchange(wantsBehind_, false)) showBehind();
    if (std::exchange(wantsHide_, false)) hide();
}

/// Once the renderer holds the theme's pictures, the theme is drawn where nothing shows, a few commands on each frame:
/// the first frame that draws a picture costs far more than the next ones.
bool LoadingView::drawsUnseen(const DrawList& behind) {
    if (!director().textures().makeResident(texturesToDraw(behind))) return false;
    if (unseenDrawn_ >= behind.commands.size()) return true;
    director().renderer().drawUnseen(behind, unseenDrawn_, kCommandsUnseenEachFrame);
    unseenDrawn_ += kCommandsUnseenEachFrame;
    return false;
}

Seconds LoadingView::getEndTime() const {
    return std::max(kFadeOut, kLeastTime - (director().now() - startTime_));
}

void LoadingView::hideOnTime(Seconds time) {
    plannedFade_ = director().now() + std::max(Seconds{}, time - kFadeOut);
    if (time <= kFadeOut) return hide();
    const Seconds whole = std::max(Seconds{}, kFadeIn - (director().now() - startTime_));
    const Seconds behind = std::max(whole, time - kFadeOut - kDrawnBehindFor);
    if (behind < time - kFadeOut) kovi::later(behind, this, &LoadingView::showBehind);
    kovi::later(time - kFadeOut, this, &LoadingView::hide);
}

/// A machine's first frame costs far more to draw than the next ones, as the renderer meets its pictures. Drawn behind
/// the whole cover, that frame is not the one that starts the fade.
void LoadingView::showBehind() {
    if (!parent() || !pointParent_ || coverListener_) return;
    if (!isResident_) {
        wantsBehind_ = true;
        return;
    }
    for (const auto& sibling : parent()->children()) sibling->setVisible(true);
    // What is hidden behind the cover must not be tapped.
    coverListener_ = addTouchListener({});
}

void LoadingView::afterOnEntryClock(Seconds delay, const Tracked& owner, Callback step) {
    const Seconds due = director().now() + delay;
    if (isFading_ || !plannedFade_ || due < *plannedFade_) return kovi::later(delay, owner, std::move(step));
    afterFade_.emplace_back(due - *plannedFade_, bound(owner, std::move(step)));
}

void LoadingView::hide() {
    if (!parent() || !pointParent_) return;
    if (!isResident_) {
        wantsHide_ = true;
        return;
    }
    setUpdate({});
    isFading_ = true;
    // Timers of the scene, as the view itself is gone at the end of the fade.
    for (auto& [delay, step] : std::exchange(afterFade_, {})) kovi::later(delay, *parent(), std::move(step));
    for (const auto& sibling : parent()->children()) sibling->setVisible(true);
    if (const auto listener = std::exchange(coverListener_, std::nullopt)) removeListener(*listener);
    // Once the machine is open, its pictures are not wanted until the lobby is back.
    director().textures().releaseWhenGone(*this);
    after(kFadeOut, [this] { removeFromParent(); });

    bg_->setVisible(false);
    logo_->setVisible(false);
    std::exchange(pointParent_, {})->removeFromParent();
    mask_->stopAllActions();
    mask_->setVisible(true);
    mask_->runAction(act::fadeOut(kFadeOut));
}

}  // namespace valtoria

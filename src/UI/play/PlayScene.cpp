#include "src/UI/play/PlayScene.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "src/Common/BackKey.h"
#include "src/Common/Music.h"
#include "src/Common/TimerCallFunc.h"
#include "src/Controllers/friends/GiftControl.h"
#include "src/Controllers/lobby/LobbyControl.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Theme.h"
#include "src/Model/User.h"
#include "src/Themes/init.h"
#include "src/UI/login/LoadingView.h"
#include "src/UI/play/Footer.h"
#include "src/UI/play/Header.h"
#include "src/Utils/Log.h"

namespace valtoria {

void PlayScene::ctor(int themeId) {
    Scene::ctor();
    themeid_ = themeId;
    // The frame that leaves the lobby draws the loading view, and holds back until its end the decodings asked for in
    // it: asked for here, in the frame of the tap, its pictures decode away from the main thread while the lobby
    // still shows.
    if (THEME_LIST(themeId)) cover_ = LoadingView::decodeAhead(themeId, *this);
    // Behind the loading view and the spins before a feature, so that opening the machine's files later in a frame
    // does not wait for the disk.
    director().files().readAhead({Theme::folderOf(themeId)});
}

Handle<ThemeControl> PlayScene::runningControl() {
    const auto playing = kovi::scene().as<PlayScene>();
    return playing ? playing->ctl() : nullptr;
}

bool PlayScene::isReadyToShow() {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const Picture& picture : cover_) {
        if (picture.texture) pictures.push_back(picture.texture);
    }
    return director().textures().makeResident(pictures);
}

Handle<ThemeControl> PlayScene::ctl() const {
    return ctl_.get();
}

void PlayScene::onEnter() {
    Scene::onEnter();
    if (ctl_) return;
    if (THEME_LIST(themeid_)) return initLayout();
    log::i("no class for theme", themeid_);
    LobbyControl::getInstance().initScene("PlayScene");
}

void PlayScene::onExit() {
    if (ctl_ && !isCovered()) ctl_->onExit();
    Scene::onExit();
}

void PlayScene::onResume() {
    if (ctl_) ctl_->sendInitCmd();
}

void PlayScene::initLayout() {
    buildMachine();
    // The frame that takes the loading view away would otherwise decode all of the machine's pictures at once.
    loadAhead(layer(), *this);
    if (hidesWhileLoading()) {
        for (const auto& part : layer().children()) part->setVisible(false);
    }
    layer().add(create<LoadingView>(themeid_), 101)->setName("loading");
    cover_.clear();
    ctl_->sendInitCmd();
}

void PlayScene::buildMachine() {
    Theme& theme = *THEME_LIST(themeid_)();
    ctl_ = makeControl(theme);
    ctl_->onReentry = [this](std::string_view command, const Field& data) { reenter(command, data); };
    theme.setControl(*ctl_);
    kovi::addKeyboardEvent(theme, [] {
        GiftControl::getInstance().getGiftList();
        LobbyControl::getInstance().initScene("PlayScene");
    });
    addNode(theme);
    layer().add(create<Node>())->setName("tempLayer");

    const auto header = create<Header>();
    User::getInstance().setHeader(header);
    setUpHeader(*header);
    addNode(*header);
    ctl_->setFooter(*layer().add(create<Footer>(*ctl_)));
}

std::shared_ptr<ThemeControl> PlayScene::makeControl(Theme& theme) {
    return construct<ThemeControl>(theme);
}

void PlayScene::setUpHeader(Header& header) {
    header.enterTheme();
}

/// Whatever was under way (a spin, a feature, a dialog, a timer) goes with the old machine.
void PlayScene::reenter(std::string_view command, const Field& data) {
    if (kovi::scene().get() != this) return;
    ctl_->onExit();
    keepUntilFrameEnd(ctl_);
    TimerCallFunc::getInstance().clearGroup(Handle<Node>(this));
    kovi::stopAllSound();
    layer().removeAllChildren();
    for (const auto& dialog : children()) {
        if (dialog.get() != &layer()) dialog->removeFromParent();
    }
    buildMachine();
    ctl_->receive(command, data);
}

}  // namespace valtoria

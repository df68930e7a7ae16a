/*
 * Enters a machine, leaves it with the back key and checks that its textures are released, apart
 * from those the lobby uses. It does so once with the machine fully open and once while it is
 * still loading. The textures are collected as weak pointers before leaving; whatever can still be
 * locked afterwards must be shown by the lobby or be the loading background.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/layout/LayoutWarmUp.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/login/LoadingView.h"
#include "src/UI/play/PlayScene.h"
#include "tests/support/Preloading.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

// Gathers what the scene draws now and also the animation frames and sheets the theme names, which
// may not be on screen yet. Weak pointers are stored so that the list itself keeps no texture
// alive.
std::vector<std::weak_ptr<Texture>> machinePictures(const Theme& theme) {
    std::vector<std::weak_ptr<Texture>> pictures;
    for (const auto& texture : picturesOf(*kovi::scene())) pictures.push_back(texture);
    TextureCache& textures = director().textures();
    for (const FrameSet& set : theme.info().frameAnimate) {
        for (const std::string& name : set.names()) pictures.push_back(textures.picture(theme.getPic(name)).texture);
    }
    for (const std::string& sheet : theme.info().plistAnimate) {
        pictures.push_back(textures.picture(theme.getPic(sheet + ".png")).texture);
    }
    return pictures;
}

TEST(Leaving, AMachinesPicturesGoWithItAlsoWhileItLoadsAndWhatTheLobbyShowsStays) {
    for (const bool isOpen : {true, false}) {
        Preloading renderer;
        Game game{{.level = 100, .renderer = &renderer}};
        game.enterLobby();
        const auto scene = create<PlayScene>(themeId::Long);
        scene->run();
        game.until([&] { return director().runningScene().get() == scene.get(); });
        // Loading also needs real time, which game.frame() doesn't provide, hence the short sleep.
        // The limit of 1,000 rounds keeps a stuck load from hanging the test, and with isOpen
        // false the loop is skipped.
        for (int frame = 0; frame < 1000 && isOpen && game.shows<LoadingView>(); ++frame) {
            std::this_thread::sleep_for(5ms);
            game.frame();
        }
        game.frame();
        // Has to happen before going back, while the control and its theme still exist.
        const auto pictures = machinePictures(*PlayScene::runningControl()->theme);
        game.back();
        game.await<LobbyScene>();
        game.frame();
        auto shown = picturesOf(*kovi::scene());
        // The lobby keeps it ahead for the next machine.
        shown.push_back(director().textures().picture(LoadingView::kBackground).texture);
        std::vector<std::string> kept;
        for (const auto& picture : pictures) {
            const auto held = picture.lock();
            // Collects file names rather than a count, so that a failure says which picture was
            // kept.
            if (held && std::ranges::count(shown, held) == 0) kept.emplace_back(held->file());
        }
        EXPECT_THAT(kept, testing::IsEmpty()) << (isOpen ? "left at rest" : "left while loading");
    }
}

}  // namespace
}  // namespace valtoria

#include <thread>

#include "engine/layout/LayoutData.h"
#include "engine/layout/LayoutWarmUp.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "src/UI/play/FreeSpinDialog.h"
#include "src/UI/play/SuperBigwinDialog.h"
#include "tests/support/Preloading.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

const LayoutWarmUp& warmUpOf(const Table& game) {
    for (const auto& part : game.theme().children()) {
        if (const auto* warmUp = dynamic_cast<const LayoutWarmUp*>(part.get())) return *warmUp;
    }
    throw std::runtime_error("no warm-up");
}

/// Runs until the reply has come and the reels are stopping on it.
void awaitReply(Table& game) {
    game.spin();
    game.until([&] { return game.ctl().rets != nullptr; });
}

TEST(WarmUp, AResultReadiesTheLayoutsOfTheShowsItBrings) {
    struct Case {
        Json keys;
        std::vector<std::string> layouts;
    };
    for (const auto& [keys, layouts] : std::vector<Case>{
             {{{"free_spins", 5}}, {"longfreespin/freespin.csb"}},
             {{{"jackpot_win", 2'000'000}}, {"supperbigwin/jackpot.csb"}},
             {{{"theme_jackpot_coins", 2'000'000}}, {"supperbigwin/jackpot.csb"}},
             {{{"mega_win", 1}, {"big_win", 1}, {"5ofakind", 1}}, {"megawin/megawin.csb", "bigwin/bigwin.csb"}},
             {{{"5ofakind", 1}}, {"5ofakind/5ofakind.csb"}},
             {Json::object(), {}},
         }) {
        Table game{themeId::Long};
        game.queue(game.blank(), keys);
        awaitReply(game);
        const auto held = warmUpOf(game).held();
        EXPECT_THAT(held, IsSupersetOf(layouts)) << keys;
        if (layouts.empty()) EXPECT_THAT(held, IsEmpty()) << "a plain result brings no show";
        game.robot.playToRest();
    }
}

TEST(WarmUp, AMachineAddsTheShowsOfTheSymbolsThatBringTheFeature) {
    Table game{themeId::Greece};
    game.queue(game.blankWith({{{2, 1}, kScatter}, {{3, 2}, kScatter}, {{4, 3}, kScatter}}), {{"free_spins", 5}});
    awaitReply(game);
    const Theme& theme = game.theme();
    EXPECT_THAT(warmUpOf(game).held(),
                UnorderedElementsAre(theme.getPic("scatter_notify/scatterAnimate.csb"),
                                     theme.getPic("scatter/scatterAnimate.csb"), "longfreespin/freespin.csb"));
    game.playToRest();

    game.queue(game.blankWith({{{2, 2}, kWild}}), {{"total_win", 100}, {"win_lines", Json::array()}});
    awaitReply(game);
    EXPECT_THAT(warmUpOf(game).held(), UnorderedElementsAre(theme.getPic("wild/wildAnimate.csb")));
    game.robot.playToRest();
}

TEST(WarmUp, TheFreeSpinDialogIsReadyBeforeTheReelsStopAndGoesLikeAnyPictureOnceShown) {
    Preloading renderer;
    GameOptions options = Table::defaults();
    options.renderer = &renderer;
    Table game{themeId::Long, options};
    game.queue(game.blankWith({{{1, 1}, kScatter}, {{2, 2}, kScatter}, {{3, 3}, kScatter}}), {{"free_spins", 1}});
    awaitReply(game);
    const LayoutWarmUp& warmUp = warmUpOf(game);
    // The decoders run on the real clock; the game's seconds pass in fewer frames than these.
    for (int frame = 0; frame < 100 && !warmUp.isReady(); ++frame) {
        std::this_thread::sleep_for(20ms);
        game.frame();
    }
    ASSERT_TRUE(warmUp.isReady());
    EXPECT_FALSE(game.shows<FreeSpinDialog>() || game.ctl().hasLanded());
    const std::weak_ptr<const LayoutData> layout = director().files().load<LayoutData>(FreeSpinDialog::kLayout);
    const std::weak_ptr<Texture> page = director().textures().picture("fonts/ziti13.png").texture;
    const std::weak_ptr<Texture> panel = director().textures().picture("longfreespin/494x230-0229d5fb66.png").texture;
    for (const auto& texture : {page.lock(), panel.lock()}) {
        ASSERT_TRUE(texture);
        EXPECT_TRUE(texture->uploaded && !texture->awaitsDecoding());
    }

    game.await<FreeSpinDialog>();
    game.frame();
    EXPECT_THAT(warmUp.held(), IsEmpty());
    game.until([&] { return !game.shows<FreeSpinDialog>(); }, 10s);
    game.frame();
    director().textures().releaseUnused();
    game.frame();
    EXPECT_TRUE(layout.expired() && page.expired() && panel.expired());
    game.playToRest();
}

}  // namespace
}  // namespace valtoria

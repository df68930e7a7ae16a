/*
 * Drives a simulated machine through scripted spins and checks the pick screen before free spins,
 * pictures that load late and the symbols on turning reels. Each result is queued before the spin
 * that uses it, and the test then advances game time by hand. The loading tests draw on a
 * preloading renderer, leave the machine and open it again.
 */
#include <thread>

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "src/UI/play/FreeSpinDialog.h"
#include "src/UI/play/PlayScene.h"
#include "src/UI/play/ReelCell.h"
#include "tests/support/Preloading.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

// Returns once the reels have landed, before the pick screen is up, so callers wait for it
// themselves. The result grants 8 free spins whatever the items say.
void winFreeSpins(Table& game, const Json& items) {
    game.queue(game.blankWith({{{1, 1}, kScatter}, {{3, 2}, kScatter}, {{5, 3}, kScatter}}),
               {{"free_spins", 8}, {"theme_haunted_night_free_spin_game", {{"items", items}}}});
    game.spinToLanding();
}

TEST(Haunted, OnePickRevealsTheFreeSpins) {
    Table game{themeId::Haunted};
    winFreeSpins(game, {8});
    for (const int reel : {1, 3, 5}) EXPECT_TRUE(game.theme().cellAt(reel, 4).key.isNumber());
    // The time that until returns is counted from the landing, so the buttons show about three
    // seconds after it.
    EXPECT_NEAR(game.until([&] { return game.shows("btn_2"); }).count(), 3, 0.1);
    game.tap("btn_2");
    EXPECT_FALSE(game.shows("10freespin")) << "the buttons are not armed while the screen enters";

    game.advance(0.5s);
    game.shot("haunted-pick");
    game.tap("btn_2");
    EXPECT_TRUE(game.showsPicture("/8freespin.png"));
    EXPECT_FALSE(game.canTap("btn_1"));
    game.advance(1s);
    game.shot("haunted-reveal");
    // One second has already been advanced since the tap, so the dialog is due about 2.17 seconds
    // after the pick.
    EXPECT_NEAR(game.until([&] { return game.shows<FreeSpinDialog>(); }).count(), 1 + 10 / 60.0, 0.1);
    EXPECT_EQ(game.audio.count("theme19/audio/s1"), 1);
    EXPECT_EQ(game.ctl().freespin, 8);
    game.playToRest();
}

TEST(Haunted, ItsSheetsSurviveOpeningTheMachineOverItself) {
    Table game{themeId::Haunted};
    game.enter();
    winFreeSpins(game, {8});
    game.await("btn_1");
    EXPECT_TRUE(game.takeMissing().empty());
}

TEST(Haunted, ItsSheetFramesAreThereBeforeTheirPicturesHaveDecoded) {
    // Declared ahead of the table that draws on it, so that it is destroyed after the table.
    Preloading renderer;
    Table game{themeId::Haunted, Table::drawnOn(renderer)};
    game.back();
    game.advance(0.5s);
    // Drops what was reported up to here, so the check at the end covers only the reopening.
    game.takeMissing();

    game.open(themeId::Haunted);
    for (const char* frame : {"#scatter_notify_1.png", "#scatter_18.png", "#wild_36.png"}) {
        EXPECT_TRUE(director().textures().picture(frame).texture) << frame;
    }
    EXPECT_TRUE(game.takeMissing().empty());
}

TEST(WarmUp, TheLayoutsOfALaterShowAreDecodedOutOfSightAsTheMachineOpens) {
    for (const int machine : {themeId::Haunted, themeId::Greece}) {
        Preloading renderer;
        Table game{machine, Table::drawnOn(renderer)};
        game.back();
        game.advance(0.5s);
        game.open(machine);
        game.advance(0.1s);
        // The last check of the loop expects this handle to turn empty when the node goes, so it
        // must not keep the node alive.
        Handle<Node> holder;
        for (const auto& part : game.theme().children()) {
            if (part->name() == "warmUp") holder = part;
        }
        ASSERT_TRUE(holder) << machine;
        EXPECT_GT(holder->toWorld({}).x, kDesignSize.width) << "out of sight";
        std::vector<std::string> pictures;
        // A std::function, because the lambda has to call itself by name to walk down the tree.
        const std::function<void(const Node&)> collect = [&](const Node& part) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(&part); sprite && !sprite->picture().empty()) {
                pictures.push_back(sprite->picture());
            }
            for (const auto& child : part.children()) collect(*child);
        };
        collect(*holder);
        // With an empty list the wait below would end at once and the last loop would check
        // nothing.
        EXPECT_FALSE(pictures.empty());
        const auto isDecoded = [](const std::string& picture) {
            const auto texture = director().textures().picture(picture).texture;
            return texture && !texture->awaitsDecoding();
        };
        // The decoders run on the real clock; the game's second passes in fewer frames than these.
        for (int frame = 0; frame < 50 && !std::ranges::all_of(pictures, isDecoded); ++frame) {
            // Fifty sleeps of 20 ms give the decoders at least a second of real time before the
            // test gives up.
            std::this_thread::sleep_for(20ms);
            game.frame();
        }
        for (const std::string& picture : pictures) EXPECT_TRUE(isDecoded(picture)) << picture;
        game.advance(1s);
        EXPECT_FALSE(holder) << "gone after a second";
    }
}

TEST(Haunted, InFreeSpinsOnlyAResultBringsAScatter) {
    Table game{themeId::Haunted};
    // The first result wins one free spin on a board without scatters, and the second is the board
    // of that free spin.
    game.queue(game.blank(), {{"free_spins", 1}, {"theme_haunted_night_free_spin_game", {{"items", {8}}}}});
    game.queue(game.blankWith({{{1, 2}, kScatter}}));
    game.spinToLanding();
    EXPECT_NEAR(game.until([&] { return game.shows("btn_1"); }).count(), 3, 0.1) << "also without a scatter";
    game.advance(0.5s);
    game.tap("btn_1");
    // While the reply is held the reels turn without a result, so the cells seen meanwhile are
    // fillers.
    game.server.hold("batch_spin");
    game.tapWhenReady("group1/start");
    // Until every cell of the last board has passed.
    game.until([&] { return game.ctl().spinning; });
    game.advance(1s);
    for (int frame = 0; frame < 60; ++frame) {
        game.frame();
        for (const auto& cell : game.all<ReelCell>()) ASSERT_NE(cell->key, kScatter) << "frame " << frame;
    }
    game.server.release("batch_spin");
    game.awaitLanding();
    EXPECT_EQ(game.shown().at(1, 2), kScatter);
    game.playToRest();
}

TEST(Haunted, AGameWithoutItemsIsSkipped) {
    Table game{themeId::Haunted};
    winFreeSpins(game, Json::array());
    // The limit of one second is shorter than the three seconds that the pick buttons take to
    // show.
    game.await<FreeSpinDialog>({}, 1s);
}

}  // namespace
}  // namespace valtoria

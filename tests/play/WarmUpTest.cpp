/*
 * Spins machines onto prepared results and checks which layouts and pictures the theme's
 * LayoutWarmUp holds while the reels still turn, whether textures are with the renderer before
 * they first show, and which of them outlast a release of unused ones. Most tests queue a board
 * with reply keys, wait for the reply, read what is held and then play the table to rest. Where
 * decoding matters, the table is drawn on a Preloading renderer and frames alternate with real
 * waits, because the decoders do not follow the game's clock. Weak pointers tell whether the game
 * itself still holds a texture.
 */
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "engine/layout/LayoutData.h"
#include "engine/layout/LayoutWarmUp.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "src/Common/Fonts.h"
#include "src/UI/bonus/BonusBaseDialog.h"
#include "src/UI/login/LoadingView.h"
#include "src/UI/play/CollectJackpot.h"
#include "src/UI/play/Footer.h"
#include "src/UI/play/FreeSpinDialog.h"
#include "src/UI/play/JackpotBetDialog.h"
#include "src/UI/play/PlayScene.h"
#include "src/UI/play/SuperBigwinDialog.h"
#include "src/config/Economy.h"
#include "tests/support/Preloading.h"
#include "tests/support/Table.h"

namespace valtoria {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

// Searches the theme's direct children by type. Null means that the theme has no warm-up at the
// moment, which the loop that steps through loading has to allow for.
const LayoutWarmUp* findWarmUp(const Table& game) {
    for (const auto& part : game.theme().children()) {
        if (const auto* warmUp = dynamic_cast<const LayoutWarmUp*>(part.get())) return warmUp;
    }
    return nullptr;
}

// For tests that cannot go on without a warm-up: the exception fails the test with a message,
// where a null result would be dereferenced.
const LayoutWarmUp& warmUpOf(const Table& game) {
    if (const auto* warmUp = findWarmUp(game)) return *warmUp;
    throw std::runtime_error("no warm-up");
}

/// The parser and the decoders work on the real clock, and below the test's priority: on a busy machine they may
/// fall far behind the game's clock here, which runs faster than a player's. Where a player's game has the time,
/// such as while the loading view shows or the reels spin, the test gives it them: it waits for the work in the
/// background that the warm-up waits for, and that no frame can hasten. What a frame does with it is left to the game.
/// The deadline is for a game that never asks for the work.
void awaitWorkAhead(const LayoutWarmUp& warmUp, std::chrono::steady_clock::time_point deadline) {
    while (warmUp.awaitsWorkAhead() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
}

/// Runs until the reply has come and the reels are stopping on it.
void awaitReply(Table& game) {
    game.spin();
    game.until([&] { return game.ctl().rets != nullptr; });
}

/// Steps until what the warm-up holds is ready, while the reels spin on the result: time that a player's game has.
void awaitReady(Table& game, const LayoutWarmUp& warmUp) {
    // Taken once, before the loop, so the waits of all frames share the 20 s instead of getting 20
    // s each. Running out of frames or time is not reported here; the caller's own checks have to
    // notice it.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    for (int frame = 0; frame < 100 && !warmUp.isReady(); ++frame) {
        game.frame();
        // Asked again because the frame just run may have finished the work, and then there is
        // nothing to wait for.
        if (!warmUp.isReady()) awaitWorkAhead(warmUp, deadline);
    }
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
             {{{"mega_win", 1}, {"big_win", 1}, {"5ofakind", 1}},
              {"megawin/megawin.csb", "bigwin/bigwin.csb", "theme/big_win_particle_b.plist",
               "theme/big_win_particle_f.plist"}},
             {{{"5ofakind", 1}}, {"5ofakind/5ofakind.csb"}},
             {Json::object(), {}},
         }) {
        // A new table for each case, so nothing that an earlier result readied can satisfy the
        // check.
        Table game{themeId::Long};
        game.queue(game.blank(), keys);
        awaitReply(game);
        const auto held = warmUpOf(game).held();
        // The match allows further files, and an empty list matches whatever is held. That is why
        // the plain result gets a check of its own below.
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
    // The match is exact, so a file too many fails as well as one too few. Beside the scatters'
    // two shows and their masks, the free spins bring the dialog's layout and the floor that the
    // reels change to after it, and the scatters bring the background of anticipating reels.
    EXPECT_THAT(warmUpOf(game).held(),
                UnorderedElementsAre(theme.getPic("scatter_notify/scatterAnimate.csb"),
                                     theme.getPic("scatter_notify/sunshade.png"),
                                     theme.getPic("scatter/scatterAnimate.csb"), theme.getPic("scatter/sunshade.png"),
                                     "longfreespin/freespin.csb", theme.floorPicture(true), Theme::kFastSpeedLayout))
        << "with the masks that clip the shows";
    game.playToRest();

    // The same table goes on, so the exact match also proves that the files of the free spins are
    // no longer held. The win has a total but an empty list of lines, and the frame around winning
    // cells must be readied all the same.
    game.queue(game.blankWith({{{2, 2}, kWild}}), {{"total_win", 100}, {"win_lines", Json::array()}});
    awaitReply(game);
    EXPECT_THAT(warmUpOf(game).held(),
                UnorderedElementsAre(theme.getPic("wild/wildAnimate.csb"), theme.getPic("wild/sunshade.png"),
                                     theme.lineFramePicture()));
    game.robot.playToRest();
}

TEST(WarmUp, AResultReadiesWhatItsShowsDrawByNameBesideTheirLayouts) {
    struct Case {
        std::string what;
        int theme;
        std::vector<std::pair<CellRef, Symbol>> cells;
        Json keys;
        std::vector<std::string> files;
        // Neighbours of the wanted files that this result has no use for. They show that the
        // choice follows the result: a start game that gives 8 free spins readies 8freespin.png
        // and leaves 10freespin.png out, and a frame animation readies its first picture without
        // the second.
        std::vector<std::string> notFiles;
    };
    const auto inTheme = [](int theme, std::string_view file) {
        return fmt::format("theme_resource/theme{}/{}", theme, file);
    };
    for (const auto& [what, theme, cells, keys, files, notFiles] : std::vector<Case>{
             {"the reel that a landing wild fills",
              themeId::Dragon,
              {{{2, 2}, kWild}},
              {{"total_win", 100}, {"win_lines", {{{"line", 1}, {"count", 3}, {"symbol", 0}}}}},
              {inTheme(themeId::Dragon, "wild/13.png")},
              {}},
             {"the wild's win and its mask",
              themeId::Paris,
              {{{2, 2}, kWild}},
              {{"total_win", 100}, {"win_lines", Json::array()}},
              {inTheme(themeId::Paris, "wild/wildAnimate.csb"), inTheme(themeId::Paris, "wild/shadow.png")},
              {}},
             {"the jackpot's particles and skip button",
              themeId::Long,
              {},
              {{"theme_jackpot_coins", 2'000'000}},
              {"supperbigwin/jackpot.csb", "supperbigwin/xing.plist", "supperbigwin/cha.png"},
              {}},
             {"the prizes that the tapped scatters reveal, and their fonts",
              themeId::Aliens,
              {{{1, 1}, kScatter}, {{3, 2}, kScatter}, {{5, 3}, kScatter}},
              {{"total_win", 500},
               {"win_lines", Json::array()},
               {"theme_farm_free_spin_game", {{"items", {{2, 300}}}, {"left_items", {{1, 10}}}}}},
              {inTheme(themeId::Aliens, "scatter/click/c_2.png"), inTheme(themeId::Aliens, "scatter/click/zi9.fnt"),
               inTheme(themeId::Aliens, "scatter/click/c_1_g.png")},
              {inTheme(themeId::Aliens, "scatter/click/c_1.png"), inTheme(themeId::Aliens, "scatter/click/zi9_g.fnt")}},
             {"the first pictures of the frame animations that bring free spins",
              themeId::Dreams,
              {{{1, 1}, kScatter}, {{3, 2}, kScatter}, {{5, 3}, kScatter}},
              {{"free_spins", 5}},
              {inTheme(themeId::Dreams, "scatter_notify/1.png"), inTheme(themeId::Dreams, "scatter/1.png")},
              {inTheme(themeId::Dreams, "scatter/2.png")}},
             {"the first picture of the frame around a win line's cells",
              themeId::Long,
              {},
              {{"total_win", 100}, {"win_lines", Json::array()}},
              {"common/zouxian4/1.png"},
              {"common/zouxian4/2.png"}},
             {"the first picture that a winning symbol plays",
              themeId::TigerKing,
              {{{2, 2}, 0}},
              {{"total_win", 100}, {"win_lines", Json::array()}},
              {inTheme(themeId::TigerKing, "0/1.png")},
              {inTheme(themeId::TigerKing, "0/2.png")}},
             {"the skeleton of a win's multiplier",
              themeId::Hawaii,
              {},
              {{"theme_win_multiple", 2}, {"total_win", 100}, {"win_lines", Json::array()}},
              {inTheme(themeId::Hawaii, "multiple/skeleton.json")},
              {inTheme(themeId::Hawaii, "arrow/skeleton.json")}},
             {"the show of the changers and its mask",
              themeId::Knight,
              {{{2, 2}, Symbol{"c"}}},
              {{"theme_knight_changer", 3}},
              {inTheme(themeId::Knight, "changer/changerAnimate.csb"), inTheme(themeId::Knight, "i_c.png")},
              {}},
             {"what the start game's tapped button reveals",
              themeId::Haunted,
              {{{1, 1}, kScatter}, {{3, 2}, kScatter}, {{5, 3}, kScatter}},
              {{"free_spins", 8}, {"theme_haunted_night_free_spin_game", {{"items", {8}}}}},
              {inTheme(themeId::Haunted, "scattergame/itemAction.csb"),
               inTheme(themeId::Haunted, "scattergame/8freespin.png")},
              {inTheme(themeId::Haunted, "scattergame/10freespin.png")}},
             {"the stars that a win lights",
              themeId::Long,
              {},
              {{"super_stars", {{"total_win", 2000}}}},
              {"star/star1.png", "star/star1_light.png", "star/star2.png", "star/star2_light.png"},
              {"star/star3.png"}},
         }) {
        Table game{theme};
        // Without the jackpot's bet dialog, which would cover the spin button.
        game.server.patch("enter_theme", {{"super_stars", {{"max_win", 0}, {"theme_super_stars", {1000, 2000, 3000}}}},
                                          {"jackpot_bet", nullptr}});
        // Entered after the patch, since the reply to entry carries the record. With thresholds of
        // 1000, 2000 and 3000 and a record of 0, the last case's win of 2000 reaches stars 1 and
        // 2, so star 3 must not be held.
        game.enter();
        game.advance(0.5s);
        Board board = game.blank();
        // The board starts blank, so the symbols that matter are those the case lists. Cases
        // without cells show that the reply's keys are enough by themselves.
        for (const auto& [cell, key] : cells) board.set(cell.reel, cell.row, key);
        game.queue(board, keys);
        awaitReply(game);
        const auto held = warmUpOf(game).held();
        // The Aliens case traces the choice between two forms of a prize: item 2 with 300 readies
        // c_2.png and zi9.fnt, while left item 1 readies c_1_g.png. The opposite forms, c_1.png
        // and zi9_g.fnt, must be absent.
        EXPECT_THAT(held, IsSupersetOf(files)) << what;
        for (const std::string& file : notFiles) EXPECT_THAT(held, Not(Contains(file))) << what;
        game.robot.playToRest();
    }
}

TEST(WarmUp, ReelsThatAnticipateReadyTheirBackground) {
    Table game{themeId::Long};
    // Two scatters on the first two reels and no free spins in the reply: the result wins nothing,
    // yet the reels still turning anticipate a third scatter, and that alone has to ready the
    // background.
    game.queue(game.blankWith({{{1, 1}, kScatter}, {{2, 2}, kScatter}}));
    awaitReply(game);
    EXPECT_THAT(warmUpOf(game).held(), Contains(Theme::kFastSpeedLayout));
    game.robot.playToRest();
}

TEST(WarmUp, TheDragonReadiesTheShowsOfTheSymbolsThatWinItsFeatures) {
    struct Case {
        Symbol symbol;
        Json keys;
        std::string layout;
    };
    Table game{themeId::Dragon};
    for (const auto& [symbol, keys, layout] : std::vector<Case>{
             {kScatter, {{"free_spins", 5}}, game.theme().getPic("scatter/scatterAnimate.csb")},
             {kBonus, {{"bonus_game", {{"count", 1}, {"items", {100}}}}}, "longdan/bonusAnimate.csb"},
         }) {
        // Both results are played on one table, so each must come to rest before the next is
        // queued. The two layouts differ in where they lie: the scatter's is in the machine's own
        // folder, the bonus symbol's is not.
        game.queue(game.blankWith({{{2, 2}, symbol}, {{3, 2}, symbol}, {{4, 2}, symbol}}), keys);
        awaitReply(game);
        EXPECT_THAT(warmUpOf(game).held(), Contains(layout));
        game.robot.playToRest();
    }
}

TEST(WarmUp, APickGameReadiesTheLayoutsOfTheMachinesPickGameAndItsDialogIsBuiltFromThem) {
    struct Case {
        int theme;
        std::vector<std::string_view> layouts;
    };
    for (const auto& [theme, layouts] : std::vector<Case>{
             {themeId::Dragon, {"bonus.csb", "itemAnimate.csb"}},
             {themeId::Long, {"dialog.csb", "bonusScene.csb", "bonusAnimate.csb"}},
             {themeId::Oz, {"dialog.csb", "bonusScene.csb"}},
         }) {
        Table game{theme};
        game.queue(game.blankWith({{{2, 2}, kBonus}, {{3, 2}, kBonus}, {{4, 2}, kBonus}}),
                   {{"bonus_game", {{"count", 1}, {"items", {100}}}}});
        awaitReply(game);
        std::vector<std::string> files;
        for (const std::string_view layout : layouts)
            files.push_back(game.theme().getPic(fmt::format("bonusgame/{}", layout)));
        EXPECT_THAT(warmUpOf(game).held(), IsSupersetOf(files)) << theme;
        // The dialog has to find its layouts ready when it is built, so the wait comes before the
        // one for the dialog.
        awaitReady(game, warmUpOf(game));
        game.await<BonusBaseDialog>();
        game.frame();
        // Once the dialog stands, the warm-up must let go of the layout it was built from. Just
        // the first of a case's layouts is checked, so that place belongs to the dialog's own
        // file; a new case has to keep this order.
        EXPECT_THAT(warmUpOf(game).held(), Not(Contains(files.front()))) << theme << ": its dialog is built from it";
        game.robot.playToRest();
    }
}

TEST(WarmUp, APickGamesFontPagesAreWithTheRendererBeforeItShowsAndItWaitsForNone) {
    struct Case {
        int theme;
        Json keys;
        Symbol symbol;
    };
    const Json pickGame = {{"count", 1}, {"items", {100}}};
    for (const auto& [theme, keys, symbol] : std::vector<Case>{
             {themeId::TigerKing, {{"bonus_game", pickGame}}, kBonus},
             {themeId::Long, {{"bonus_game", pickGame}}, kBonus},
             {themeId::Medusa, {{"bonus_game", pickGame}}, kBonus},
             {themeId::Kitty, {{"free_spins", 5}, {"theme_kitty_free_spin_game", {{"items", {1, 1, 1}}}}}, kScatter},
         }) {
        // Declared before the table that draws on it: locals are destroyed in reverse order, so
        // the renderer outlasts the table.
        Preloading renderer;
        Table game{theme, Table::drawnOn(renderer)};
        game.queue(game.blankWith({{{2, 2}, symbol}, {{3, 2}, symbol}, {{4, 2}, symbol}}), keys);
        awaitReply(game);
        awaitReady(game, warmUpOf(game));
        // If the dialog were up already, it could have loaded the pages itself, and finding them
        // resident would say nothing about the warm-up.
        ASSERT_FALSE(game.shows<BonusBaseDialog>()) << theme;
        const BonusLayouts& layouts = game.theme().info().bonusUI->layouts;
        // Without fonts the loops below would have nothing to check and the test would pass
        // emptily.
        ASSERT_THAT(layouts.fonts, Not(IsEmpty())) << theme;
        std::vector<std::string> fonts;
        // Fonts come from two places: shared ones are given by number and resolved to a file, the
        // machine's own are given by name within its folder.
        for (const int font : layouts.fonts) fonts.emplace_back(FONTS::file(font));
        for (const std::string_view font : layouts.ownFonts) fonts.push_back(game.theme().getPic(font));
        std::vector<std::string> pages;
        for (const std::string& font : fonts) {
            std::string page = font;
            // The page is the picture of the same name, so the last four characters are exchanged:
            // zi9.fnt becomes zi9.png. A name without the .fnt ending would be cut wrongly.
            page.replace(page.size() - std::string_view{".fnt"}.size(), std::string::npos, ".png");
            const auto texture = director().textures().picture(page).texture;
            ASSERT_TRUE(texture) << page;
            EXPECT_TRUE(texture->isResident()) << theme << ": " << page;
            // Keeps the name and not the texture, whose pointer ends with this round, so the test
            // does not itself keep the page alive until the dialog shows.
            pages.push_back(page);
        }

        std::vector<std::string> waits;
        // Set after the pages were found resident, so the list covers the dialog's opening and its
        // first two seconds.
        Texture::watchWaits([&](const std::string& file, auto) { waits.push_back(file); });
        game.await<BonusBaseDialog>();
        game.advance(2s);
        // An empty function ends the watch. The callback refers to the local list, which is gone
        // after this round, so it must not stay set.
        Texture::watchWaits({});
        for (const std::string& page : pages) {
            // Compared by ending, so a reported path that has more in front of the page's name
            // still counts as a wait for it.
            EXPECT_THAT(waits, Not(Contains(testing::EndsWith(page)))) << theme << ": its first show waits for none";
        }
        game.robot.playToRest();
    }
}

TEST(WarmUp, ARespinReadiesTheLayoutsOfTheMachinesRespins) {
    struct Case {
        int theme;
        // A function, because some replies repeat the board that landed, and that board is made by
        // the table, which does not exist yet when the cases are listed. The lambdas capture
        // nothing and so convert to a plain pointer.
        Json (*keys)(const Board& landed);
        std::vector<std::string_view> layouts;
    };
    for (const auto& [theme, keys, layouts] : std::vector<Case>{
             {themeId::TigerKing,
              [](const Board& landed) -> Json {
                  return {{"theme_tiger_king_extra_item_list", {toJson(landed)}},
                          {"theme_tiger_king_win_items", Json::parse("[[[2, 2, 3]]]")}};
              },
              {"respin/respin.csb", "respin/below.png", "respin/middle.png", "respin/frame.png", "respin/floor1.png"}},
             {themeId::Mermaid,
              [](const Board& landed) -> Json {
                  return {{"spin_respin_list", {toJson(landed)}}};
              },
              {"respin/skeleton.json", "respin/spin/1.png"}},
             {themeId::Buffalo2,
              [](const Board& landed) -> Json {
                  return {{"theme_buffalo_item_list_2", toJson(landed)}};
              },
              {"respin_outer/respin.csb", "respinTip/respinTip.csb", "respin_inner/respin.csb"}},
             {themeId::Egypt,
              [](const Board&) -> Json {
                  return {{"theme_egypt_respin", Json::parse(R"({"3": [1, 1, 2, 3]})")}};
              },
              {"respinTip.csb"}},
         }) {
        Table game{theme};
        // The one symbol added to the board is a 3 at reel 2, row 2, the same three numbers as
        // TigerKing's win item [2, 2, 3], so that reply and the board agree.
        const Board landed = game.blankWith({{{2, 2}, 3}});
        game.queue(landed, keys(landed));
        awaitReply(game);
        std::vector<std::string> files;
        for (const std::string_view layout : layouts) files.push_back(game.theme().getPic(layout));
        EXPECT_THAT(warmUpOf(game).held(), IsSupersetOf(files)) << theme;
        game.robot.playToRest();
    }
}

TEST(WarmUp, FreeSpinsThatAStartGameOpensReadyTheGame) {
    struct Case {
        int theme;
        Json keys;
        std::string_view layout;
    };
    for (const auto& [theme, keys, layout] : std::vector<Case>{
             {themeId::Haunted,
              {{"free_spins", 8}, {"theme_haunted_night_free_spin_game", {{"items", {8}}}}},
              "scattergame/gameScene.csb"},
             {themeId::Panda,
              {{"free_spins", 3}, {"theme_panda_free_spin_game", {{"items", {3}}}}},
              "scattergame/MainScene.csb"},
             {themeId::Carnival, {{"free_spins", 5}}, "scattergame/MainScene.csb"},
             {themeId::Kitty,
              {{"free_spins", 5}, {"theme_kitty_free_spin_game", {{"items", {1, 1, 1}}}}},
              "bonusgame/dialog.csb"},
         }) {
        Table game{theme};
        game.queue(game.blankWith({{{1, 1}, kScatter}, {{3, 2}, kScatter}, {{5, 3}, kScatter}}), keys);
        awaitReply(game);
        // Carnival's reply has no key for a start game, so there the free spins alone must bring
        // the layout. Kitty's lies in the folder of its pick game, unlike the other three.
        EXPECT_THAT(warmUpOf(game).held(), Contains(game.theme().getPic(layout))) << theme;
        game.robot.playToRest();
    }
}

TEST(WarmUp, TheAwardOfARunReadiesTheSidesThatItsMachineDresses) {
    for (const int theme : {themeId::Pirates, themeId::Hawaii, themeId::Moon, themeId::Dreams}) {
        Table game{theme};
        game.queue(game.blankWith({{{1, 1}, kScatter}, {{3, 2}, kScatter}, {{5, 3}, kScatter}}), {{"free_spins", 5}});
        awaitReply(game);
        // Asks for the two side pictures and allows whatever else the award readies, since that
        // differs between machines.
        EXPECT_THAT(warmUpOf(game).held(),
                    IsSupersetOf({game.theme().getPic("back_left_f.png"), game.theme().getPic("back_right_f.png")}))
            << theme;
        game.robot.playToRest();
    }
}

TEST(WarmUp, TheLastSpinOfARunReadiesItsSummary) {
    Table game{themeId::Greece};
    // The first reply awards a single free spin and the second is the result of that free spin.
    // Both have to be queued before the spin, because the run goes on without another tap from the
    // test.
    game.queue(game.blank(), {{"free_spins", 1}});
    game.queue(game.blank());
    game.spin();
    const ThemeControl& control = game.ctl();
    // The result alone would not do, as the paid spin has one too. A run under way with no spins
    // left and a result in place means that the last free spin has its reply. The 20 s leave room
    // for the award's dialog and for two spins.
    game.until([&] { return control.freewin && control.freespin == 0 && control.rets; }, 20s);
    // The summary shares its layout with the dialog that announces the run. The exact match shows
    // that nothing of the award is still held and that a blank last spin adds nothing.
    EXPECT_THAT(warmUpOf(game).held(), ElementsAre(FreeSpinDialog::kLayout));
    game.robot.playToRest();
}

TEST(WarmUp, EveryPictureThatTheReelsCanShowIsReadyFromEntryAndOutlastsARelease) {
    Preloading renderer;
    Table game{themeId::Long, Table::drawnOn(renderer)};
    // No spin comes before this, so what is ready here was asked for by entering the table and not
    // by a result.
    awaitReady(game, warmUpOf(game));
    // Weak, so that the test does not keep the pictures itself. Each strong pointer below ends
    // with its round of the loop, and what survives the release is held by the game.
    std::vector<std::weak_ptr<Texture>> pictures;
    for (const auto* named : {&game.theme().pics, &game.theme().specialPics, &game.theme().frees}) {
        for (const auto& [key, file] : *named) {
            const auto texture = director().textures().picture(file).texture;
            ASSERT_TRUE(texture) << file;
            EXPECT_TRUE(texture->isResident()) << file;
            pictures.push_back(texture);
        }
    }
    // Guards against three empty tables, with which both loops would pass without looking at a
    // picture.
    ASSERT_THAT(pictures, Not(IsEmpty()));
    director().textures().releaseUnused();
    game.frame();
    for (const auto& picture : pictures) EXPECT_FALSE(picture.expired());
}

// Compares addresses, so it tells this very scene from another of the same kind.
bool runs(const Scene& scene) {
    return director().runningScene().get() == &scene;
}

// Both halves are required: a texture counts as ready when it has been uploaded and no decoding is
// outstanding.
bool isWithTheRenderer(const Texture& texture) {
    return texture.uploaded && !texture.awaitsDecoding();
}

/// Steps until the looks are with the renderer, and checks that they are, and that a release of unused pictures leaves
/// them once nothing else holds them.
void expectReadyAndKept(Table& game, std::vector<std::shared_ptr<Texture>> looks, std::string_view keeper) {
    // Stops at a picture that was not found, before the lambda below dereferences it. A fatal
    // assertion leaves just this function, so the calling test goes on with its next list.
    ASSERT_THAT(looks, testing::Each(testing::NotNull()));
    const auto isResident = [&] {
        // Refers to the list itself and is true of an empty one, so it has to be asked before the
        // list is cleared.
        return std::ranges::all_of(looks, [](const auto& look) { return isWithTheRenderer(*look); });
    };
    for (int frame = 0; frame < 100 && !isResident(); ++frame) {
        // Gives the decoders 20 ms of real time before each frame, about two seconds over 100
        // frames. The frame after the wait can then hand over what has been decoded.
        std::this_thread::sleep_for(20ms);
        game.frame();
    }
    EXPECT_TRUE(isResident()) << keeper;

    // The weak copies must be made before the clear that drops the strong ones. Callers move their
    // lists in for the same reason: a copy left with them would keep the textures alive and the
    // check would prove nothing.
    const std::vector<std::weak_ptr<Texture>> held(looks.begin(), looks.end());
    looks.clear();
    director().textures().releaseUnused();
    game.frame();
    for (const auto& look : held) EXPECT_FALSE(look.expired()) << "kept while the " << keeper << " lasts";
}

TEST(WarmUp, TheFootersAndTheHeadersLooksAreWithTheRendererBeforeTheyFirstShowAndOutlastARelease) {
    Preloading renderer;
    Table game{themeId::Long, Table::drawnOn(renderer)};
    const auto picture = [](std::string_view file) { return director().textures().picture(file).texture; };

    // The spin button's looks and the bet buttons', before the first tap.
    std::vector<std::shared_ptr<Texture>> footer;
    for (const char* look : {"spin.png", "spin_press.png", "spin_disable.png", "stop.png", "stop_press.png",
                             "autospin.png", "autospin_press.png"}) {
        footer.push_back(picture(fmt::format("footer/footer/{}", look)));
    }
    // These buttons are asked for their looks instead of being listed by file, so the test follows
    // a change of their pictures.
    for (const Button* button : {&*game.ctl().footer->lineBtn, &*game.ctl().footer->betBtn}) {
        for (const std::string_view look : button->looks()) footer.push_back(picture(look));
    }
    expectReadyAndKept(game, std::move(footer), "footer");

    // What an experience gain shows, before the first win.
    std::vector<std::shared_ptr<Texture>> header;
    for (const char* look : {"header/effect/exp/light.png", "header/effect/double_exp.png",
                             "header/effect/exp/end/1.png", "header/effect/exp/whole/14.png", "little_diamond.png"}) {
        header.push_back(picture(look));
    }
    expectReadyAndKept(game, std::move(header), "header");
}

TEST(WarmUp, TheJackpotsDialogAndTipAreWithTheRendererWhenTheyFirstShowAndTheDialogsPicturesGoWithIt) {
    Preloading renderer;
    Table game{themeId::Long, Table::drawnOn(renderer)};
    // Has to be in place before the scene runs, since the reply to entry decides whether the
    // jackpot's bet dialog comes up. Another test sets jackpot_bet to null to keep the dialog
    // away.
    game.server.patch("enter_theme", {{"jackpot_bet", {0, 10, 50, 1000, 2000}}, {"jackpot_total_coins", 12'407'113}});
    create<PlayScene>(themeId::Long)->run();
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // Steps frame by frame from the start of the scene, so the loading view is still up for the
    // first part and the background work can be given its time then.
    for (int frame = 0; frame < 1000 && !game.shows<JackpotBetDialog>(); ++frame) {
        game.frame();
        // The warm-up may not exist in the first frames, so the search that allows null is used
        // here and not the one that throws.
        const auto* warmUp = findWarmUp(game);
        if (warmUp && game.shows<LoadingView>()) awaitWorkAhead(*warmUp, deadline);
    }
    ASSERT_TRUE(game.shows<JackpotBetDialog>());
    std::vector<std::weak_ptr<Texture>> dialogsOwn;
    {
        // Both lists hold strong pointers and end with this block. Alive any longer, they would
        // keep the dialog's pictures from expiring and the last checks would fail.
        const auto dialog = picturesOf(game.get<JackpotBetDialog>());
        const auto tip = picturesOf(*game.theme().jackpot);
        ASSERT_THAT(dialog, Not(IsEmpty()));
        ASSERT_THAT(tip, Not(IsEmpty()));
        for (const auto* pictures : {&dialog, &tip}) {
            for (const auto& texture : *pictures) EXPECT_TRUE(isWithTheRenderer(*texture)) << texture->file();
        }
        for (const auto& texture : dialog) {
            // A picture that the tip uses too has to stay when the dialog goes, so just those
            // absent from the tip's list are expected to expire.
            if (std::ranges::count(tip, texture) == 0) dialogsOwn.push_back(texture);
        }
    }
    game.tapWhenReady("Button_3");
    // Time for the dialog to close after the tap. Its pictures become unused when it is gone, so a
    // release before that would leave them.
    game.advance(0.4s);
    director().textures().releaseUnused();
    game.frame();
    EXPECT_FALSE(game.shows<JackpotBetDialog>());
    for (const auto& texture : dialogsOwn) EXPECT_TRUE(texture.expired()) << "its large pictures go with it";
    EXPECT_TRUE(game.theme().jackpot->isShown());
}

TEST(WarmUp, AMetersPicturesAreWithTheRendererBeforeTheLoadingViewLiftsAndOutlastAReleaseWhileItShows) {
    for (const int theme : {themeId::Thor, themeId::Gold}) {
        Preloading renderer;
        Table game{theme, Table::drawnOn(renderer)};
        std::vector<std::string> waits;
        // Set before the machine is opened, so that the list covers the whole loading and the
        // first second after the view has lifted.
        Texture::watchWaits([&](const std::string& file, auto) { waits.push_back(file); });
        game.open(theme);
        // Frames at about their pace, as the decoders run on the real clock.
        for (int frame = 0; frame < 1000 && game.shows<LoadingView>(); ++frame) {
            std::this_thread::sleep_for(5ms);
            game.frame();
        }
        game.advance(1s);
        Texture::watchWaits({});
        // A machine without a meter ends the test here, before the pointer is used below.
        ASSERT_TRUE(game.theme().collectJackpot) << theme;
        // Matches on the folder, so a wait for any file of the machine's jackpot pictures fails,
        // whatever its name.
        EXPECT_THAT(waits, Not(Contains(testing::HasSubstr(game.theme().getPic("jackpot/"))))) << theme;

        director().textures().releaseUnused();
        game.frame();
        for (const auto& texture : game.theme().collectJackpot->pictures()) {
            EXPECT_TRUE(isWithTheRenderer(*texture))
                << theme << ": " << texture->file() << ", the fill's and trail's too";
        }
    }
}

TEST(WarmUp, TheLoadingViewsLogoDecodesFromTheTapOnAndOutlastsTheLobbysRelease) {
    Preloading renderer;
    Game game{Table::drawnOn(renderer)};
    game.enterLobby();
    const std::string logo = kovi::getThemeIconByID(themeId::Temple).path;
    // Weak, because the last question is whether something other than the test holds the logo once
    // the lobby is gone. The background below is held strongly, so its survival is not tested.
    const std::weak_ptr<Texture> texture = director().textures().picture(logo).texture;
    // The starting condition: had the logo been decoded by now, the test could not show that
    // running the scene sets the decoding off.
    ASSERT_TRUE(texture.lock()->awaitsDecoding()) << "the lobby shows it already";

    // The view's background decodes from the lobby's start on.
    const auto background = director().textures().picture(LoadingView::kBackground).texture;
    const auto scene = create<PlayScene>(themeId::Temple);
    scene->run();
    // No frame is stepped in this loop, so the decoding has to get by on what running the scene
    // started. It gives up after 100 waits of 10 ms, about a second.
    for (int wait = 0; wait < 100 && (texture.lock()->awaitsDecoding() || background->awaitsDecoding()); ++wait)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(texture.lock()->awaitsDecoding()) << "decoded before the frame that leaves the lobby";
    // The lobby shows on for the frame or two that hand them to the renderer, a frame's share at a time.
    for (int frame = 0; frame < 3 && !runs(*scene); ++frame) game.frame();
    ASSERT_TRUE(game.shows<LoadingView>() && runs(*scene));
    for (const auto& picture : {texture.lock(), background}) {
        EXPECT_TRUE(isWithTheRenderer(*picture)) << picture->file() << ": taken before the frame that first draws it";
    }
    EXPECT_FALSE(texture.expired()) << "kept when the lobby's pictures go";

    // Its waiting dots show one after another from a few frames on. The decoders work on the real clock, and below
    // the test's priority: on a busy machine they may take longer than those frames would, which the game's clock
    // waits for here.
    const auto dot = director().textures().picture("loading/point.png").texture;
    for (int wait = 0; wait < 200 && dot->awaitsDecoding(); ++wait) std::this_thread::sleep_for(10ms);
    // Decoding alone is not enough, as a frame has to hand the picture to the renderer. Five
    // frames are the limit, so a dot that is not taken up by then fails the check.
    for (int frame = 0; frame < 5 && !isWithTheRenderer(*dot); ++frame) {
        std::this_thread::sleep_for(20ms);
        game.frame();
    }
    EXPECT_TRUE(isWithTheRenderer(*dot)) << "before the first dot shows";
}

TEST(WarmUp, TheFreeSpinDialogIsReadyBeforeTheReelsStopAndGoesLikeAnyPictureOnceShown) {
    Preloading renderer;
    Table game{themeId::Long, Table::drawnOn(renderer)};
    // Three scatters bring a run of a single free spin, which keeps the last playToRest short
    // while still showing the dialog.
    game.queue(game.blankWith({{{1, 1}, kScatter}, {{2, 2}, kScatter}, {{3, 3}, kScatter}}), {{"free_spins", 1}});
    awaitReply(game);
    // The reference is used to the end of the test, through the dialog's opening and closing, so
    // the theme must keep this same warm-up throughout.
    const LayoutWarmUp& warmUp = warmUpOf(game);
    awaitReady(game, warmUp);
    ASSERT_TRUE(warmUp.isReady());
    // Readiness counts if it comes in time: the dialog must not be up and the reels must not have
    // landed yet.
    EXPECT_FALSE(game.shows<FreeSpinDialog>() || game.ctl().hasLanded());
    // The strong pointer that load returns ends with this statement, so from here on the layout
    // lives by the game's hold on it. The same goes for the two textures below.
    const std::weak_ptr<const LayoutData> layout = director().files().load<LayoutData>(FreeSpinDialog::kLayout);
    const std::weak_ptr<Texture> page = director().textures().picture("fonts/ziti13.png").texture;
    const std::weak_ptr<Texture> panel = director().textures().picture("longfreespin/494x230-0229d5fb66.png").texture;
    // Locked for the length of the loop and no longer, so the test's own pointers are gone before
    // the dialog shows.
    for (const auto& texture : {page.lock(), panel.lock()}) {
        ASSERT_TRUE(texture);
        EXPECT_TRUE(texture->uploaded && !texture->awaitsDecoding());
    }

    game.await<FreeSpinDialog>();
    game.frame();
    EXPECT_THAT(warmUp.held(), ElementsAre(game.theme().floorPicture(true))) << "the reels' floor changes after it";
    // The dialog uses its layout and pictures while it shows, so the test waits until it has
    // closed, and the frame after that lets the warm-up drop the floor as well.
    game.until([&] { return !game.shows<FreeSpinDialog>(); }, 10s);
    game.frame();
    EXPECT_THAT(warmUp.held(), IsEmpty());
    director().textures().releaseUnused();
    game.frame();
    // Unlike the pictures of the reels, which outlast a release, these have no holder left after
    // the dialog. One still alive would mean that the warm-up or the dialog kept it.
    EXPECT_TRUE(layout.expired() && page.expired() && panel.expired());
    game.playToRest();
}

}  // namespace
}  // namespace valtoria

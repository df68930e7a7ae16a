/*
 * Tests the slot rules on small machines built from JSON, then checks the machines of the built-in
 * catalog. The Generators tests patch a plain base machine and either roll a random spin or hand
 * in a fixed board, then compare the resulting Spin with figures worked out by hand. Their fixture
 * holds the machine state, wager and random source that a chain of spins shares. The later tests
 * put whole machines through Simulation, expecting faults from two made to fail and none from the
 * built-in ones.
 */
#include <gmock/gmock.h>

#include "server/accounts/Levels.h"
#include "server/slots/Catalog.h"
#include "server/slots/Simulation.h"
#include "server/slots/Spin.h"

namespace server {
namespace {

/// A plain machine of three rows and one line, the middle row, with `patch` applied.
Machine machineWith(std::string_view patch) {
    Json file = Json::parse(R"({
        "id": 99, "title": "", "rows": 3, "lines": 1, "lobby": {"level": 1}, "features": [],
        "pays": {"w": {"2": 10, "3": 100}, "0": {"3": 5, "4": 50, "5": 500}, "1": {"3": 2, "4": 4, "5": 8}},
        "reels": {"weights": {"0": 3, "1": 3, "2": 3, "w": 1, "s": 1, "b": 1}}})");
    // A merge patch goes into objects key by key but replaces arrays whole, so a patched `weights`
    // keeps the symbols it does not name while `features` is exchanged as one.
    file.merge_patch(Json::parse(patch));
    return Machine{"Test", file};
}

struct Generators : testing::Test {
    /// Rolls a spin on from the last one.
    Spin next(const Machine& machine, std::string_view wanted = {}) {
        Spin spin = rollSpin(machine, state, wager, random, wanted);
        // Free spins, held wilds and the meter reach the following spin through this assignment.
        // withMiddleRow does not make it, so a test that needs the new state there stores it
        // itself.
        state = spin.state;
        return spin;
    }

    Spin withMiddleRow(const Machine& machine, std::string_view row, Json keys = Json::object()) {
        // Each reel becomes a column of three with the wanted symbol between two 2s, a symbol
        // without an entry in `pays`.
        for (const char key : row) keys["item_list"].push_back({2, std::string(1, key), 2});
        return followResult(machine, state, wager, random, std::move(keys));
    }

    // The fixed seed makes the random rounds repeat from run to run.
    Random random{1};
    MachineState state;
    Wager wager{.lineBet = 10, .lines = 1};
};

TEST_F(Generators, ALinePaysItsBestRunFromTheLeft) {
    const Machine machine = machineWith(R"({"wilds": {"w": 1, "v": 2, "u": 5}})");
    // Wild numbers multiply each other and the pay: 1vu21 is three 1s, so 2 * 2 * 5 = 20, while
    // the u in 1112u lies beyond the run and changes nothing. Leading wilds count as whatever pays
    // more: www11 gives 100 as three w, not 8 as five 1s, and www00 gives 500 as five 0s, not 100.
    const std::pair<const char*, Coins> cases[] = {
        {"00012", 5},   {"0w0w1", 50}, {"10000", 0},  {"wws00", 10}, {"www11", 100},
        {"www00", 500}, {"sssss", 0},  {"1vu21", 20}, {"1112u", 2},  {"w0b00", 0},
    };
    for (const auto& [row, pay] : cases) EXPECT_EQ(withMiddleRow(machine, row).lineWin, 10 * pay) << row;
    EXPECT_EQ(toResult(withMiddleRow(machine, "w11w0"))["win_lines"],
              Json::parse(R"([{"line": 1, "count": 4, "symbol": 1}])"));
}

TEST_F(Generators, ReelsObeyThePlacementRules) {
    const Machine machine = machineWith(R"({"rows": 4, "reels": {"weights": {"w": [0, 2, 2, 2, 2], "s": 4},
        "stacks": {"w": 3}, "once": [["w"], ["s", "b"]], "chained": ["s"]}})");
    for (int round = 0; round < 2000; ++round) {
        const Board board = next(machine).landed;
        ASSERT_EQ(board.countOn(1, kWild), 0);
        for (int reel = 2; reel <= kReels; ++reel) {
            const int wilds = board.countOn(reel, kWild);
            ASSERT_LE(wilds, 3);
            // A stack of three on four rows touches either the top or the bottom row, even when
            // partly off the board. Wilds in rows 2 and 3 alone, or in both outer rows, would mean
            // that a stack was broken up.
            ASSERT_TRUE(wilds == 0 || (board.at(reel, 1) == kWild) != (board.at(reel, 4) == kWild)) << Json(board);
            ASSERT_LE(board.countOn(reel, kScatter) + board.countOn(reel, kBonus), 1);
            // A chained symbol needs one on the reel before it. As `once` allows a single scatter
            // per reel, comparing the counts is enough.
            ASSERT_LE(board.countOn(reel, kScatter), board.countOn(reel - 1, kScatter));
        }
    }
}

TEST_F(Generators, EachKindOfPickGamePaysAsTheClientPlaysIt) {
    // "all" pays every number: 100 + 300 + 400. In the second case the one pick opens "2 picks",
    // which buys 10 and 20 but not 40, and `win` adds 5. With untilEnd the count of 1 does not
    // matter, with last only the final item pays, and `multiple` applies to the sum: (1 + 2) * 3.
    // The record holds coins, so the line bet is not applied again.
    const std::tuple<const char*, const char*, Coins> cases[] = {
        {"{}", R"({"count": 2, "items": [100, "all", 300, 400]})", 800},
        {"{}", R"({"count": 1, "win": 5, "items": ["2 picks", 10, 20, 40]})", 35},
        {R"({"rule": "untilEnd"})", R"({"count": 1, "items": [1, 2, "end", 4]})", 3},
        {R"({"rule": "last"})", R"({"items": [1, 2, 4]})", 4},
        {R"({"multiples": {"3": 1}})", R"({"items": [1, 2], "multiple": 3})", 9},
    };
    for (const auto& [settings, record, coins] : cases) {
        Json game{{"use", "pickBonus"}, {"items", 12}, {"picks", 3}, {"prizes", {{"1", 1}}}};
        game.update(Json::parse(settings));
        const Machine machine = machineWith(Json{{"features", {game}}}.dump());
        EXPECT_EQ(withMiddleRow(machine, "bbb12", {{"bonus_game", Json::parse(record)}}).bonusCoins, coins) << record;
    }
}

TEST_F(Generators, APickGameNeverOutgrowsItsScreen) {
    const Machine machine = machineWith(R"({"features": [{"use": "pickBonus", "items": 8, "picks": [3, 5],
        "prizes": {"1": 1}, "twoPicksChance": 0.5, "allChance": 0.1}]})");
    for (int round = 0; round < 300; ++round) {
        const Spin spin = next(machine, "bonus");
        const Json& game = spin.keys["bonus_game"];
        // What was opened and what was left must fill the 8 places exactly, extra picks and "all"
        // included. `left_items` may be absent, hence the default.
        ASSERT_EQ(game["items"].size() + game.value("left_items", Json::array()).size(), 8) << game;
        // The only prize is 1 times the line bet of 10, so each opened 10 counts and nothing in
        // `left_items` does.
        ASSERT_EQ(spin.bonusCoins, 10 * std::ranges::count(game["items"], Json(10))) << game;
    }
}

TEST_F(Generators, TheMeterPaysThePoolOfThePaidSpinsAndEmpties) {
    const Machine machine = machineWith(R"({"features": [{"use": "freeSpins", "awards": {"4": 2}},
        {"use": "meter", "target": 40, "percentage": 25, "symbol": "b"}]})");
    for (int payout = 0; payout < 5; ++payout) {
        Coins pool = 0;
        for (int collected = 0; collected < 40;) {
            const Spin spin = next(machine);
            // A quarter of the stake of 10 is 2.5, rounded down to 2. Free spins add nothing to
            // the pool, though their symbols still fill the meter.
            pool += spin.free ? 0 : 2;
            collected += spin.board.count(kBonus);
            // The spin that reaches the target counts towards the pool it wins. Symbols beyond 40
            // are not carried over, as both sums start again from 0 for the next payout.
            ASSERT_EQ(spin.meterCoins, collected >= 40 ? pool : 0);
        }
    }
}

TEST_F(Generators, AStartGameSetsTheRunAndItsMultipleEndsWithIt) {
    const Machine machine = machineWith(R"({"features": [{"use": "freeSpins", "awards": {"3": 9}, "retriggers": {}},
        {"use": "startGame", "key": "game", "multipleKey": "times", "others": 1,
         "choices": [{"item": [1, 3], "spins": 1, "multiple": 3}, {"item": [2], "bets": 7}]}]})");
    // The choice with `bets` pays 7 times the stake of 10 at once and leaves no free spins behind.
    const Spin prize = next(machine, "coinPrize");
    EXPECT_EQ(prize.keys["game"]["items"], Json::parse("[[2, 70]]"));
    EXPECT_EQ(prize.totalWin(), prize.lineWin + 70);
    EXPECT_EQ(state.freeSpins, 0);

    // The choice's single spin takes the place of the 9 in `awards`, so the next spin is both the
    // first and the last of its run.
    EXPECT_EQ(next(machine, kFreeSpins).freeSpinsWon, 1);
    const Spin free = next(machine, kWin);
    // `wins` keeps the coins before the multiple, while lineWin has it applied.
    EXPECT_EQ(free.lineWin, 3 * free.wins.at(0).coins);
    EXPECT_EQ(free.keys["times"], 3);
    EXPECT_TRUE(state.run.empty());
}

TEST_F(Generators, WildsOfFreeSpinsAreChosenExpandAndHold) {
    const Machine machine = machineWith(R"({"features": [{"use": "expandingWild", "when": "free", "held": true},
        {"use": "freeSpinWilds", "symbols": [1, 2], "chosenBy": "pick"}]})");
    wager.request = {{"pick", 1}};
    // This state is not stored, so the row below is still played as a paid spin, where 1 is an
    // ordinary symbol and the run of 0s stops after one reel.
    EXPECT_TRUE(withMiddleRow(machine, "01022", {{"free_spins", 1}}).endsBatch);
    EXPECT_EQ(withMiddleRow(machine, "01022").lineWin, 0);

    state = {.freeSpins = 2, .freeBet = 10, .freeLines = 1};
    // With 1 picked as wild, 01022 reads as three 0s and pays 5 * 10. Had 2 become the wild, the
    // run would still end at the first reel.
    EXPECT_EQ(withMiddleRow(machine, "01022").lineWin, 50);
    // Two free spins are needed here: this one lands and expands the wild on reel 4, and the next
    // must find the whole reel held.
    state = withMiddleRow(machine, "000w0").state;
    EXPECT_EQ(next(machine).landed.countOn(4, kWild), 3);
}

TEST_F(Generators, AWildIsCountedAsExpandedOnlyWhereThePlayerSeesItExpand) {
    const Machine machine = machineWith(R"({"features": [{"use": "expandingWild", "collects": true}]})");
    for (int round = 0; round < 200; ++round) {
        const Spin spin = next(machine, "expandingWild");
        int reach = 0;
        for (const LineWin& win : spin.wins) reach = std::max(reach, win.count);
        int expanded = 0;
        // A reel counts once however many wilds landed on it, and only within the longest winning
        // run. With wilds on reels 2 and 5 and a longest win of 3, the count is 1.
        for (int reel = 1; reel <= reach; ++reel) expanded += spin.landed.countOn(reel, kWild) > 0 ? 1 : 0;
        ASSERT_GT(expanded, 0) << toResult(spin);
        EXPECT_EQ(spin.collected, expanded);
    }
}

TEST_F(Generators, AMultiplierIsSentWithTheWinThatItMultiplied) {
    const Machine machine =
        machineWith(R"({"features": [{"use": "multiplier", "values": {"1": 1, "4": 1}, "key": "times"}]})");
    const Spin spin = next(machine, "multiplier");
    EXPECT_EQ(toResult(spin)["times"], 4);
    // The line's own coins stay unmultiplied in `wins`; the multiple shows in the total.
    EXPECT_EQ(toResult(spin)["total_win"], 4 * spin.wins.at(0).coins);
}

TEST(Simulation, FlagsAMachineThatIsOutOfRange) {
    // The scatter has weight 1 of 12, so three among 15 cells come up often enough for 50 spins
    // apiece to win more spins than they use up.
    const Machine machine = machineWith(R"({"features": [{"use": "freeSpins", "awards": {"3": 50}}]})");
    EXPECT_THAT(Simulation(machine, 1000, 1).faults(), testing::Contains(testing::HasSubstr("does not end")));
    EXPECT_THAT(Simulation(machineWith("{}"), 1000, 1).faults(), testing::Contains(testing::HasSubstr("the return")));
}

TEST(Catalog, MachinesOpenOneByOneWithABetToOffer) {
    std::set<int> levels;
    for (const Machine& machine : Catalog::builtIn().machines()) {
        const LobbyPlace& place = machine.lobby;
        // Level 1 may be shared; above it insert() reports a level that was already taken.
        EXPECT_TRUE(place.level == 1 || levels.insert(place.level).second) << machine.name << " shares its level";
        if (place.highLimit > 0) {
            EXPECT_THAT(unlockedBets(place.level), testing::Contains(place.highLimit)) << machine.name;
        }
    }
}

TEST(Catalog, TheReducedEditionGetsOnlyItsMachines) {
    std::vector<int> expected;
    for (const Machine& machine : Catalog::builtIn().machines()) {
        if (!std::set{18, 35, 37, 38}.contains(machine.id)) expected.push_back(machine.id);
    }
    std::vector<int> listed;
    for (const Machine* machine : Catalog::builtIn().machinesOf("slots.pelorix.casino.fenlow"))
        listed.push_back(machine->id);
    EXPECT_EQ(listed, expected);
}

std::vector<std::string> machineNames() {
    std::vector<std::string> names;
    for (const MachineFile& file : builtInMachineFiles()) names.push_back(file.name);
    return names;
}

struct MachineFiles : testing::TestWithParam<std::string> {};

TEST_P(MachineFiles, KeepToTheRanges) {
    const auto machines = Catalog::builtIn().machines();
    // The parameter is a machine file's name and is looked up among the machine names, so the two
    // have to be the same.
    const Simulation simulation{*std::ranges::find(machines, GetParam(), &Machine::name), 100'000, 1};
    EXPECT_TRUE(simulation.faults().empty()) << simulation.report();
}

INSTANTIATE_TEST_SUITE_P(All, MachineFiles, testing::ValuesIn(machineNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace server

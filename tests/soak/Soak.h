#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "tests/soak/Saboteur.h"
#include "tests/support/Robot.h"

namespace valtoria {

struct SoakOptions {
    int spins = 200;
    std::uint64_t seed = 1;
    /// Breaks the connection, delays replies, fails downloads and kills the game, at seeded moments.
    bool faults = false;
    /// Where to save a picture of each screen and feature; empty for none.
    std::filesystem::path shots;
};

struct SoakReport {
    std::int64_t spins = 0;
    std::vector<std::string> stalls;
    std::vector<std::string> mismatches;
    std::vector<std::string> missing;
    /// How often each of the machine's features was played.
    std::map<std::string, int> features;
    /// How many timed events the server started and ended while the robot played.
    int eventsStarted = 0;
    int eventsEnded = 0;
    Seconds gameTime{};
};

/// One visit of the robot to one machine: it has the server show it every feature once, plays at random,
/// and then meets the features again in a tournament.
class Soak {
public:
    Soak(int themeId, const SoakOptions& options);

    SoakReport run();

private:
    void enterMachine();
    void meetFeatures();
    void meetFeature(const std::string& feature);
    void endEvent();
    void playTournament();
    void walkBack();
    void playOneMove();
    void stopEarly();
    void holdForAutoSpin();
    void settle();
    void compare();
    void glance();
    void takeShot();
    std::string nameOfScreen() const;
    std::int64_t spinsPlayed();

    const int themeId_;
    const SoakOptions& options_;
    Game game_;
    Robot robot_;
    Random random_;
    std::optional<Saboteur> saboteur_;
    SoakReport report_;

    /// The one that the robot plays in, if any.
    std::optional<std::int64_t> tournament_;
    /// The feature that the server was last asked for.
    std::string feature_;
    std::string screen_;
    Seconds screenSince_{};
    std::set<std::string> shotsTaken_;
};

}  // namespace valtoria

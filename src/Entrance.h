#pragma once

#include <string>

namespace valtoria {

/// A zip that is fetched at start unless its marker file is there.
struct StartZip {
    const char* marker;
    const char* folder;
    const char* name;
};

inline constexpr StartZip kStartZips[] = {
    {"event/event0/exit/45.png", "event/event0", "res/event/event0"},
    {"event/event1/dialog/0.csb", "event/event1", "res/event/event1"},
    {"event/event2/dialog/MainScene.csb", "event/event2", "res/event/event2"},
    {"event/event5/dialog/no_use_file", "event/event5", "res/event/event5"},
    {"lobby/main/highlimit.png", "lobby", "res/lobby"},
    {"Default/defaultParticle.plist", "Default", "res/Default"},
    {"firstPuchase/biaoti2.png", "firstPuchase", "res/firstPuchaseAdd"},
    {"longfreespin/3.png", "longfreespin", "res/longfreespin"},
};

/// The start of the game proper, once the update has ended: the cache folder, the connection, the login and the
/// resource zips that are still missing.
void enterGame(const std::string& installFolder);

}  // namespace valtoria

/*
 * Runs the desktop `Device` and `AddressOpener` in temporary folders and judges them by what they
 * leave there: identifiers that a later start finds again, a file of notifications, and the
 * arguments a started program received. A `RecordedLog` takes their messages.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "native/DesktopPlatform.h"
#include "native/device/AddressOpener.h"
#include "native/device/Device.h"
#include "native/storage/Files.h"
#include "tests/native/Fixtures.h"

namespace native {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

TEST(Device, IdentifiersBelongToTheDataFolder) {
    const TempFolder folder;
    RecordedLog log;
    const auto identifiers = [&](const char* install) {
        // The platform is gone when the lambda returns, so two runs can agree only through what
        // was kept in the folder.
        DesktopPlatform desktop{{.dataFolder = folder.path() / install}, log};
        Device& device = desktop.platform().device;
        return std::array{device.getMacID(), device.getIMEI(), device.registerGoogle()};
    };

    const auto first = identifiers("one");
    const auto second = identifiers("one");
    const auto other = identifiers("two");
    for (const int id : {0, 1}) {
        EXPECT_EQ(first[id], second[id]);
        EXPECT_NE(first[id], other[id]);
    }
    EXPECT_EQ(first[2], "") << "the first call only starts the push registration";
    EXPECT_NE(second[2], "");
}

TEST(Device, NotificationsSetAtExitAreRecorded) {
    const TempFolder folder;
    RecordedLog log;
    {
        DesktopPlatform desktop{{.dataFolder = folder.path()}, log};
        desktop.platform().device.addNotification("Bonus", "Come back", 72000s);
        desktop.platform().device.setBootNotification("Valtoria™", "Spin", 50s);
    }
    EXPECT_EQ(json::parse(readFile(folder.path() / "notifications.json").value()), json::parse(R"({
        "scheduled": [{"title": "Bonus", "text": "Come back", "delay": 72000}],
        "boot": {"title": "Valtoria™", "text": "Spin", "delay": 50}})"));
}

TEST(Device, AnAddressIsOneArgumentAndNeverAnOptionOrAFile) {
    const TempFolder folder;
    const auto program = folder.path() / "opener";
    // The script notes each argument in angle brackets, so an address split at its spaces would
    // show as several. It exits with 1 to make the opener log a failure, which is the sign the
    // test waits for.
    writeAtomically(program, "#!/bin/sh\nprintf '<%s>' \"$@\" >> \"$0.seen\"\nexit 1\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    RecordedLog log;
    AddressOpener opener{program, log};

    for (const char* refused : {"--help", "-x:y", "/bin/sh", "file:///bin/sh", ""}) opener.open(refused);
    // Spaces, `$(id)` and backticks must arrive unchanged, since no shell may read them.
    opener.open("mailto:?subject=a b; $(id) `id`");

    ASSERT_TRUE(pollUntil([&] { opener.poll(); }, [&] { return log.text.ends_with("could not open an address\n"); }));
    EXPECT_EQ(readFile(folder.path() / "opener.seen"), "<mailto:?subject=a b; $(id) `id`>");
}

}  // namespace
}  // namespace native

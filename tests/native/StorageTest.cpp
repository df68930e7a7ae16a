/*
 * Checks that preferences, database values and secrets written in one run are found in the next,
 * also after damage, failed saves or a locked keyring. A session holds the three stores of a run
 * over one worker and mailbox; when it is destroyed, the run ends without another frame. The
 * folder, log and keyring belong to the fixture and outlast the sessions, so they carry state from
 * one run to the next.
 */
#include <gmock/gmock.h>

#include "native/async/Mailbox.h"
#include "native/async/Worker.h"
#include "native/storage/FilePreferences.h"
#include "native/storage/Files.h"
#include "native/storage/Keyring.h"
#include "native/storage/KeyringSecrets.h"
#include "native/storage/SqliteDatabase.h"
#include "tests/native/Fixtures.h"

namespace native {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// While locked, load gives the same answer as an empty keyring, and save reports false and leaves
// the old entry for a later unlock.
struct FakeKeyring final : Keyring {
    std::optional<std::string> load() override { return unlocked ? entry : std::nullopt; }
    bool save(const std::string& text) override {
        if (unlocked) entry = text;
        return unlocked;
    }

    bool unlocked = true;
    std::optional<std::string> entry;
};

class Storage : public testing::Test {
protected:
    /// The stores of one run of the game, which ends without another frame.
    struct Session {
        explicit Session(Storage& test)
            : preferences(test.file("preferences"), worker, test.log_),
              database(test.folder_.path(), worker, test.log_),
              secrets(test.keyring_, test.file("secrets"), worker, test.log_) {}

        // Order matters: the stores are built on the worker and the worker on the mailbox, so they
        // are destroyed the other way round.
        Mailbox mailbox;
        ThreadWorker worker{mailbox};
        FilePreferences preferences;
        SqliteDatabase database;
        KeyringSecrets secrets;
    };

    // The session is built directly in the caller's place and never moved, so references to its
    // worker stay valid. Used as run().store.call(), it lasts for that one statement, which is
    // then a whole run.
    Session run() { return Session{*this}; }
    fs::path file(std::string_view name) const { return folder_.path() / name; }

    TempFolder folder_;
    RecordedLog log_;
    std::shared_ptr<FakeKeyring> keyring_ = std::make_shared<FakeKeyring>();
};

TEST_F(Storage, PreferencesKeepTheirTypesAcrossRuns) {
    // Its magnitude is 2^53 + 1, so a detour through a double would change it.
    constexpr std::int64_t kLarge = -9'007'199'254'740'993;
    {
        Session first = run();
        first.preferences.setInteger("coins", kLarge);
        first.preferences.setBool("seen", true);
        first.preferences.setString("name", "Zoë");
        first.preferences.setString("gone", "soon");
        first.preferences.remove("gone");
    }
    const Session second = run();
    EXPECT_EQ(second.preferences.getInteger("coins"), kLarge);
    EXPECT_TRUE(second.preferences.getBool("seen"));
    EXPECT_EQ(second.preferences.getString("name"), "Zoë");
    EXPECT_EQ(second.preferences.getString("gone", "none"), "none");
    // A value of another type counts as missing and gives the default.
    EXPECT_EQ(second.preferences.getInteger("name", 7), 7);
    EXPECT_EQ(log_.text, "");
}

TEST_F(Storage, DamagedPreferencesAreSetAside) {
    // The closing brace is missing, so this cannot be parsed.
    writeAtomically(file("preferences"), R"({"sound": 0)");
    run().preferences.setInteger("notification", 0);
    EXPECT_THAT(log_.text, HasSubstr("damaged"));
    EXPECT_EQ(readFile(file("preferences.corrupt")), R"({"sound": 0)");
    // The default is 1, so a 0 can only be the value saved after the damage.
    EXPECT_EQ(run().preferences.getInteger("notification", 1), 0);
}

TEST_F(Storage, TheDatabaseKeepsTheLastTextOfAnyKey) {
    const std::string hostile = "x'); DROP TABLE records; --";
    // The explicit length keeps the zero byte and what follows it.
    const std::string binary{"a\0b", 3};
    {
        Session first = run();
        first.database.sqliteCreateTable("game.db");
        // The last of many quick writes must win, both for a read in the same run and for the next
        // run.
        for (int spin = 1; spin <= 300; ++spin) {
            first.database.sqliteSetValueForKey("spin", std::to_string(spin), "game.db");
        }
        first.database.sqliteSetValueForKey(hostile, binary, "game.db");
        first.database.sqliteSetValueForKey("blank", "", "game.db");
        EXPECT_EQ(first.database.sqliteGetValueForKey("spin", "game.db"), "300");
    }
    Session second = run();
    EXPECT_EQ(second.database.sqliteGetValueForKey("spin", "game.db"), "300");
    EXPECT_EQ(second.database.sqliteGetValueForKey(hostile, "game.db"), binary);
    // An empty text is a stored value, unlike the missing key below, which gives nullopt.
    EXPECT_EQ(second.database.sqliteGetValueForKey("blank", "game.db"), "");
    EXPECT_EQ(second.database.sqliteGetValueForKey("spin", "other.db"), std::nullopt);
    EXPECT_EQ(log_.text, "");
}

TEST_F(Storage, ADamagedDatabaseIsReplacedByOneThatWorks) {
    // Long enough to spread over several pages, so that one can be cut off or overwritten.
    run().database.sqliteSetValueForKey("bonus", std::string(20'000, 'b'), "game.db");
    const std::string sound = readFile(file("game.db")).value();
    constexpr std::size_t kPage = 4096;

    // In turn: no database at all, the last page missing, and the second page overwritten behind
    // an intact first one.
    for (const std::string& damaged : {std::string(kPage, 'x'), sound.substr(0, sound.size() - kPage),
                                       std::string{sound}.replace(kPage, kPage, kPage, 'x')}) {
        log_.text.clear();
        writeAtomically(file("game.db"), damaged);
        run().database.sqliteSetValueForKey("spin", "12", "game.db");
        EXPECT_THAT(log_.text, HasSubstr("damaged"));
        // Compared inside EXPECT_TRUE so that a failure does not print thousands of bytes.
        EXPECT_TRUE(readFile(file("game.db.corrupt")) == damaged);
        EXPECT_EQ(run().database.sqliteGetValueForKey("spin", "game.db"), "12");
    }
}

TEST_F(Storage, WhatCannotBeSavedIsLoggedAndStillAnswered) {
    // Folders stand where the files belong, so neither store can write its file.
    fs::create_directories(file("game.db"));
    fs::create_directories(file("preferences"));
    Session session = run();
    session.database.sqliteSetValueForKey("spin", "12", "game.db");
    session.preferences.setInteger("sound", 0);

    EXPECT_EQ(session.database.sqliteGetValueForKey("spin", "game.db"), "12");
    EXPECT_EQ(session.preferences.getInteger("sound", 1), 0);
    EXPECT_THAT(log_.text, HasSubstr("cannot be opened"));
    // The failed save is logged only once the mailbox has been polled, so this one needs frames.
    EXPECT_TRUE(pollUntil([&] { session.mailbox.poll({}); },
                          [&] { return log_.text.find("preferences not saved") != std::string::npos; }));
}

TEST_F(Storage, SecretsAreInAnOwnerOnlyFileOnlyWhileTheKeyringIsLocked) {
    run().secrets.set("credential", "first");
    EXPECT_FALSE(fs::exists(file("secrets")));
    EXPECT_EQ(run().secrets.get("credential"), "first");

    // The keyring still holds "first" but cannot be reached, so the new value goes to the file,
    // which only its owner may read or write.
    keyring_->unlocked = false;
    run().secrets.set("credential", "second");
    EXPECT_EQ(fs::status(file("secrets")).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    keyring_->unlocked = true;
    // With both places readable, the file's newer value wins over the keyring's "first".
    EXPECT_EQ(run().secrets.get("credential"), "second");
    run().secrets.remove("credential");
    EXPECT_FALSE(fs::exists(file("secrets")));
    // Removing must clear the keyring too, or an old value would come back here.
    EXPECT_EQ(run().secrets.get("credential"), std::nullopt);
}

}  // namespace
}  // namespace native

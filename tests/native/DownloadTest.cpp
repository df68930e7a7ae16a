/*
 * Fetches files and zips from a server on loopback and checks what is stored, which outcome is
 * reported and what the log says. A request passes from `FileDownloader` or `ZipInstaller` to the
 * fetcher, and its result comes back through the `Mailbox` that `await` polls on the test's
 * thread. For a zip, a small version file is read first, and the zip follows when that version is
 * new. The last test swaps the network for a folder and a clock that it moves by hand.
 */
#include <future>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include "native/async/Mailbox.h"
#include "native/async/Worker.h"
#include "native/download/CurlFetcher.h"
#include "native/download/FileDownloader.h"
#include "native/download/FolderFetcher.h"
#include "native/download/ZipInstaller.h"
#include "native/download/ZipSignature.h"
#include "native/storage/Files.h"
#include "tests/native/Fixtures.h"
#include "tests/support/JpegFiles.h"

namespace native {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::Pair;
using enum ZipOutcome;

const std::string kPrivateKey(64, '1');
const std::string kOtherPrivateKey(64, '2');

/// Runs a server on loopback for as long as it lives.
class Listening {
public:
    // The port is bound before the thread starts, so `port_` is known at once. Waiting until the
    // server runs means that the destructor's `stop()` does not come before the loop it has to
    // end.
    explicit Listening(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~Listening() { server_.stop(); }

    int port() const { return port_; }

private:
    httplib::Server& server_;
    int port_;
    // Declared last: it starts when the socket is bound, and it is joined first, after `stop()`
    // has ended the loop.
    std::jthread thread_{[this] { server_.listen_after_bind(); }};
};

/// Serves the folder `www_`. Addresses with "stall" or "cut" in them get half of what they were promised; those with
/// "trickle" or "flow" never end.
class Downloads : public testing::Test {
protected:
    Downloads() {
        server_.set_mount_point("/", www_.path());
        const auto ended = ended_.get_future().share();
        server_.Get(".*(stall|cut).*", [ended](const auto& request, auto& response) {
            const bool stalls = request.matches[1] == "stall";
            // Eight bytes are promised and four sent. "cut" then ends the transfer, while "stall"
            // holds the connection until the fixture goes.
            response.set_content_provider(8, "text/plain", [=](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                if (stalls) ended.wait();
                return false;
            });
        });
        // A byte every 20 ms, or 4 KiB every 20 ms, until the client gives up.
        server_.Get(".*(trickle|flow).*", [ended](const auto& request, auto& response) {
            const std::string piece(request.matches[1] == "trickle" ? 1 : 4096, 'x');
            response.set_chunked_content_provider("text/plain", [=](std::size_t, httplib::DataSink& sink) {
                // The wait is both the pause between pieces and the way out: once `ended_` is set
                // it no longer times out, and the transfer stops.
                return ended.wait_for(20ms) == std::future_status::timeout && sink.write(piece.data(), piece.size());
            });
        });
        server_.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/logo.png"); });
        server_.Get("/to-disk", [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
        listening_.emplace(server_);
        downloader_.setFolder(cache());
    }
    // Runs before the members are destroyed. Without it a stalled handler would keep its server
    // thread waiting, and joining the server would not end.
    ~Downloads() override { ended_.set_value(); }

    // One level below the temporary folder, so that a file written outside the cache is still
    // found by `filesIn(data_.path())`.
    std::filesystem::path cache() const { return data_.path() / "cache"; }
    std::string url(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}/{}", listening_->port(), path);
    }

    template <class T>
    T await(const std::optional<T>& outcome) {
        // The outcome has to come through the mailbox and not during the call that asked for it.
        // If nothing arrives in time, `value()` throws and ends the test.
        EXPECT_FALSE(outcome) << "reported from inside the call";
        EXPECT_TRUE(pollUntil([this] { mailbox_.poll({}); }, [&] { return outcome.has_value(); }));
        return outcome.value();
    }

    bool download(const std::string& address, const std::string& saveName) {
        std::optional<bool> outcome;
        downloader_.setHandler([&](const std::string& name, bool stored) {
            EXPECT_EQ(name, saveName);
            outcome = stored;
        });
        downloader_.download(address, saveName);
        return await(outcome);
    }

    void publish(const std::string& name, const std::string& zip) {
        // The version is the hash of the zip plus a line break, so changed bytes give a new
        // version.
        writeAtomically(www_.path() / (name + ".zip"), zip, Durability::cached);
        writeAtomically(www_.path() / (name + ".md5"), hash(zip) + "\n", Durability::cached);
    }

    // Requests share the folder `art` whatever their name. Without a key, an unsigned zip is
    // accepted.
    ZipRequest request(const std::string& name, std::optional<std::string> publicKey = {}) const {
        return {.zipUrl = url(name + ".zip"),
                .versionUrl = url(name + ".md5"),
                .folder = cache() / "art",
                .publicKey = std::move(publicKey)};
    }

    ZipOutcome update(ZipRequest request) {
        std::optional<ZipOutcome> outcome;
        request.onDone = [&](ZipOutcome result) { outcome = result; };
        updater_.update(std::move(request));
        return await(outcome);
    }

    TempFolder www_;
    TempFolder data_;
    std::promise<void> ended_;
    httplib::Server server_;
    std::optional<Listening> listening_;
    RecordedLog log_;
    // Declared before the worker and the fetcher, which refer to it and so must be destroyed
    // first.
    Mailbox mailbox_;
    ThreadWorker worker_{mailbox_};
    CurlFetcher fetcher_{mailbox_};
    FileDownloader downloader_{fetcher_, worker_, mailbox_, log_};
    ZipInstaller updater_{fetcher_, worker_, log_, {.bytes = 100'000, .entries = 4}};
};

TEST_F(Downloads, AFileIsStoredUnderItsSaveName) {
    // The length is given because the zero byte would otherwise end the text after four bytes.
    const std::string bytes{"\x89PNG\0\r\n", 7};
    writeAtomically(www_.path() / "logo.png", bytes);
    EXPECT_TRUE(download(url("logo.png"), "theme_logo/theme1/0.png"));
    EXPECT_TRUE(download(url("moved"), hash(url("moved"))));
    EXPECT_THAT(filesIn(cache()), ElementsAre(Pair(hash(url("moved")), bytes), Pair("theme_logo/theme1/0.png", bytes)));
}

TEST_F(Downloads, AFailedFileIsReportedAndTouchesNothing) {
    writeAtomically(www_.path() / "logo.png", "new");
    writeAtomically(www_.path() / "huge.png", valtoria::disguisedHugeJpeg());
    writeAtomically(cache() / "kept.png", "old");
    const struct {
        std::string url, saveName, reason;
    } cases[] = {
        {url("absent.png"), "kept.png", "404"},
        {url("cut.png"), "kept.png", "partial"},
        {url("to-disk"), "kept.png", "protocol"},
        {url("huge.png"), "kept.png", "too large"},
        {"http://127.0.0.1:1/logo.png", "kept.png", "connect"},
        {"file:///etc/passwd", "kept.png", "not http"},
        {url("logo.png"), "../outside.png", "leaves the cache"},
        {url("logo.png"), "a/../../outside.png", "leaves the cache"},
        {url("logo.png"), data_.path() / "outside.png", "leaves the cache"},
        {url("logo.png"), "kept.png/below.png", "directory"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.url + " as " + test.saveName);
        log_.text.clear();
        EXPECT_FALSE(download(test.url, test.saveName));
        EXPECT_THAT(log_.text, HasSubstr(test.reason));
        // Looks at the folder above the cache too, where the names that leave the cache would have
        // landed.
        EXPECT_THAT(filesIn(data_.path()), ElementsAre(Pair("cache/kept.png", "old")));
    }
}

TEST_F(Downloads, HttpsRefusesAnUntrustedCertificate) {
    // The host name matches and the dates are valid, so the unknown issuer is what must stop the
    // download.
    const auto identity = Certificate::forHost("localhost");
    const auto pem = www_.path() / "server.pem";
    writeAtomically(pem, identity.certificate + identity.key);
    httplib::SSLServer secure{pem.c_str(), pem.c_str()};
    secure.set_mount_point("/", www_.path());
    const Listening listening{secure};

    EXPECT_FALSE(download(fmt::format("https://localhost:{}/server.pem", listening.port()), "file"));
    EXPECT_THAT(log_.text, HasSubstr("certificate"));
}

TEST_F(Downloads, ZipsThatShareAFolderKeepTheirOwnVersions) {
    publish("first", makeZip({{"a.png", "1"}, {"deep/", "", S_IFDIR}, {"deep/b.png", "1"}}));
    publish("second", makeZip({{"deep/c.png", "2"}}));
    std::vector<int> progress;
    ZipRequest watched = request("first");
    watched.onProgress = [&](int percent) { progress.push_back(percent); };

    EXPECT_FALSE(updater_.isInstalled(watched));
    EXPECT_EQ(update(watched), success);
    EXPECT_THAT(progress, Contains(100));
    EXPECT_EQ(update(request("second")), success);
    EXPECT_EQ(update(request("first")), noNewVersion);

    publish("first", makeZip({{"a.png", "3"}}));
    // The new version no longer has `deep/b.png`, but the old copy stays: this kind of update adds
    // and overwrites without deleting.
    EXPECT_EQ(update(request("first")), success);
    EXPECT_EQ(update(request("second")), noNewVersion);
    EXPECT_THAT(filesIn(cache()),
                ElementsAre(Key("art/.first.zip.version"), Key("art/.second.zip.version"), Pair("art/a.png", "3"),
                            Pair("art/deep/b.png", "1"), Pair("art/deep/c.png", "2")));

    // The versions lie in the folder with the files, so deleting it makes the same zip new again.
    std::filesystem::remove_all(cache());
    EXPECT_EQ(update(request("second")), success);
}

TEST_F(Downloads, AZipWhoseFilesAnotherOverwroteIsFetchedAgain) {
    publish("first", makeZip({{"a.png", "1"}, {"b.png", "1"}}));
    publish("second", makeZip({{"a.png", "2"}}));
    publish("third", makeZip({{"c.png", "3"}}));
    // `second` overwrites the `a.png` of `first`, so `first` no longer counts as installed though
    // its version is the same.
    for (const char* zip : {"first", "third", "second"}) EXPECT_EQ(update(request(zip)), success) << zip;
    EXPECT_EQ(update(request("third")), noNewVersion) << "its files are its own";
    EXPECT_EQ(update(request("first")), success);
    EXPECT_THAT(filesIn(cache()), Contains(Pair("art/a.png", "1")));
}

TEST_F(Downloads, ABadZipIsRefusedWholeAndTheInstalledOneStays) {
    publish("pack", makeZip({{"marker.png", "old"}}));
    ASSERT_EQ(update(request("pack")), success);
    const auto installed = filesIn(data_.path());

    // Put first in the bad zips below: it would replace the old `marker.png` if files were written
    // before the whole zip is checked.
    const ZipEntry marker{"marker.png", "new"};
    const std::string sound = makeZip({marker, {"other.png", "payload"}});
    // The limits are 100'000 bytes and 4 entries. Two entries of 60'000 bytes break the first only
    // together, and the marker with four empty entries makes five. The CRC case counts on
    // "payload" lying uncompressed in the zip, where `find` can see it; the changed letter then no
    // longer fits the checksum.
    const std::pair<std::string, std::string> cases[] = {
        {makeZip({marker, {"../../outside", "x"}}), "leaves its folder"},
        {makeZip({marker, {"a/../../outside", "x"}}), "leaves its folder"},
        {makeZip({marker, {"..\\outside", "x"}}), "leaves its folder"},
        {makeZip({marker, {data_.path() / "outside", "x"}}), "leaves its folder"},
        {makeZip({marker, {"link", "/etc", S_IFLNK}}), "link"},
        {makeZip({marker, {"a", std::string(60'000, 0)}, {"b", std::string(60'000, 0)}}), "size limit"},
        {makeZip({marker, {"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}}), "too many entries"},
        {makeZip({marker, {"marker.png/below", "x"}}), "directory"},
        {makeZip({marker, {"logo.jpg", valtoria::disguisedHugeJpeg()}}), "logo.jpg: the picture is empty or too large"},
        {std::string{sound}.replace(sound.find("payload"), 1, "P"), "CRC"},
        {sound.substr(0, sound.size() / 2), "not a zip"},
        {"", "not a zip"},
    };
    for (const auto& [zip, reason] : cases) {
        SCOPED_TRACE(reason);
        log_.text.clear();
        publish("pack", zip);
        EXPECT_EQ(update(request("pack")), otherError);
        EXPECT_THAT(log_.text, HasSubstr(reason));
        EXPECT_EQ(filesIn(data_.path()), installed);
    }
}

TEST_F(Downloads, AZipThatDoesNotArriveIsANetworkError) {
    // Files of the mounted folder are served before the handlers are asked, so these version files
    // arrive whole and the zips after them fail.
    for (const char* name : {"stall", "cut", "absent"}) writeAtomically(www_.path() / fmt::format("{}.md5", name), "1");
    writeAtomically(www_.path() / "blank.md5", "\n");
    writeAtomically(www_.path() / "page.md5", std::string(5000, 'x'));
    const std::pair<std::string, std::string> cases[] = {
        {"stall", "does not answer"}, {"cut", "partial"}, {"absent", "404"},
        {"unknown", "404"},           {"blank", "empty"}, {"page", "too large"},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        log_.text.clear();
        ZipRequest hasty = request(name);
        if (name == "stall") hasty.connectTimeout = 0.3s;
        EXPECT_EQ(update(hasty), networkError);
        EXPECT_THAT(log_.text, HasSubstr(reason));
        EXPECT_THAT(filesIn(data_.path()), IsEmpty());
    }
}

TEST_F(Downloads, ATransferThatTricklesOrNeverEndsIsGivenUp) {
    // "trickle" sends about 50 bytes a second, below the least speed of 1000, and fails after
    // about a second. "flow" sends 4096 bytes up to 50 times a second, about 200'000, so the
    // deadline of 2 s has to end it.
    CurlFetcher hasty{mailbox_, {.deadline = 2s, .leastSpeed = 1000, .slowFor = 1s}};
    ZipInstaller updater{hasty, worker_, log_};
    for (const char* name : {"trickle", "flow"}) writeAtomically(www_.path() / fmt::format("{}.md5", name), "1");
    // The version file, then the zip.
    for (const char* name : {"trickle-version", "trickle", "flow"}) {
        SCOPED_TRACE(name);
        log_.text.clear();
        std::optional<ZipOutcome> outcome;
        ZipRequest slow = request(name);
        slow.onDone = [&](ZipOutcome result) { outcome = result; };
        updater.update(std::move(slow));
        EXPECT_EQ(await(outcome), networkError);
        EXPECT_THAT(log_.text, HasSubstr("too slow"));
    }
}

TEST_F(Downloads, AnUpdateNeedsTheRightSignatureAndReplacesTheLast) {
    const ZipRequest verified = request("update", publicKeyOf(kPrivateKey));
    publish("update", signZip(makeZip({{"first.csb", "1"}}), kPrivateKey));
    EXPECT_EQ(update(request("update", "")), networkError);
    ASSERT_EQ(update(verified), success);
    EXPECT_TRUE(updater_.isInstalled(verified));
    // An installed update counts only for the key it was signed with.
    EXPECT_FALSE(updater_.isInstalled(request("update", publicKeyOf(kOtherPrivateKey))));
    const auto installed = filesIn(data_.path());

    const std::string next = makeZip({{"second.csb", "payload"}});
    // The offset is found in `next` and used in the signed text, so `signZip` has to leave the
    // zip's bytes where they were.
    const std::string tampered = signZip(next, kPrivateKey).replace(next.find("payload"), 1, "P");
    for (const std::string& forged : {next, signZip(next, kOtherPrivateKey), tampered, std::string{"x"}}) {
        publish("update", forged);
        EXPECT_EQ(update(verified), networkError);
        EXPECT_EQ(filesIn(data_.path()), installed);
    }

    publish("update", signZip(next, kPrivateKey));
    EXPECT_EQ(update(verified), success);
    // Unlike the unsigned zips that share a folder, a signed update removes the files of the one
    // before.
    EXPECT_THAT(filesIn(verified.folder), AllOf(Contains(Key("second.csb")), Not(Contains(Key("first.csb")))));
}

TEST(FolderFetcher, FailsDelaysAndStallsOnTheFrameClock) {
    const TempFolder www;
    Mailbox mailbox;
    FolderFetcher fetcher{"http://test/", www.path(), mailbox};
    fetcher.fail("broken");
    fetcher.delay("slow", 2s);
    fetcher.delay("stalled", 1h);

    int second = 0;
    std::vector<std::string> outcomes;
    for (const std::string name : {"stalled", "slow", "broken", "quick"}) {
        writeAtomically(www.path() / name, name, Durability::cached);
        const auto note = [&](const FetchResult& result) {
            outcomes.push_back(fmt::format("{} at {}", result.bytes.value_or("failed"), second));
        };
        fetcher.fetch({.url = "http://test/" + name, .timeout = 3s, .onDone = note});
    }
    // Each poll moves the clock to that second. `broken` and `quick` have no delay and end at 1 in
    // the order they were asked, `slow` ends at 2, and `stalled` fails at 3 because its timeout
    // comes long before its hour is over.
    for (second = 1; second < 5; ++second) mailbox.poll(engine::Seconds{second});
    EXPECT_THAT(outcomes, ElementsAre("failed at 1", "quick at 1", "slow at 2", "failed at 3"));
}

}  // namespace
}  // namespace native

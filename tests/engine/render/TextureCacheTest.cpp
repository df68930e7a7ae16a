/*
 * Checks how pictures are measured, decoded at a fitting density, handed to a renderer, reported
 * when bad and released. Asking the cache for a picture does not decode it; the pixels come later,
 * from takePatches or from a decoding thread. The earlier tests use the director's cache and draw
 * on a stage, while those with an Uploader build a second cache and play the frame loop by hand:
 * update, makeResident and endFrame, in an order that decides who gets the frame's share of
 * pixels. Weak pointers tell when a texture is gone without keeping it alive.
 */
#include <thread>

#include "engine/files/FileError.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/support/JpegFiles.h"
#include "tests/support/Pixels.h"

namespace engine {
namespace {

using namespace std::string_view_literals;
using valtoria::disguisedHugeJpeg;
using valtoria::greyJpeg;

struct Textures : testing::Test, Stage {
    // Bound to the cache that the stage's sprites load through, so a picture asked for here is the
    // same texture that a sprite draws.
    TextureCache& cache = director.textures();
};

// The 8 bytes of the signature and the 25 of the header chunk: 4 of length, 4 of type, 13 of data
// and 4 of checksum.
constexpr std::size_t kAfterPngHeader = 33;

/// A PNG chunk from its type and data, with their length and checksum.
std::string pngChunk(std::string_view typeAndData) {
    // The CRC-32 that PNG prescribes, taken over type and data but not the length. The argument
    // has to begin with a four-letter type, since the length below is found by subtracting 4.
    std::uint32_t crc = 0xffffffff;
    for (const char byte : typeAndData) {
        crc ^= static_cast<std::uint8_t>(byte);
        // 0 - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    crc = ~crc;
    std::string chunk;
    for (const auto number : {static_cast<std::uint32_t>(typeAndData.size() - 4), crc}) {
        for (const int shift : {24, 16, 8, 0}) chunk += static_cast<char>(number >> shift);
        // True after the length alone, which gives the order length, type and data, checksum. Once
        // the checksum is in, the chunk has at least 12 bytes.
        if (chunk.size() == 4) chunk += typeAndData;
    }
    return chunk;
}

/// A picture finer than the design space, twice by default, its columns alternately red and black.
void writeFinePicture(Stage& stage, const std::string& name, PixelSize size, double density = 2) {
    Image image = Image::blank(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) image.at(x, y) = x % 2 == 0 ? kRed : kBlack;
    }
    writePng(image, stage.folder / name);
    std::string file = *stage.director.files().read(name);
    // Pixels a metre, at 72 an inch for a density of 1, in a chunk after the header.
    const auto perMetre = static_cast<std::uint32_t>(std::lround(density * 72 / 0.0254));
    // A density of 2 is written as 5669 a metre, which works out at 1.9999 when read back, so the
    // reader has to round for a test to see exactly 2.
    std::string physical = "pHYs";
    for (int axis = 0; axis < 2; ++axis) {
        for (const int shift : {24, 16, 8, 0}) physical += static_cast<char>(perMetre >> shift);
    }
    // The last byte names the metre as the unit. PNG wants this chunk before the image data, and
    // the place right after the header is sure to be.
    file.insert(kAfterPngHeader, pngChunk(physical + '\x01'));
    stage.write(name, file);
}

TEST_F(Textures, TheHeaderGivesTheSizeInPoints) {
    writeFinePicture(*this, "dense.png", {100, 40});
    write("dense.jpg", greyJpeg(100, 40));
    EXPECT_EQ(cache.picture("dense.png").size, (Size{50, 20}));
    EXPECT_EQ(cache.picture("dense.jpg").size, (Size{50, 20}));
    const Image grey = decodeImage(folder / "dense.jpg");
    EXPECT_EQ(grey.size, (PixelSize{100, 40}));
    EXPECT_EQ(grey.at(99, 39), (Color{128, 128, 128}));
    const Image smaller = decodeImage(folder / "dense.jpg", Shrinking{.from = {100, 40}, .to = {50, 20}});
    EXPECT_EQ(smaller.size, (PixelSize{50, 20}));
    EXPECT_EQ(smaller.at(49, 19), (Color{128, 128, 128}));
    EXPECT_THAT(
        [&] {
            // The file is 40 high, so a shrinking planned from 41 is like one planned before the
            // file was replaced. It is refused rather than scaled from the wrong size.
            decodeImage(folder / "dense.jpg", Shrinking{.from = {100, 41}, .to = {50, 20}});
        },
        testing::ThrowsMessage<FileError>(testing::HasSubstr("changed")));
    // The failure above went to the caller of decodeImage as an exception; the director hears
    // nothing of it.
    EXPECT_THAT(director.missing(), testing::IsEmpty());
}

TEST_F(Textures, APictureIsMeasuredAsItsDecoderReadsItWhateverItsNameSays) {
    write("huge.png", disguisedHugeJpeg());
    const std::string path = folder / "huge.png";
    // Measuring and decoding both have to refuse it, since either can be called without the other.
    EXPECT_THAT([&] { readImageHeader(path); }, testing::ThrowsMessage<FileError>(testing::HasSubstr("too large")));
    EXPECT_THAT([&] { decodeImage(path); }, testing::ThrowsMessage<FileError>(testing::HasSubstr("too large")));
}

TEST_F(Textures, APictureTwiceAsFineAsTheOutputIsKeptAtHalfSizeUntilTheOutputGrows) {
    writeFinePicture(*this, "fine.png", {4, 2});
    const auto texture = cache.picture("fine.png").texture;
    ASSERT_EQ(texture->density(), 2);

    const std::vector halved = texture->takePatches(1);
    ASSERT_EQ(halved.size(), 1);
    EXPECT_EQ(halved[0].image.size, (PixelSize{2, 1}));
    // A red and a black column average to 127.5, which rounds to 128.
    EXPECT_EQ(halved[0].image.at(1, 0), (Color{128, 0, 0, 255}));
    EXPECT_EQ(texture->storedSize(), (PixelSize{2, 1}));
    EXPECT_EQ(texture->pixelSize(), (PixelSize{4, 2}));
    // The size in points comes from the file's own 4 by 2 at density 2, not from what is stored,
    // so nothing on screen changes its size when a picture is kept smaller.
    EXPECT_EQ(cache.picture("fine.png").size, (Size{2, 1}));
    EXPECT_FALSE(texture->isCoarserThan(1));

    ASSERT_TRUE(texture->isCoarserThan(1.5));
    // Asks for a fresh decoding, which the next takePatches carries out at the density it is
    // given.
    texture->decodeAgain();
    const std::vector finer = texture->takePatches(1.5);
    ASSERT_EQ(finer.size(), 1);
    // 1.5 out of 2 is three quarters: the width of 4 becomes 3, and the height of 1.5 is rounded
    // up to 2.
    EXPECT_EQ(finer[0].image.size, (PixelSize{3, 2}));
    EXPECT_FALSE(texture->isCoarserThan(1.5));

    ASSERT_TRUE(texture->isCoarserThan(kFileDensity));
    texture->decodeAgain();
    EXPECT_EQ(texture->takePatches(kFileDensity)[0].image.size, (PixelSize{4, 2}));
    EXPECT_FALSE(texture->isCoarserThan(kFileDensity));
}

TEST_F(Textures, PicturesAreKeptAtTheLeastQuarterStepOfDensityThatShowsAllTheOutputCan) {
    writeFinePicture(*this, "odd.png", {3, 2});
    writeFinePicture(*this, "even.png", {4, 2});
    writeFinePicture(*this, "show.png", {6, 4}, 1.5);
    writePicture("plain.png", {4, 2});
    // The needed density goes up to the next quarter, and the sides are then rounded up to whole
    // pixels. For even.png, 1.2 becomes 1.25, so 4 by 2 at density 2 gives 2.5 by 1.25, stored as
    // 3 by 2; 1.8 becomes 2, the full size. At 0.1 a side still keeps one pixel. Nothing is stored
    // finer than its file, even for kFileDensity.
    const struct {
        const char* name;
        float neededDensity;
        PixelSize stored;
    } cases[] = {
        {"odd.png", 1, {2, 1}},      {"even.png", 1.2F, {3, 2}},
        {"even.png", 1.8F, {4, 2}},  {"even.png", kFileDensity, {4, 2}},
        {"show.png", 1, {4, 3}},     {"show.png", 1.5F, {6, 4}},
        {"plain.png", 1, {4, 2}},    {"plain.png", 0.5F, {2, 1}},
        {"plain.png", 0.1F, {1, 1}},
    };
    for (const auto& [name, neededDensity, stored] : cases) {
        // Drops the texture of the case before, which nobody holds any more. Otherwise even.png
        // would come back with the pixels stored for its previous density.
        cache.releaseUnused();
        const auto texture = cache.picture(name).texture;
        texture->takePatches(neededDensity);
        EXPECT_EQ(texture->storedSize(), stored) << name << " for " << neededDensity;
        EXPECT_FALSE(texture->isCoarserThan(neededDensity)) << name << " for " << neededDensity;
    }
}

/// A sheet of these frames, each at x and as wide as given, and two pixels high.
std::string sheetOf(std::initializer_list<std::pair<int, int>> frames) {
    std::string list = "<key>frames</key><dict>";
    for (const auto& [x, width] : frames) {
        // The x doubles as the frame's key, so two frames in a sheet need different places.
        list += fmt::format(
            "<key>{}</key><dict><key>x</key><integer>{}</integer><key>y</key><integer>0</integer>"
            "<key>width</key><integer>{}</integer><key>height</key><integer>2</integer></dict>",
            x, x, width);
    }
    return plist(list + "</dict>");
}

TEST_F(Textures, APageIsShrunkFrameByFrameUnlessFramesWouldTouchAndAFailedDecodingIsNotTriedAgain) {
    writeFinePicture(*this, "page.png", {4, 2});
    write("page.plist", sheetOf({{1, 2}}));
    const auto page = cache.picture("page.png").texture;
    page->decodingTask(1)();  // As a background load that began before the sheet was read.
    cache.addSheet("page.plist");
    // The decoding above treated the page as one picture. What it made must not be handed over now
    // that the frames are known.
    const std::vector shrunk = page->takePatches(1);
    ASSERT_EQ(page->storedSize(), (PixelSize{2, 1}));
    // Of the frame's own black and red alone, where the whole page would give two dark reds.
    EXPECT_EQ(shrunk[0].image.at(0, 0), (Color{0, 0, 0, 255}));
    // Stored column 0 covers file columns 0 and 1, and column 1 covers 2 and 3. The frame spans 1
    // and 2, so it adds just a black one to the first and a red one to the second.
    EXPECT_EQ(shrunk[0].image.at(1, 0), (Color{255, 0, 0, 255}));

    writeFinePicture(*this, "near.png", {4, 2});
    write("near.plist", sheetOf({{0, 1}, {1, 2}}));
    cache.addSheet("near.plist");
    const auto touching = cache.picture("near.png").texture;
    touching->takePatches(1);
    // At half size, file columns 0 and 1 would share a stored pixel although they belong to
    // different frames, so the page stays as it is.
    EXPECT_EQ(touching->storedSize(), (PixelSize{4, 2}));

    writeFinePicture(*this, "gone.png", {4, 2});
    const auto gone = cache.picture("gone.png").texture;
    gone->takePatches(1);
    std::filesystem::remove(folder / "gone.png");
    ASSERT_TRUE(gone->isCoarserThan(2));
    gone->decodeAgain();
    EXPECT_TRUE(gone->takePatches(2).empty());
    // After a failure this has no effect, so a lost file is not read again on each frame that
    // wants it finer, and it is reported once.
    gone->decodeAgain();
    EXPECT_FALSE(gone->awaitsDecoding());
    EXPECT_THAT(director.missing(), testing::ElementsAre("gone.png"));
}

TEST_F(Textures, BadPicturesAndSheetsAreReportedAndShowNothing) {
    writePicture("whole.png", {64, 64});
    const std::string whole = *director.files().read("whole.png");
    // Keeps the chunk's type and four bytes of its data: the header still reads well, and the
    // fault shows up only in decoding.
    write("cut.png", whole.substr(0, whole.find("IDAT") + 8));
    // Gives the header a width of 65536 and keeps its other 9 bytes. The explicit length of 8 is
    // needed because the literal holds zero bytes, and the new checksum leaves the size as the
    // thing to refuse.
    write("huge.png", whole.substr(0, 8) + pngChunk(std::string{"IHDR\0\x01\0\0", 8} + whole.substr(20, 9)) +
                          whole.substr(kAfterPngHeader));
    write("text.png", "no picture");
    // The frame starts at 65 in a picture 64 wide. The sheet is turned down for it, which is why
    // "#a" is missing too.
    write("whole.plist",
          plist("<key>frames</key><dict><key>a</key><dict><key>x</key><integer>65</integer></dict></dict>"));
    cache.addSheet("whole.plist");
    for (const char* name : {"cut.png", "huge.png", "text.png", "absent.png", "#a"}) add<Sprite>(name);

    // Drawing comes before the look at the list, because cut.png is found out only when its pixels
    // are decoded.
    EXPECT_THAT(colorAt({5, 5}), LooksLike(kBlack));
    EXPECT_THAT(director.missing(),
                testing::UnorderedElementsAre("whole.plist", "cut.png", "huge.png", "text.png", "absent.png", "#a"));
    EXPECT_THAT(log.entries, testing::Contains(testing::HasSubstr("too large")));
}

TEST_F(Textures, ADownloadedPictureOfNoUseIsRemovedSoThatItIsFetchedAgain) {
    std::filesystem::create_directory(folder / "cache");
    director.files().addSearchPath((folder / "cache").string(), true);
    director.files().setDownloadFolder((folder / "cache").string());
    writePicture("whole.png", {64, 64});
    const std::string whole = *director.files().read("whole.png");
    // The end chunk takes 12 of these 30 bytes, so the picture loses the tail of what comes before
    // it as well.
    const std::string cut = whole.substr(0, whole.size() - 30);
    // The same bad bytes lie in both places, so that the test can tell removal by place from
    // removal by content.
    for (const char* name : {"cut.png", "cache/cut.png"}) write(name, cut);
    write("cache/huge.png", disguisedHugeJpeg());
    write("huge.png", "installed");

    for (const char* name : {"cut.png", "huge.png"}) add<Sprite>(name);
    colorAt({5, 5});  // Decodes what is drawn.
    EXPECT_FALSE(std::filesystem::exists(folder / "cache/cut.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "cache/huge.png"));
    EXPECT_EQ(*director.files().read("cut.png"), cut) << "an installed file stays";
    EXPECT_EQ(*director.files().read("huge.png"), "installed");
}

TEST_F(Textures, OnlyUnusedOnesAreReleasedAndAReplacedFileIsLoadedAnew) {
    writePicture("shown.png", {8, 8}, kRed);
    writePicture("unused.png", {8, 8});
    const auto sprite = add<Sprite>("shown.png");
    // A weak pointer, so that the sprite and the cache are the only holders that count.
    const std::weak_ptr shown = cache.picture("shown.png").texture;
    const std::weak_ptr unused = cache.picture("unused.png").texture;
    director.files().refresh();
    cache.releaseUnused();
    EXPECT_TRUE(unused.expired());
    // Had the texture been released, lock() would give null while the cache loaded a new one, and
    // the two would differ.
    EXPECT_EQ(cache.picture("shown.png").texture, shown.lock());
    EXPECT_THAT(colorAt({1, 1}), LooksLike(kRed));

    writePicture("shown.png", {80, 80}, kGreen);
    // Setting the same name again is enough to pick up the new file. The point at 30, 30 lies
    // beyond the old 8 by 8 picture, so green there can come only from the new one.
    sprite->setPicture("shown.png");
    EXPECT_THAT(colorAt({30, 30}), LooksLike(kGreen));
    EXPECT_TRUE(shown.expired());
}

TEST_F(Textures, UndrawnLoadsEndOnTheNextFrameWithoutDecoding) {
    writePicture("a.png", {8, 8});
    std::string heard;
    cache.loadAsync("a.png", scene(), [&] { heard += "a"; });
    // The Tracked is a temporary that is gone by the end of this statement, so its callback is
    // dropped and "-" is never heard.
    cache.loadAsync("a.png", Tracked{}, [&] { heard += "-"; });
    // A load of an absent file ends as well. The load begun in its callback has to wait for the
    // next step, which is why "b" comes one step after "a".
    cache.loadAsync("absent.png", scene(), [&] { cache.loadAsync("a.png", scene(), [&] { heard += "b"; }); });
    EXPECT_EQ(heard, "");
    step();
    EXPECT_EQ(heard, "a");
    step();
    EXPECT_EQ(heard, "ab");
    EXPECT_TRUE(cache.picture("a.png").texture->awaitsDecoding());
}

/// Takes what it is handed as a window would, a large picture in bands.
struct Uploader final : Renderer {
    struct Banded final : Texture::Uploaded {
        // Set to the picture's whole count on its first band and lowered by each band after that;
        // at 0 the texture counts as resident.
        int pixelsLeft = 0;
        bool isWhole() const override { return pixelsLeft == 0; }
    };

    PixelSize outputSize() const override { return {}; }
    bool preloads() const override { return true; }
    void upload(Texture& texture, int mostPixels) override {
        // Null while nothing has been uploaded yet, which the next line takes as the start of a
        // new picture.
        auto* banded = dynamic_cast<Banded*>(texture.uploaded.get());
        if (!banded || banded->isWhole()) {
            // Nothing to take, as after a failed decoding, leaves the texture without an upload
            // and the counters as they were.
            if (texture.takePatches().empty()) return;
            ++uploads;
            auto uploaded = std::make_unique<Banded>();
            // Counts the stored pixels, which may be fewer than the file's.
            uploaded->pixelsLeft = texture.storedSize().width * texture.storedSize().height;
            banded = uploaded.get();
            texture.uploaded = std::move(uploaded);
        }
        handed.push_back(std::min(banded->pixelsLeft, mostPixels));
        banded->pixelsLeft -= handed.back();
    }
    void render(const DrawList&) override {}

    // Rises once for a picture, on its first band, while handed gets an entry for each band.
    std::size_t uploads = 0;
    std::vector<int> handed;
};

TEST_F(Textures, ForAWindowLoadsAreDecodedAndUploadedBeforeTheyEnd) {
    Uploader uploader;
    TextureCache preloading{director.files(), uploader};
    // The number of uploads made by the time each load ended.
    std::vector<std::size_t> uploadsAtEnd;
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
        writePicture(name, {256, 256});
        preloading.loadAsync(name, scene(), [&] { uploadsAtEnd.push_back(uploader.uploads); });
    }
    // Decoding runs on other threads, so the number of frames this takes is not fixed. The test
    // looks at the order and not at the time.
    while (uploadsAtEnd.size() < 4) {
        preloading.update();
        preloading.endFrame();
        std::this_thread::yield();
    }
    // Each load ends right after its own upload and before the next one's, in the order asked for,
    // though four pictures of 65,536 pixels would fit in one frame's share.
    EXPECT_THAT(uploadsAtEnd, testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(Textures, WhatNodesHandOverInAFrameBeforeTheLoadsEndCountsAgainstTheSameShare) {
    Uploader uploader;
    TextureCache preloading{director.files(), uploader};
    // Six tenths of a frame's share each.
    for (const char* name : {"kept.png", "loaded.png"}) writePicture(name, {1000, 600});
    const std::vector kept{preloading.picture("kept.png").texture};
    bool isLoaded = false;
    preloading.loadAsync("loaded.png", scene(), [&] { isLoaded = true; });
    // Nothing is decoded yet, so this call can only ask for it.
    EXPECT_FALSE(preloading.makeResident(kept));
    const auto loaded = preloading.picture("loaded.png").texture;
    while (kept.front()->awaitsDecoding() || loaded->awaitsDecoding()) std::this_thread::yield();
    // Closes the frame that asked, so that the loop below starts with an unspent share.
    preloading.endFrame();

    // As in a frame: the nodes' updates, then the loads.
    std::vector<std::vector<int>> handedEachFrame;
    for (int frame = 0; frame < 2; ++frame) {
        preloading.makeResident(kept);
        preloading.update();
        handedEachFrame.push_back(std::exchange(uploader.handed, {}));
        preloading.endFrame();
    }
    // Together they would come to 1,200,000 pixels against a share of 1,000,000, so the load waits
    // for the second frame.
    EXPECT_THAT(handedEachFrame, testing::ElementsAre(testing::ElementsAre(600'000), testing::ElementsAre(600'000)));
    EXPECT_TRUE(isLoaded && kept.front()->isResident());
}

TEST_F(Textures, PicturesAreMadeResidentAFramesShareAtATimeAndOneThatCannotDecodeHoldsNothingUp) {
    Uploader uploader;
    TextureCache preloading{director.files(), uploader};
    writePicture("whole.png", {64, 64});
    const std::string whole = *director.files().read("whole.png");
    write("cut.png", whole.substr(0, whole.find("IDAT") + 8));
    std::vector<std::shared_ptr<Texture>> textures{preloading.picture("cut.png").texture};
    // Half a frame's share each.
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) {
        writePicture(name, {1000, 500});
        textures.push_back(preloading.picture(name).texture);
    }
    ASSERT_THAT(textures, testing::Each(testing::NotNull()));

    EXPECT_FALSE(preloading.makeResident(textures));
    EXPECT_EQ(uploader.uploads, 0);
    // A failed decoding also ends the wait, or cut.png at the head of the list would keep this
    // loop going for ever.
    while (std::ranges::any_of(textures, [](const auto& texture) { return texture->awaitsDecoding(); })) {
        std::this_thread::yield();
    }
    std::vector<std::size_t> uploadsEachFrame;
    bool isWhole = false;
    for (int frame = 0; frame < 5 && !isWhole; ++frame) {
        preloading.update();
        const std::size_t before = uploader.uploads;
        isWhole = preloading.makeResident(textures);
        uploadsEachFrame.push_back(uploader.uploads - before);
        // An empty list is resident even when the frame's share is spent.
        EXPECT_TRUE(preloading.makeResident({})) << "nothing asked for is resident";
        preloading.endFrame();
    }
    // The broken picture does not count as outstanding. If it did, a scene waiting for its
    // pictures would never start.
    EXPECT_TRUE(isWhole);
    EXPECT_THAT(uploadsEachFrame, testing::ElementsAre(2, 2, 1));
    EXPECT_THAT(director.missing(), testing::ElementsAre("cut.png"));
}

TEST_F(Textures, APictureLargerThanAFramesShareGoesInBandsAndIsResidentOnlyWhole) {
    Uploader uploader;
    TextureCache preloading{director.files(), uploader};
    writePicture("large.png", {1000, 2500});
    writePicture("small.png", {1000, 400});
    const std::vector textures{preloading.picture("large.png").texture, preloading.picture("small.png").texture};
    std::string loaded;
    // The large picture is wanted twice, by this load and by makeResident below, yet its pixels
    // must be handed over once.
    preloading.loadAsync("large.png", scene(), [&] { loaded += "large"; });
    EXPECT_FALSE(preloading.makeResident(textures));
    while (std::ranges::any_of(textures, [](const auto& texture) { return texture->awaitsDecoding(); })) {
        std::this_thread::yield();
    }
    std::vector<std::vector<int>> handedEachFrame;
    std::vector<bool> residentEachFrame;
    for (int frame = 0; frame < 4; ++frame) {
        preloading.update();
        residentEachFrame.push_back(preloading.makeResident(textures));
        handedEachFrame.push_back(std::exchange(uploader.handed, {}));
        // Both change in the third frame, when the last 500,000 of the 2,500,000 pixels go over.
        EXPECT_EQ(loaded.empty(), !textures.front()->isResident()) << "a load ends once the picture is whole";
        preloading.endFrame();
    }
    // A band counts as a whole share however little is left of the picture.
    EXPECT_THAT(handedEachFrame, testing::ElementsAre(testing::ElementsAre(1'000'000), testing::ElementsAre(1'000'000),
                                                      testing::ElementsAre(500'000), testing::ElementsAre(400'000)));
    EXPECT_THAT(residentEachFrame, testing::ElementsAre(false, false, false, true));
    EXPECT_EQ(loaded, "large");
}

TEST_F(Textures, DecodersRunAFewFramesSharesAheadOfTheRendererWithTheLatestFramesAsksFirst) {
    Uploader uploader;
    TextureCache preloading{director.files(), uploader};
    // A frame's share each.
    const auto picturesNamed = [&](std::string_view prefix, int count) {
        std::vector<std::shared_ptr<Texture>> textures;
        for (int i = 0; i < count; ++i) {
            const std::string name = fmt::format("{}{}.png", prefix, i);
            writePicture(name, {1000, 1000});
            textures.push_back(preloading.picture(name).texture);
        }
        return textures;
    };
    const auto early = picturesNamed("early", 6), late = picturesNamed("late", 3);
    const auto undecoded = [](const auto& textures) {
        return std::ranges::count_if(textures, [](const auto& texture) { return texture->awaitsDecoding(); });
    };
    // Waits for decodings under way and not for awaitsDecoding to turn false, since pictures held
    // back beyond the limit would keep it true for good.
    const auto settle = [&] {
        for (const auto& texture : early) {
            while (preloading.isDecoding(*texture)) std::this_thread::yield();
        }
        for (const auto& texture : late) {
            while (preloading.isDecoding(*texture)) std::this_thread::yield();
        }
    };

    // Asked for on one frame only.
    EXPECT_FALSE(preloading.makeResident(early));
    settle();
    EXPECT_EQ(undecoded(early), 3) << "three frames' shares are in hand";
    preloading.endFrame();
    settle();
    EXPECT_EQ(undecoded(early), 3) << "what is decoded waits for the renderer while it is asked for";

    // Those who ask on each frame go before those who asked once, and the renderer takes a picture a frame.
    int frames = 0;
    // A call that returns false is a frame in which some late picture is still not resident; the
    // bound of 10 ends the test if that never changes.
    for (; frames < 10 && !preloading.makeResident(late); ++frames) {
        preloading.endFrame();
        settle();
        if (frames == 0) {
            EXPECT_EQ(undecoded(late), 0);
            EXPECT_EQ(undecoded(early), 3);
        }
    }
    // The first call finds nothing decoded. The next three hand over one picture each, and the
    // last of them returns true, so three calls returned false.
    EXPECT_EQ(frames, 3);

    // Nor are those who asked once forgotten.
    for (frames = 0; frames < 5 && undecoded(early) > 0; ++frames) {
        // Nobody calls makeResident here; ending frames is enough to bring on what is left.
        preloading.endFrame();
        settle();
    }
    EXPECT_EQ(undecoded(early), 0);
}

TEST_F(Textures, WhatALeftSceneHeldIsReleasedBeforeTheNextSceneDecodes) {
    Uploader uploader;
    TextureCache preloading{director.files(), uploader};
    writePicture("old.png", {8, 8});
    writePicture("new.png", {8, 8});
    // The scene that is left still holds its picture when it exits; its nodes go at the end of the frame.
    auto leftScenesPicture = preloading.picture("old.png").texture;
    const std::weak_ptr old = leftScenesPicture;
    // The picture is still held at this point, so the release cannot take effect at once and has
    // to be remembered until the frame ends.
    preloading.releaseUnused();
    preloading.loadAsync("new.png", scene());
    const std::weak_ptr next = preloading.picture("new.png").texture;
    leftScenesPicture.reset();
    // The cache holds on to the texture although its last user has let go, because it looks again
    // only in endFrame.
    EXPECT_FALSE(old.expired());
    // Gives a decoding thread time to begin too early. A cache that waits as it should passes
    // however long this lasts.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(next.lock()->awaitsDecoding());

    preloading.update();
    EXPECT_TRUE(next.lock()->awaitsDecoding()) << "the left scene's nodes are not gone before the frame ends";
    preloading.endFrame();
    // The old pixels go first and the new ones are decoded after that, so the two scenes' pictures
    // need not be in memory together.
    EXPECT_TRUE(old.expired());
    while (next.lock()->awaitsDecoding()) std::this_thread::yield();
}

/// Lets its pictures go when it is left, as the game's scenes do.
struct ReleasingScene final : SceneNode {
    // Called while the scene's nodes still hold their pictures, so it relies on the cache looking
    // again at the end of the frame.
    void onExit() override { director().textures().releaseUnused(); }
};

TEST_F(Textures, AScenesPicturesAreGoneAtTheEndOfTheFrameThatLeavesIt) {
    writePicture("old.png", {8, 8});
    const auto left = create<ReleasingScene>();
    left->add(create<Sprite>("old.png"));
    director.replaceScene(*left);
    step();
    const std::weak_ptr old = cache.picture("old.png").texture;
    // Makes sure that there is something to release, as the last check would otherwise pass for
    // nothing.
    ASSERT_FALSE(old.expired());

    // The switch, the scene's exit and the frame's loads all come in one update.
    director.replaceScene(*create<SceneNode>());
    // A single step has to do, so a release put off to a later frame would fail here.
    step();
    EXPECT_TRUE(old.expired());
}

TEST_F(Textures, ANodesOwnPicturesGoWithItWhileSharedOnesAndThoseLoadedAheadStay) {
    for (const char* name : {"own.png", "shared.png", "ahead.png"}) writePicture(name, {8, 8});
    const auto leaving = add();
    leaving->add(create<Sprite>("own.png"));
    leaving->add(create<Sprite>("shared.png"));
    add<Sprite>("shared.png");
    // No node uses this picture. It is kept because a scene still on show asked for it ahead.
    cache.loadAsync("ahead.png", scene());
    step();
    const std::weak_ptr own = cache.picture("own.png").texture;
    const std::weak_ptr shared = cache.picture("shared.png").texture;
    const std::weak_ptr ahead = cache.picture("ahead.png").texture;

    // Asked before the node is removed, while its sprites can still be looked through for the
    // pictures they use.
    cache.releaseWhenGone(*leaving);
    leaving->removeFromParent();
    step();
    EXPECT_TRUE(own.expired());
    // A released picture would be loaded anew here and compared with a null lock(), so equality
    // shows that it stayed.
    EXPECT_EQ(cache.picture("shared.png").texture, shared.lock());
    EXPECT_EQ(cache.picture("ahead.png").texture, ahead.lock());
}

TEST_F(Textures, WhatNodesWouldDrawWithIsFoundWhetherTheyAreShownOrNot) {
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) writePicture(name, {8, 8});
    const auto shown = scene().add(create<Sprite>("a.png"), {100, 100});
    shown->add(create<Sprite>("b.png"), {4, 4});
    const auto hidden = scene().add(create<Sprite>("c.png"), {200, 100});
    hidden->setVisible(false);
    hidden->add(create<Sprite>("d.png"), {4, 4})->setVisible(false);
    const auto again = scene().add(create<Sprite>("a.png"), {300, 100});

    // The list holds a hidden node and two that use the same picture.
    std::vector<Node*> nodes{shown.get(), hidden.get(), again.get()};
    const auto texturesOf = [&](std::initializer_list<const char*> names) {
        std::vector<std::shared_ptr<Texture>> textures;
        for (const char* name : names) textures.push_back(cache.picture(name).texture);
        return textures;
    };
    // A node named in the list counts even when hidden, which brings in c.png, but a hidden child
    // such as that with d.png does not. The picture used twice comes once, at its first place.
    EXPECT_EQ(texturesToDraw(drawingOf(nodes)), texturesOf({"a.png", "b.png", "c.png"}));
    // Collecting what a hidden node would draw must leave it hidden.
    EXPECT_FALSE(hidden->isVisible());
}

}  // namespace
}  // namespace engine

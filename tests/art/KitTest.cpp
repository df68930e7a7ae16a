/*
 * Paints small pictures, layouts, sheets, skeletons and fonts with the kit, writes them to a
 * stage's folder and checks what the engine shows of them. A KitTest first describes its files
 * through `folder`, then calls install, and only then loads them by names that start with "kit/".
 * The remaining tests need no stage: they check text, music, symbol frames and a whole recipe
 * straight from the painting code.
 */
#include "art/kit/machine/Machine.h"
#include "art/painter/Recipe.h"
#include "engine/effects/Skeleton.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Stage.h"

namespace art {
namespace {

constexpr Color kPureRed{0xff0000};
constexpr Color kPureGreen{0x00ff00};

Picture block(Color color) {
    return Picture(Size{20, 20}).fill(color);
}

// The alpha is the top byte of a pixel. Rows are stored from the top while y counts from the
// bottom, so the row is flipped: at density 1, y = 5 in a picture of 20 rows is row 14. The point
// must lie inside the picture, as nothing checks the index.
int alphaAt(const Picture& picture, Point point) {
    const int row = picture.rows() - 1 - static_cast<int>(point.y * picture.density());
    return picture.pixels()[row * picture.columns() + static_cast<int>(point.x * picture.density())] >> 24;
}

/// What the kit writes, read back by the engine.
class KitTest : public testing::Test {
protected:
    // Checked on the way out, so that a complaint the engine logs fails a test whose own
    // expectations hold.
    ~KitTest() override { EXPECT_THAT(stage.log.entries, testing::IsEmpty()); }

    // Everything has to be painted before this call, since the studio is finished here. The
    // refresh comes after the writing, so that names looked up earlier are looked up afresh.
    void install() {
        for (const auto& [path, bytes] : studio.finish()) writeFile(stage.folder / path, bytes);
        stage.director.files().addSearchPath(stage.folder / "res");
        stage.director.files().refresh();
    }
    bool isRed(float x, float y) { return stage.colorAt({x, y}).r > 200; }
    bool isGreen(float x, float y) { return stage.colorAt({x, y}).g > 200; }

    engine::Stage stage;
    Studio studio{VALTORIA_SOURCE_DIR};
    Folder folder = studio.res("kit");
};

TEST_F(KitTest, ALayoutStandsUprightAndHoldsEachPoseUntilTheNextMotion) {
    Picture flag(Size{40, 40});
    // The box covers y from 20 to 40, the upper half. Centred on (100, 100), the flag then shows
    // red at y = 110 and green at y = 90; a picture turned upside down would swap the two.
    flag.fill(kPureGreen).fill(shape::box({0, 20, 40, 20}), kPureRed);
    const Node root = folder.layout("sub/flag.csb");
    // Frame 45 lies between the two motions, where the flag must rest where the first one left it.
    // At frame 60 the second begins with the flag away from its place, so the red is gone from
    // there.
    root.sprite("flag", flag, {100, 100})
        .play(motion::slideIn({200, 0}), 0, 20)
        .play(motion::slideIn({0, 200}), 60, 80);
    root.sprite("", block(kPureRed), {400, 300}).showDuring(30, 50);
    root.particles("", particles::embers({10, 10}), {700, 50});
    install();

    const auto layout = stage.add<engine::Layout>("kit/sub/flag.csb");
    EXPECT_FLOAT_EQ(layout->child("flag")->size().width, 40);
    layout->showFrame(45);
    EXPECT_TRUE(isRed(100, 110));
    EXPECT_TRUE(isGreen(100, 90));
    EXPECT_TRUE(isRed(400, 300));
    layout->showFrame(60);
    EXPECT_FALSE(isRed(100, 110));
    EXPECT_FALSE(isRed(400, 300));
}

TEST_F(KitTest, SheetsAndSkeletonsPlay) {
    // Numbering starts at 1, so f02.png is the green block.
    folder.sheet("sheet", numbered("f%02d.png", {block(kPureRed), block(kPureGreen)}));
    const Node bones = folder.skeleton("bones").animation("walk", 0, 30);
    // The block starts at x = 300 and moves by 100, so after the second that the stage runs it is
    // looked for at x = 400.
    bones.sprite("", block(kPureRed), {300, 100}).play(motion::moveBy({100, 0}), 0, 30);
    install();

    stage.director.textures().addSheet("kit/sheet.plist");
    stage.add<engine::Sprite>("#f02.png")->setPosition({50, 50});
    stage.add<engine::Skeleton>("kit/bones.json", "kit/bones.atlas")->setAnimation(0, "walk");
    stage.run(1s);
    EXPECT_TRUE(isGreen(50, 50));
    EXPECT_TRUE(isRed(400, 100));
}

TEST_F(KitTest, ABitmapFontIsCentredAndItsDigitsAreEquallyWide) {
    folder.font("font.fnt", style::body(100, kPureRed).in(Face::Heavy));
    install();

    // 1 is narrower than 0 in many faces; equal widths keep a running counter from jittering.
    const auto label = stage.add<engine::Label>("kit/font.fnt", "111");
    const float narrow = label->size().width;
    label->setString("000");
    EXPECT_FLOAT_EQ(label->size().width, narrow);
    label->setString("I");
    label->setPosition({400, 200});
    // The letter must reach 30 to both sides of the label's centre and end before 38. It is thus
    // 60 to 76 high and at most 4 off centre.
    for (float side : {-1, 1}) {
        EXPECT_TRUE(isRed(400, 200 + side * 30));
        EXPECT_FALSE(isRed(400, 200 + side * 38));
    }
}

TEST(Text, FitsItsRoomAndLosesNoWords) {
    const std::string words = "A sentence that is a good deal longer than the room it is given";
    const Picture line = brush::text(words, style::caption(30).fit(200)).trimmed();
    EXPECT_NEAR(line.width(), 200, 2);
    const Picture paragraph = brush::text(words, style::body(30).wrap(150).fit(150, 60)).trimmed();
    // One unit of slack on each side of the room is left for rounding at the edges.
    EXPECT_LE(paragraph.width(), 151);
    EXPECT_LE(paragraph.height(), 61);
    // Nothing limits the width here, so the sentence is one line. Its outline has to end about
    // where its advance does; a word measured but not drawn would leave a gap.
    const TextLine whole = typeset(words, Face::Sans, 20)[0];
    EXPECT_NEAR(whole.shape.bounds().right(), whole.advance, 3);
}

TEST(Text, WhatTheFontsLackIsAnError) {
    EXPECT_THROW(brush::text("龍", style::body(20)), std::runtime_error);
    // An emoji is exactly one glyph that the emoji font has: nothing, a plain letter and two at
    // once are all refused.
    for (const char* glyph : {"", "A", "🐲🐲"}) EXPECT_THROW(brush::emoji(glyph, 20), std::runtime_error) << glyph;
}

TEST(Music, EveryScaleAndTimbreLoopsAtTheCommonLoudness) {
    // Bass has to stay the last timbre for the loop to reach them all. The scale goes round every
    // ten.
    for (int i = 0; i <= static_cast<int>(Timbre::Bass); ++i) {
        const Music music{.scale = static_cast<Scale>(i % 10), .lead = static_cast<Timbre>(i), .tempo = 120};
        const std::vector<float> samples = sound::tune(music, 2).mastered();
        // Four seconds at 120 beats a minute are 8 beats, four for each of the 2 asked for. The
        // assertion also keeps front and back below from reading an empty vector.
        ASSERT_EQ(samples.size(), 4 * Sound::kSampleRate);
        const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
        // The root of the mean square is the loudness; it may lie between 0.07 and 0.17.
        EXPECT_NEAR(std::sqrt(energy / samples.size()), 0.12, 0.05) << i;
        EXPECT_LT(std::ranges::max(samples), 0.9F) << i;
        // The end is followed by the start when the tune loops, and a jump between them would be
        // heard as a click.
        EXPECT_NEAR(samples.front(), samples.back(), 0.1) << i;
    }
}

TEST(Symbols, AShowCoversItsStillAndMoves) {
    const SymbolArt wild({"w", "🐲"}, {cellSize(3)});
    const Frames frames = wild.frames(Cue::Win, 12);
    // A transparent pixel this far from the centre would let the still picture underneath show
    // through.
    for (const Picture& frame : frames) EXPECT_EQ(alphaAt(frame, frame.center() + Point{45, 40}), 255);
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_FALSE(std::ranges::equal(frames[i].pixels(), frames[i - 1].pixels()));
}

TEST(Recipes, AMachineIsTheSameEveryTimeAndItsVersionFileFitsItsZip) {
    const auto recipes = allRecipes();
    const auto paintLong = [&] {
        Studio studio(VALTORIA_SOURCE_DIR);
        // A fresh studio for each run keeps the first from influencing the second. The recipe
        // named Long must exist, as the result of find is used unchecked.
        std::ranges::find(recipes, "Long", &Recipe::name)->paint(studio);
        return studio.finish();
    };
    const Files files = paintLong();
    EXPECT_TRUE(files == paintLong());
    const std::string zip = "www/slots_game_0001/Resources/theme_resource/theme10";
    EXPECT_EQ(files.at(zip + ".md5"), md5(files.at(zip + ".zip")));
}

}  // namespace
}  // namespace art

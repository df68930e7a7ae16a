/*
 * Lays out and draws labels on a test stage, then checks their sizes and the pixels that come out.
 * The bitmap font gives exact widths to compare with, while slab.otf serves where outlines and the
 * atlas matter. Drawn text is judged by the box of one colour, so other text of that colour has to
 * be off the stage.
 */
#include "engine/scene/Label.h"
#include "tests/support/Pixels.h"

namespace engine {
namespace {

struct Labels : testing::Test, Stage {
    Labels() { writeFonts(*this); }
};

TEST_F(Labels, AreMeasuredAndWrapped) {
    const struct {
        std::string_view text;
        float wrapWidth;
        Size size;
    } cases[] = {
        {"", 0, {0, 24}},
        {"AB", 0, {22, 24}},
        {"A\nAA\n", 0, {24, 72}},
        {"AA AA", 54, {54, 24}},
        {"AA  AA A", 45, {42, 48}},
        {"AAAAA", 30, {24, 72}},
        {"AA", 1, {12, 48}},
        {"A\xe2\x82"
         "A\xff",
         0,
         {24, 24}},
    };
    const auto label = add<Label>("blocks.fnt");
    for (const auto& [text, wrapWidth, size] : cases) {
        label->setString(text);
        label->setWrapWidth(wrapWidth);
        EXPECT_EQ(label->size(), size) << text;
    }
}

TEST_F(Labels, AlignSpaceAndFitTheirLines) {
    const auto label = add<Label>("blocks.fnt", "AAA\nA");
    label->setAnchor(anchor::bottomLeft);
    label->setAlign(Align::right);
    EXPECT_THAT(colorAt({30, 12}), LooksLike(kWhite));
    EXPECT_THAT(colorAt({6, 12}), LooksLike(kBlack));

    label->setLineHeight(30);
    EXPECT_EQ(label->size(), (Size{36, 60}));
    label->setScale(2);
    // Scale 2 alone would give 72 by 120, so the fit halves both sides.
    label->setFitWidth(36);
    EXPECT_EQ(label->bounds().size, (Size{36, 60}));
}

TEST_F(Labels, OutlineTextStaysSharpInALargeWindowAndSitsInsideItsOutline) {
    renderer.setOutputSize({2400, 1350});
    scene().add(create<Label>("slab.otf", "l", 30), kDesignCenter)->setOutline(kRed, 3);
    const PixelBox letter = boxOf(*this, kWhite);
    const PixelBox outline = boxOf(*this, kRed);
    for (const int rim : {letter.left - outline.left, letter.top - outline.top, outline.right - letter.right,
                          outline.bottom - letter.bottom}) {
        EXPECT_NEAR(rim, 9, 1);
    }

    int blurred = 0;
    for (int x = letter.left; x < letter.right; ++x) {
        const Color color = renderer.pixels().at(x, (letter.top + letter.bottom) / 2);
        // Red has no green and white has it in full, so values between are the letter's soft
        // edges.
        blurred += color.g > 0 && color.g < 255;
    }
    EXPECT_LE(blurred, 4);
}

TEST_F(Labels, DrawTheSameAfterTheAtlasHasOverflowed) {
    scene().add(create<Label>("slab.otf", "Coins", 40), kDesignCenter);
    const PixelBox before = boxOf(*this, kWhite);
    const auto filler = add<Label>("slab.otf", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 200);
    for (const float width : {2.0F, 4.0F, 6.0F}) {
        filler->setOutline(kRed, width);
        director.draw();
    }
    // The filler's own white letters would widen the box.
    filler->removeFromParent();
    EXPECT_EQ(boxOf(*this, kWhite), before);
}

TEST_F(Labels, SurviveMissingAndCorruptFonts) {
    write("junk.ttf", "no font");
    write("empty.ttf", "");
    write("junk.fnt", "common lineHeight=x");
    write("off.fnt", "common lineHeight=9\npage file=\"blocks.png\"\nchar id=65 x=5 y=0 width=10 height=20");
    for (const char* font : {"junk.ttf", "empty.ttf", "junk.fnt", "off.fnt", "absent.fnt"}) {
        // Even the height is 0, unlike the 24 of an empty text in a good font.
        EXPECT_EQ(add<Label>(font, "A")->size(), Size{});
        EXPECT_THAT(director.missing(), testing::Contains(font));
    }
    EXPECT_TRUE(boxOf(*this, kWhite).isEmpty());
}

}  // namespace
}  // namespace engine

/*
 * Checks the page heights and the inset picture edges that the atlas gives for blank images of
 * chosen sizes.
 */
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

TEST(GlyphAtlas, PagesGrowWithWhatTheyHoldSoThatAFewSizesTakeLittleMemory) {
    GlyphAtlas atlas;
    const Picture first = atlas.add(Image::blank({10, 20}));
    ASSERT_TRUE(first.texture);
    EXPECT_EQ(first.texture->pixelSize(), (PixelSize{1024, 128}));
    // Half a texel is left off at each edge, so 10 by 20 becomes 9 by 19.
    EXPECT_EQ(first.size, (Size{9, 19}));
    EXPECT_FLOAT_EQ(first.uvBottomLeft.y, 19.5F / 128);
    EXPECT_FLOAT_EQ(first.uvTopRight.x, 9.5F / 1024);

    // Six rows of 20 fill the first page; the seventh starts one twice as high.
    Picture last;
    // The first row has 10 pixels taken, so 15 + 5 * 16 = 95 fit and the 96th overflows.
    for (int i = 0; i < 6 * 1024 / 64; ++i) last = atlas.add(Image::blank({64, 20}));
    EXPECT_EQ(last.texture->pixelSize(), (PixelSize{1024, 256}));
    EXPECT_EQ(atlas.pixelsStarted(), 1024 * (128 + 256));

    const Picture tall = atlas.add(Image::blank({300, 600}));
    EXPECT_EQ(tall.texture->pixelSize(), (PixelSize{1024, 1024}));
    EXPECT_FALSE(atlas.add(Image::blank({1025, 10})).texture);
}

}  // namespace
}  // namespace engine

/*
 * Draws small scenes and checks the pixels, and in places the draw list behind them. Most tests
 * place a few nodes, then read single colours with colorAt() or the extent of a colour with
 * boxOf(). Design coordinates count upwards from the bottom left of an 800 by 450 space, while
 * pixel boxes count down from the top, so a design y of 100 is pixel row 350. Where an
 * optimisation must not change the picture, drawn() gives both the list and the image, and
 * differing() compares two images.
 */
#include "engine/layout/Layout.h"
#include "engine/render/Canvas.h"
#include "engine/render/MaskCut.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/ProgressBar.h"
#include "tests/support/Pixels.h"

namespace engine {
namespace {

struct Drawing : testing::Test, Stage {
    /// Draws a frame and keeps what it was made of.
    struct Recorder final : Renderer {
        // Keeps a reference, so the renderer passed in has to outlive the recorder. Uploads and
        // drawing go on to it, which gives real pixels besides the recorded list.
        explicit Recorder(Renderer& window) : window(window) {}
        PixelSize outputSize() const override { return window.outputSize(); }
        bool preloads() const override { return false; }
        void upload(Texture& texture, int mostPixels) override { window.upload(texture, mostPixels); }
        void render(const DrawList& list) override {
            window.render(list);
            // A copy, since the list is lent for the call only and the test reads it after the
            // canvas is gone.
            frame = list;
        }

        Renderer& window;
        DrawList frame;
    };

    // Draws the scene as it stands without letting time pass, so two calls in a row differ only by
    // what the engine learned during the first. The canvas hands its list over in endFrame(),
    // which must come before the pixels are read.
    std::pair<DrawList, Image> drawn() {
        Recorder recorder{renderer};
        Canvas canvas{recorder};
        canvas.beginFrame();
        scene().render(canvas);
        canvas.endFrame();
        return {recorder.frame, renderer.pixels()};
    }

    /// Pixels of the two that differ by more than a step.
    static int differing(const Image& one, const Image& other) {
        int differ = 0;
        // Both images must have the same size, as the second is read at the positions of the
        // first. Alpha is left out, and a difference of one per channel counts as rounding.
        for (std::size_t at = 0; at < one.pixels.size(); ++at) {
            const Color a = one.pixels[at], b = other.pixels[at];
            differ += std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1;
        }
        return differ;
    }

    /// A clip in the middle of the screen, holding a red layer that covers the screen.
    Handle<ClipNode> addRedClip() {
        const auto clip = scene().add(create<ClipNode>(), kDesignCenter);
        // The offset cancels the clip's own place, so the layer's corner falls on the screen's
        // corner and whatever shows is shaped by the mask alone.
        clip->add(create<ColorLayer>(kRed), -kDesignCenter);
        return clip;
    }
};

TEST_F(Drawing, ALayoutWithATimelineAClipParticlesAndBothKindsOfLabel) {
    writeFonts(*this);
    writeSparks(*this);
    writePicture("green.png", {40, 40}, kGreen);
    write("show.csb", R"({"root": {"children": [
        {"type": "clip", "position": [100, 100], "size": [100, 100], "children": [
            {"type": "sprite", "image": "green.png", "tracks": {"position": [[0, [50, 50]], [30, [100, 50]]]}}]},
        {"type": "particles", "file": "sparks.plist", "position": [300, 300]},
        {"type": "label", "font": "blocks.fnt", "text": "AA", "position": [500, 100], "color": [0, 0, 255]},
        {"type": "label", "font": "slab.otf", "text": "H", "fontSize": 100, "position": [650, 300]}]}})");
    add<Layout>("show.csb")->play({0, 30});
    // The sprite's centre is at 100 + 50 = 150 on both axes and it is 40 wide, which gives 130 to
    // 170 across and, counted from the top, 450 - 170 = 280 to 320 down.
    EXPECT_EQ(boxOf(*this, kGreen), (PixelBox{130, 280, 170, 320}));

    // Longer than the 30 frames of the track, so the sprite rests on its last key: centre at 200,
    // reaching from 180 to 220, of which the clip keeps what lies left of 200.
    run(0.6s);
    EXPECT_EQ(boxOf(*this, kGreen), (PixelBox{180, 280, 200, 320})) << "moved, and cut by the clip";
    EXPECT_EQ(boxOf(*this, kBlue), (PixelBox{489, 340, 511, 360}));
    EXPECT_THAT(colorAt({355, 300}), LooksLike(kRed));
    EXPECT_THAT(colorAt({375, 300}), LooksLike(kBlack));
    const PixelBox letter = boxOf(*this, kWhite);
    EXPECT_NEAR((letter.left + letter.right) / 2.0, 650, 2);
    EXPECT_NEAR(letter.bottom - letter.top, 71, 2) << "the height of this font's capitals";
    EXPECT_THAT(director.missing(), testing::IsEmpty());
}

TEST_F(Drawing, TheDesignSpaceIsStretchedPerAxis) {
    // Against 800 by 450 the width is halved and the height doubled. The layer's 200 to 300 across
    // becomes 100 to 150, and its 100 to 150 up becomes 200 to 300 from the bottom, or 600 to 700
    // from the top.
    renderer.setOutputSize({400, 900});
    scene().add(create<ColorLayer>(kRed, Size{100, 50}), {200, 100});
    EXPECT_EQ(boxOf(*this, kRed), (PixelBox{100, 600, 150, 700}));
}

TEST_F(Drawing, AnEnlargedPictureHasNoDarkFringe) {
    writePng({{2, 1}, {kWhite, {0, 0, 0, 0}}}, folder / "edge.png");
    add<ColorLayer>(kWhite);
    scene().add(create<Sprite>("edge.png"), kDesignCenter)->setScale(100);
    // The centre lies halfway between the white texel and the clear black one. Blending colour
    // apart from alpha would give a half grey at half cover, about three quarters of white, where
    // white over white is due.
    EXPECT_THAT(colorAt(kDesignCenter), LooksLike(kWhite));
}

TEST_F(Drawing, OpacityCascadesExceptFromAColorLayer) {
    writePicture("red.png", {20, 20}, kRed);
    add<ColorLayer>(kWhite);
    const auto dialog = add();
    const auto dim = dialog->add(create<ColorLayer>());
    dim->add(create<Sprite>("red.png"), {50, 50});
    EXPECT_THAT(colorAt({50, 50}), LooksLike(kRed));

    dim->runAction(act::fadeTo(0.1s, 200));
    run(0.2s);
    // A black layer at 200 of 255 leaves 55 of the white behind it. The sprite on it keeps its
    // full red, as a layer's own opacity stops at the layer.
    EXPECT_THAT(colorAt({200, 200}), LooksLike(Color{55, 55, 55}));
    EXPECT_THAT(colorAt({50, 50}), LooksLike(kRed));

    // An opacity further up does pass through the layer. The layer falls to 100, leaving 155 of
    // the white, and the red sprite at half mixes with that: 127.5 + 77.5 = 205 for red and about
    // 78 for the rest.
    dialog->setOpacity(127.5);
    EXPECT_THAT(colorAt({200, 200}), LooksLike(Color{155, 155, 155}));
    EXPECT_THAT(colorAt({50, 50}), LooksLike(Color{205, 78, 78}));
}

TEST_F(Drawing, AdditivePicturesAddLightAlsoInsideAMask) {
    writePicture("green.png", {100, 100}, kGreen);
    add<ColorLayer>(kRed);
    const auto clip = scene().add(create<ClipNode>(), kDesignCenter);
    clip->setClipPolygon({{0, 0}, {40, 0}, {0, 40}});
    clip->add(create<Sprite>("green.png"))->setBlend(Blend::add);
    // This point is (10, 10) from the clip's origin and inside the triangle, so green adds to red
    // and gives yellow. The next is (35, 35) away, still on the picture but past the slanted edge,
    // where 35 + 35 exceeds 40.
    EXPECT_THAT(colorAt({410, 235}), LooksLike(Color{255, 255, 0}));
    EXPECT_THAT(colorAt({435, 260}), LooksLike(kRed));
}

TEST_F(Drawing, AStencilPictureFadesOrCutsAtItsThreshold) {
    writePng({{3, 1}, {{255, 255, 255, 100}, {255, 255, 255, 160}, kWhite}}, folder / "steps.png");
    const auto clip = addRedClip();
    // Scaled by 100, the three texels cover 250 to 350, 350 to 450 and 450 to 550 across. The
    // samples below take one point in each, and 100 lies outside the stencil altogether.
    clip->setStencilPicture("steps.png")->setScale(100);
    const auto redAt = [&](int x) { return colorAt({x, 225}).r; };
    // Without a threshold the stencil's alpha fades the content, so alpha 100 leaves 100 of the
    // red over black.
    EXPECT_NEAR(redAt(270), 100, 3);

    // A threshold of 0.5 lies between alpha 100 and 160, so the first texel now hides the content
    // and the second shows it in full. Inverting swaps the two, and what lies outside the stencil
    // then shows.
    clip->setAlphaThreshold(0.5);
    EXPECT_THAT((std::array{redAt(100), redAt(270), redAt(400), redAt(530)}), testing::ElementsAre(0, 0, 255, 255));
    clip->setInverted(true);
    EXPECT_THAT((std::array{redAt(100), redAt(270), redAt(400), redAt(530)}), testing::ElementsAre(255, 255, 0, 0));
}

TEST_F(Drawing, AStencilTurnsByItsActionsAndCutsTouchesToo) {
    writePicture("bar.png", {200, 20});
    const auto clip = addRedClip();
    const auto layer = clip->children().front();
    // The stencil has to run its action although it is a mask and not drawn content. A quarter
    // turn makes the box 20 wide and 200 high about the same centre.
    clip->setStencilPicture("bar.png")->runAction(act::rotateBy(0.1s, 90));
    EXPECT_EQ(boxOf(*this, kRed), (PixelBox{300, 215, 500, 235}));
    EXPECT_TRUE(layer->hits({480, 225}));

    run(0.2s);
    EXPECT_EQ(boxOf(*this, kRed), (PixelBox{390, 125, 410, 325}));
    // The layer itself has not moved. The point was on the lying bar and is beside the upright
    // one, so hits() has to follow the mask.
    EXPECT_FALSE(layer->hits({480, 225}));
}

TEST_F(Drawing, MasksNestAndATurnedRectangleCutsAlongItsEdges) {
    const auto diamond = scene().add(create<ClipNode>(), kDesignCenter);
    diamond->setClipRect({{-50, -50}, {100, 100}});
    diamond->setRotation(45);
    const auto inner = addRedClip();
    // Adding the clip here moves it out of the scene. The opposite turn sets it upright again, so
    // its polygon keeps the plain right half of the screen.
    diamond->add(inner, {0, 0})->setRotation(-45);
    inner->setClipPolygon({{0, -200}, {200, -200}, {200, 200}, {0, 200}});
    // Turned by 45 degrees, the square reaches about 70.7 along the axes. A point 60 to the right
    // is therefore inside, though it would lie outside the unturned square, and (45, 45) is the
    // reverse. The last point is in the diamond but in the half that the inner mask cuts off.
    EXPECT_THAT(colorAt({460, 225}), LooksLike(kRed));
    EXPECT_THAT(colorAt({445, 270}), LooksLike(kBlack));
    EXPECT_THAT(colorAt({390, 225}), LooksLike(kBlack));
}

TEST_F(Drawing, EachMaskOfAFrameCutsItsOwnContentAlsoWhereAStencilHoldsOne) {
    const std::vector<Vec2> triangle{{0, 0}, {100, 0}, {0, 100}};
    const auto clipOf = [&](Color color, Vec2 at) {
        const auto clip = scene().add(create<ClipNode>(), at);
        clip->add(create<ColorLayer>(color), -at);
        return clip;
    };
    clipOf(kRed, {100, 100})->setClipPolygon(triangle);
    clipOf(kGreen, {300, 100})->setClipPolygon(triangle);
    // A square stencil, which a mask of its own cuts to the triangle.
    const auto stencil = create<ClipNode>();
    stencil->setClipPolygon(triangle);
    // The square reaches past the triangle on every side, so the two black samples below come out
    // right only if the stencil's own mask was applied.
    stencil->add(create<ColorLayer>(kWhite, Size{200, 200}), {-50, -50});
    clipOf(kBlue, {500, 100})->setStencil(*stencil);

    for (const auto& [left, color] : {std::pair{100.f, kRed}, {300.f, kGreen}, {500.f, kBlue}}) {
        // Measured from each clip's origin the samples are (10, 10) inside the triangle, (90, 90)
        // past its slanted edge and (-10, 10) left of it. As each layer covers the screen, a mask
        // used for the wrong clip would show the wrong colour or leave black.
        EXPECT_THAT(colorAt({left + 10, 110}), LooksLike(color)) << left;
        EXPECT_THAT(colorAt({left + 90, 190}), LooksLike(kBlack)) << left;
        EXPECT_THAT(colorAt({left - 10, 110}), LooksLike(kBlack)) << left;
    }
}

/// The frame with a clear triangle over the first of its first mask's stencil: it overlaps the stencil, which keeps
/// the mask to its layers, and changes no pixel.
DrawList keptToLayers(DrawList frame) {
    // The frame must hold a mask whose stencil begins with a command of at least one triangle;
    // nothing here checks for that. The iterator stays valid until the insert below, as only
    // vertices and indices are appended before it.
    const auto begin = std::ranges::find(frame.commands, DrawCommand::Kind::beginStencil, &DrawCommand::kind);
    const DrawCommand first = *std::next(begin);
    DrawCommand clear{.box = first.box,
                      .firstVertex = static_cast<int>(frame.vertices.size()),
                      .vertexCount = 3,
                      .firstIndex = static_cast<int>(frame.indices.size()),
                      .indexCount = 3};
    for (int i = 0; i < 3; ++i) {
        Vertex corner = frame.vertices[first.firstVertex + frame.indices[first.firstIndex + i]];
        corner.color = {0, 0, 0, 0};
        frame.vertices.push_back(corner);
        // Indices count from the command's first vertex, so the new triangle is simply 0, 1, 2
        // wherever its corners ended up.
        frame.indices.push_back(i);
    }
    // Two places after the start of the stencil is right behind its first command, so the clear
    // triangle is still part of the stencil and not of the masked content.
    frame.commands.insert(std::next(begin, 2), clear);
    return frame;
}

TEST_F(Drawing, AMaskCutToItsStencilLooksAsItsLayersWouldHaveMadeIt) {
    Image ramp = Image::blank({64, 32});
    // Colour changes along both axes and alpha falls from 255 in the top row to 162 in the last,
    // so a picture that is shifted, stretched or faded wrongly by the cut changes pixels.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            const auto alpha = static_cast<std::uint8_t>(255 - 3 * y);
            const auto part = [&](int value) { return static_cast<std::uint8_t>(value * alpha / 255); };
            ramp.at(x, y) = {part(4 * x), part(8 * y), part(255 - 4 * x), alpha};
        }
    }
    writePng(ramp, folder / "ramp.png");
    director.files().refresh();
    add<ColorLayer>(Color{40, 60, 90});
    // Taken before any clip is added, to prove later that the masked picture shows at all: two
    // equally empty frames would also count as the same.
    const Image background = drawn().second;

    struct Case {
        const char* what;
        std::function<void(ClipNode&, Sprite&)> shape;
    };
    for (const auto& [what, shape] : std::vector<Case>{
             {"a turned bar over a picture, as a patrolling light",
              [](ClipNode&clip, Sprite&) {
                  auto bar = create<DrawNode>();
                  bar->drawPolygon({{0, -12}, {90, -12}, {90, 12}, {0, 12}}, kWhite);
                  bar->setRotation(33);
                  clip.setStencil(*bar);
              }},
             {"a triangle over a picture that adds light",
              [](ClipNode&clip, Sprite&picture) {
                  clip.setClipPolygon({{-50, -20}, {60, -30}, {10, 45}});
                  picture.setBlend(Blend::add);
              }},
             {"a rounded box in half shade over a faded picture",
              [](ClipNode&clip, Sprite&picture) {
                  auto box = create<DrawNode>();
                  box->drawRoundedBox({{-70, -25}, {120, 50}}, 12, Color{255, 255, 255, 128});
                  clip.setStencil(*box);
                  picture.setOpacity(150);
              }},
             {"an outline with a notch",
              [](ClipNode&clip, Sprite&) {
                  clip.setClipPolygon({{-60, -30}, {60, -30}, {60, 30}, {0, 0}, {-60, 30}});
              }},
         }) {
        // The odd fractions keep the edges of shape and picture off the pixel grid, where rounding
        // could hide a difference.
        const auto clip = scene().add(create<ClipNode>(), kDesignCenter + Vec2{3.3F, 1.6F});
        const auto picture = clip->add(create<Sprite>("ramp.png"));
        picture->setScale(2.5F);
        picture->setRotation(10);
        shape(*clip, *picture);
        const auto [frame, pixels] = drawn();
        // The cut gives a frame without masks, or nothing when the stencil does not allow it. The
        // clear triangle overlaps the stencil and forces the second outcome, so the frame drawn
        // below goes through the layers and can be compared with the pixels drawn first.
        const auto cut = withMasksCut(frame);
        ASSERT_TRUE(cut) << what;
        EXPECT_EQ(std::ranges::count(cut->commands, DrawCommand::Kind::beginStencil, &DrawCommand::kind), 0) << what;
        EXPECT_FALSE(withMasksCut(keptToLayers(frame))) << what;
        renderer.render(keptToLayers(frame));
        EXPECT_EQ(differing(pixels, renderer.pixels()), 0) << what;
        EXPECT_GT(differing(pixels, background), 500) << what << ": the mask shows its picture";
        // The scene is shared by all cases, so each clip has to go before the next one is compared
        // with the bare background.
        clip->removeFromParent();
    }
}

TEST_F(Drawing, AProgressBarGrowsFromItsMidpoint) {
    writePicture("bar.png", {100, 40}, kRed);
    const auto bar = scene().add(create<ProgressBar>("bar.png"), {50, 430});
    // A new bar stands at zero percent and draws nothing.
    EXPECT_TRUE(boxOf(*this, kRed).isEmpty());
    bar->setPercent(25);
    EXPECT_EQ(boxOf(*this, kRed), (PixelBox{0, 0, 25, 40}));
    // The midpoint is now at the top and the bar grows only along y, so the same 25 percent shows
    // the full width and the upper 10 of its 40 rows.
    bar->setMidpoint({0, 1});
    bar->setDirection({0, 1});
    EXPECT_EQ(boxOf(*this, kRed), (PixelBox{0, 0, 100, 10}));
}

TEST_F(Drawing, ShapesMayBeConcaveOrDegenerate) {
    const auto shapes = add<DrawNode>();
    // The notch comes down to (50, 20). At x 50 the height 50 is therefore open, while at x 10 the
    // shape still reaches up to 84.
    shapes->drawPolygon({{0, 0}, {0, 100}, {50, 20}, {100, 100}, {100, 0}}, kRed);
    // A polygon without area must do no harm, and a segment without length becomes a round dot, so
    // a point 7 from its centre is covered by the radius of 10.
    shapes->drawPolygon({{5, 5}, {5, 5}}, kRed);
    shapes->drawSegment({200, 50}, {200, 50}, 10, kGreen);
    // The radius of 40 is more than half the height of 50. The corner has to stay round and the
    // middle of the left edge still has to reach out to 300.
    shapes->drawRoundedBox({{300, 0}, {100, 50}}, 40, kBlue);
    EXPECT_THAT(colorAt({10, 50}), LooksLike(kRed));
    EXPECT_THAT(colorAt({50, 50}), LooksLike(kBlack));
    EXPECT_THAT(colorAt({207, 50}), LooksLike(kGreen));
    EXPECT_THAT(colorAt({302, 2}), LooksLike(kBlack));
    EXPECT_THAT(colorAt({302, 25}), LooksLike(kBlue));
    shapes->clear();
    EXPECT_THAT(colorAt({10, 50}), LooksLike(kBlack));
}

TEST_F(Drawing, ATurningCardNarrowsAndItsNearEdgeGrows) {
    writePicture("card.png", {100, 100}, kRed);
    scene().add(create<Sprite>("card.png"), kDesignCenter)->setOrbit(60);
    const PixelBox card = boxOf(*this, kRed);
    // The cosine of 60 degrees is one half, so the card is 50 wide. The edge that turns towards
    // the viewer grows by perspective, which makes the box 112 high instead of 100.
    EXPECT_NEAR(card.right - card.left, 50, 2);
    EXPECT_NEAR(card.bottom - card.top, 112, 2);
    // Two points about as far from the centre on either side, 50 above it: the taller near edge
    // covers one and the shorter far edge misses the other.
    EXPECT_NE(colorAt({379, 275}), colorAt({419, 275}));
}

TEST_F(Drawing, ACardTurnedAboutALeaningAxisNarrowsAcrossIt) {
    writePicture("card.png", {100, 100}, kRed);
    const auto card = scene().add(create<Sprite>("card.png"), kDesignCenter);
    card->setOrbit(60);
    // With the axis tilted by 90 degrees, width and height trade places compared with an untilted
    // turn.
    card->setOrbitTilt(90);
    const PixelBox lying = boxOf(*this, kRed);
    EXPECT_NEAR(lying.bottom - lying.top, 50, 2);
    EXPECT_NEAR(lying.right - lying.left, 112, 2);

    card->setOrbitTilt(45);
    const Vec2 corner = card->toWorld({100, 100}) - card->toWorld({50, 50});
    // The side (50, 0) is the sum of (25, 25) across the axis and (25, -25) along it. Only the
    // first part is halved, which gives (12.5, 12.5) + (25, -25) = (37.5, -12.5).
    const Vec2 side = card->toWorld({100, 50}) - card->toWorld({50, 50});
    EXPECT_NEAR(corner.x, corner.y, 0.01) << "the diagonal across the axis is halved";
    EXPECT_NEAR(corner.x, 25, 0.01);
    EXPECT_NEAR(side.x, 37.5, 0.01);
    EXPECT_NEAR(side.y, -12.5, 0.01);
}

TEST_F(Drawing, FramesOfOneSheetShareABatchWhateverTheirBlendAndOffscreenOnesCostNothing) {
    writePng({{4, 1}, {kRed, kRed, kGreen, kGreen}}, folder / "gems.png");
    write("gems.plist", plist(R"(<key>frames</key><dict><key>emerald</key><dict>
        <key>x</key><integer>2</integer><key>y</key><integer>0</integer>
        <key>width</key><integer>2</integer><key>height</key><integer>1</integer></dict></dict>)"));
    director.textures().addSheet("gems.plist");
    // The third sprite stands at 900, beyond the 800 of the screen. The half in y puts the one
    // pixel high frames exactly on a pixel row.
    for (const int x : {10, 30, 900}) scene().add(create<Sprite>("#emerald"), {x, 10.5});
    scene().children().front().as<Sprite>()->setBlend(Blend::add);
    EXPECT_EQ(boxOf(*this, kGreen), (PixelBox{9, 439, 31, 440}));

    // No pixels are needed here, so this recorder takes the place of a window: it reports a fixed
    // size, ignores uploads and keeps the list.
    struct Recorder final : Renderer {
        PixelSize outputSize() const override { return {800, 450}; }
        bool preloads() const override { return false; }
        void upload(Texture&, int) override {}
        void render(const DrawList& list) override { frame = list; }

        DrawList frame;
    } recorder;
    Canvas canvas{recorder};
    canvas.beginFrame();
    scene().render(canvas);
    canvas.endFrame();
    // One command for both blends, and four vertices for each of the two sprites on screen. The
    // third adds neither.
    EXPECT_EQ(recorder.frame.commands.size(), 1);
    EXPECT_EQ(recorder.frame.vertices.size(), 8);
}

TEST_F(Drawing, WhatIsClearInAPictureIsLeftUndrawnAndTheRestLooksTheSame) {
    // A green block in a picture that is clear around it, and a picture that is clear throughout.
    Image framed = Image::blank({20, 16});
    for (int y = 3; y < 7; ++y) {
        for (int x = 2; x < 6; ++x) framed.at(x, y) = kGreen;
    }
    writePng(framed, folder / "framed.png");
    writePng(Image::blank({30, 30}), folder / "clear.png");
    add<ColorLayer>(kRed);
    const auto sprite = scene().add(create<Sprite>("framed.png"), kDesignCenter);
    sprite->setScale(10.5F, 9);
    sprite->setRotation(15);
    sprite->setFlipped(true);
    scene().add(create<Sprite>("clear.png"), {100, 100})->setScale(5);

    // Until its pixels are known, a picture is drawn whole.
    const auto [whole, wholePixels] = drawn();
    // The order of the two calls matters: only the second frame can use what was learned when the
    // picture was first drawn, so the first serves as the uncropped reference.
    const auto [cropped, croppedPixels] = drawn();
    ASSERT_EQ(whole.vertices.size(), 12);
    ASSERT_EQ(cropped.vertices.size(), 8) << "the clear picture is not drawn at all";
    // Measures the edge between two neighbouring corners. The background layer takes the first
    // four vertices, so the sprite's begin at 4.
    const auto width = [](const DrawList& frame, int from) {
        return (frame.vertices[from + 1].position - frame.vertices[from].position).length();
    };
    // The green block is 4 of the picture's 20 texels wide, so even with a margin around it the
    // cropped quad is less than half as wide.
    EXPECT_LT(width(cropped, 4), width(whole, 4) / 2);
    EXPECT_EQ(differing(wholePixels, croppedPixels), 0);
    // Guards against two frames that agree because the sprite is missing from both. The block
    // covers about 42 by 36 pixels, well above 300 even without its softened edges.
    EXPECT_GT(std::ranges::count(croppedPixels.pixels, kGreen), 300);
}

TEST_F(Drawing, ALargePictureClearInPlacesIsDrawnInPiecesThatLookTheSame) {
    // Light in three corners of a large picture, added onto grey: a pixel drawn twice or missed would show.
    Image corners = Image::blank({160, 160});
    for (const auto [left, top] : {std::pair{0, 0}, {100, 0}, {100, 100}}) {
        for (int y = top; y < top + 60; ++y) {
            for (int x = left; x < left + 60; ++x) {
                corners.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255};
            }
        }
    }
    writePng(corners, folder / "corners.png");
    // Dark enough that adding the picture once never reaches 255: the highest sum is 60 + 159 =
    // 219. Light added twice is therefore not hidden by clamping.
    add<ColorLayer>(Color{60, 60, 60, 255});
    const auto sprite = scene().add(create<Sprite>("corners.png"), {401.3, 224.6});
    sprite->setScale(2.37F, 2.61F);
    sprite->setBlend(Blend::add);

    const auto [whole, wholePixels] = drawn();
    const auto [pieces, piecesPixels] = drawn();
    const auto area = [](const DrawList& frame) {
        float twice = 0;
        for (const DrawCommand& command : frame.commands) {
            const auto corner = [&](int at) {
                return frame.vertices[command.firstVertex + frame.indices[command.firstIndex + at]].position;
            };
            for (int at = 0; at + 2 < command.indexCount; at += 3) {
                const Vec2 a = corner(at), b = corner(at + 1), c = corner(at + 2);
                // The cross product is twice the triangle's area. The absolute value makes the
                // winding irrelevant, which matters as pieces may be wound either way.
                twice += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
            }
        }
        return twice / 2;
    };
    // More vertices and less area together mean that the picture was split up, not merely cropped
    // to a smaller rectangle.
    EXPECT_GT(pieces.vertices.size(), whole.vertices.size());
    // The picture covers about 380 by 418 pixels on screen and the background counts equally in
    // both frames. The empty corner alone is 14 percent of the picture, so saving more than 15
    // means that the clear strips between the lit corners are partly left out too.
    EXPECT_LT(area(pieces), area(whole) - 0.15F * 380 * 418);
    EXPECT_EQ(differing(wholePixels, piecesPixels), 0);
}

}  // namespace
}  // namespace engine

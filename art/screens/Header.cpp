/*
 * Draws the pictures of the header bar and saves them along with two node layouts, header.csb and
 * coin_light.csb. paintHeader is the way in: it opens the header folder for paintLayout and
 * paintExpBar, then hands the effect subfolder to the three painters that follow. The painters
 * return nothing to one another; what ties them together is the size constants, so the effects fit
 * the button and the bar they lie on. Inside paintLayout the pictures are saved first, because the
 * nodes refer to them by name or path.
 */
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace brush;
using namespace color;

/// Everything on the bar is centred at this height.
constexpr double kMiddle = 35;
constexpr Size kBalance{142, 32};
constexpr Size kBuyButton{124, 40};
constexpr Size kLobbyButton{100, 38};
constexpr Size kExpBar{187, 20};
// Width of the rounded end of the exp bar. It is added on both sides of the meter before cutting,
// so the middle piece keeps the full 187.
constexpr double kCapWidth = 9;
constexpr Color kExpBlue = 0x1f9df0;

/// The strip, with the shadow that it casts on the screen below.
Picture strip() {
    // The shadow covers heights 7 to 13 and the bar starts at 12, so they overlap by one and no
    // gap shows between them. The bar would reach 68, past the picture's 57, which leaves 12 to 57
    // in view; kMiddle is the middle of that, rounded up.
    Picture picture({kScreen.width, 57});
    picture.fill(shape::box({0, 7, kScreen.width, 6}), vertical({kBlack.alpha(0.55), kBlack.alpha(0)}));
    return picture.draw(bar({kScreen.width, 56}), {kScreen.width / 2, 12}, {.anchor = {0.5, 0}});
}

ButtonLooks pictureButton(Size size, const Picture& sign, std::string_view caption, Color base) {
    Picture face = plate(size, base);
    // The caption gets what the sign leaves. With a sign 40 wide on the buy button, the sign ends
    // at 47, the text may be 124 - 47 - 10 = 67 wide, and its centre is (47 + 124 - 8) / 2 = 81.5.
    const double signEnd = 7 + sign.width();
    face.draw(sign, {7 + sign.width() / 2, size.height / 2});
    face.draw(text(caption, style::caption(size.height * 0.58).fit(size.width - signEnd - 10)),
              {(signEnd + size.width - 8) / 2, size.height / 2});
    return looks(face);
}

/// The game writes the level on the medal.
ButtonLooks vipButton() {
    Picture face = plate(kLobbyButton, kOrange);
    face.draw(text("VIP", style::caption(23)), {37, 19});
    // The medal covers 66 to 88 of the button's 100, to the right of the word, and is left blank.
    const Shape medal = shape::circle({77, 19}, 11);
    face.fill(medal, radial({kRed.darker(0.2), kRed.darker(0.6)}));
    rim(face, medal, 2.2);
    return looks(face);
}

Picture levelBadge() {
    Picture badge({52, 52});
    badge.draw(emblem(shape::star({}, 21, 10, 0.82), style::gold(24)));
    const Shape face = shape::circle(badge.center(), 15);
    badge.fill(face, radial({kViolet, kNight}));
    rim(badge, face, 1.6);
    return badge;
}

ButtonLooks gearButton() {
    constexpr int kTeeth = 8;
    std::vector<Point> corners;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const double at = 360.0 * tooth / kTeeth;
        // Four corners for a tooth: foot, tip, tip, foot. They go round by rising angle, or the
        // outline would cross itself. Teeth stand 45 degrees apart and are 30 wide at the foot,
        // which leaves 15 between them: tooth 1 runs from 30 to 60 and tooth 2 starts at 75.
        corners.insert(corners.end(), {polar(8.6, at - 15), polar(12, at - 9), polar(12, at + 9), polar(8.6, at + 15)});
    }
    return roundButton(40, emblem(shape::polygon(corners) - shape::circle({}, 4.6), style::caption(16)));
}

void paintLayout(const Folder& folder) {
    // The sprites below name these two pictures with a leading #, so a new name here must be
    // changed there too.
    folder.sheet("header", {{"header_coin.png", coin(26).shadowed(2)}, {"header_level.png", levelBadge()}});
    const ButtonLooks buy = pictureButton(kBuyButton, coinPile({40, 28}, 9), "BUY", kGreen);
    folder.save(buy, "res/buy_btn1.png", "res/buy_btn2.png");
    folder.save(vipButton(), "vip.png", "vip2.png");
    folder.save(button(kLobbyButton, "LOBBY", kOrange), "lobby1.png", "lobby2.png");

    const Node root = folder.layout("header.csb");
    root.sprite("", strip()).anchor({0, 0});
    // The well's left end is at 14, where the coin is centred, so half of the coin hangs out over
    // the end.
    const Point balance{14 + kBalance.width / 2, kMiddle};
    root.sprite("", well(kBalance, kNight, kBalance.height / 2), balance);
    root.sprite("hongxian", halo(kBalance, 0xff2a2a, kBalance.height / 2), balance);
    // Small and at the very left, so that a balance of twelve characters fits between it and the balance's end.
    root.sprite("", "#header_coin.png", {14, kMiddle});
    const std::string buyPicture = folder.path("res/buy_btn1.png");
    root.button("buy_btn", buyPicture, folder.path("res/buy_btn2.png"), buyPicture, {229, kMiddle});

    // The group's lower edge is at 10, so a child at height 25 lies on kMiddle. The well covers 12
    // to 232 of its width and the badge starts at 217, over the well's right end.
    const Node levelArea = root.group("expPanel", {302, kMiddle - 25}).sized({268, 50});
    levelArea.sprite("", well({220, 28}, kNight, 14), {122, 25});
    levelArea.sprite("", "#header_level.png", {243, 25});

    // The gain of VIP points rises through the gap between these two, about x 650.
    root.button("setting", gearButton(), {592, kMiddle});
    const std::string vipPicture = folder.path("vip.png");
    root.button("lobby", vipPicture, folder.path("vip2.png"), vipPicture, {741, kMiddle});
}

void paintExpBar(const Folder& folder) {
    // Drawn 205 wide in one go and then cut, so that the shading runs on from the bar (9 to 196)
    // into its end piece (196 to 205).
    const Picture whole = meter({kExpBar.width + 2 * kCapWidth, kExpBar.height}, kExpBlue);
    folder.save("progress.png", whole.cropped({kCapWidth, 0, kExpBar.width, kExpBar.height}));
    folder.save("progressend.png", whole.cropped({kCapWidth + kExpBar.width, 0, kCapWidth, kExpBar.height}));
    folder.save("baoshi.png", diamond(40).shadowed(2));

    folder.save("tipBack.png", well({520, 78}, kNight, 16).shadowed(6));
}

/// It joins up with itself, to scroll without end.
Picture doubleExpStripe() {
    constexpr double kLength = 195, kPitch = kLength / 10;
    const double height = kExpBar.height;
    Picture stripe({kLength, height});
    // A band leans to the right by the height, 20, and is 9 wide. The last one, at 175.5, runs out
    // to 204.5, which is 9.5 too far; the one at -19.5 brings exactly those 9.5 back in on the
    // left. Ten pitches must fill the length, or the seam would show.
    for (double x = -kPitch; x < kLength; x += kPitch) {
        stripe.fill(shape::polygon({{x, 0}, {x + 9, 0}, {x + 9 + height, height}, {x + height, height}}),
                    vertical({kCream.alpha(0.7), kOrange.alpha(0.6)}));
    }
    return stripe;
}

void paintExpEffects(const Folder& effect) {
    // Half a sine wave: 0 at the start, 1 at half time and back towards 0, so the effects begin
    // and end faint or small.
    const auto swell = [](double time) { return std::sin(time * kTurn / 2); };
    const Picture outline = halo(kExpBar.grown(3), kSky, 12);
    effect.frames("exp/whole/%d.png", film(14, outline.size(), [&](Picture& frame, double time) {
                      frame.draw(outline, frame.center(), {.opacity = swell(time)});
                      frame.fill(shape::pill(Rect::around(frame.center(), kExpBar)), kSky.alpha(0.35 * swell(time)));
                  }));
    const Picture flare = glow(56, kSky).draw(sparkle(52, kWhite));
    effect.frames("exp/end/%d.png", film(15, flare.size(), [&](Picture& frame, double time) {
                      frame.draw(flare, frame.center(), {.scale = 0.2 + 0.8 * swell(time), .rotation = 90 * time});
                  }));
    Picture light({52, 26});
    effect.save("exp/light.png", light.fill(shape::ellipse(light.box()), radial({kWhite, kSky.alpha(0)})));
    effect.save("double_exp.png", doubleExpStripe());
}

void paintDecoration(const Folder& effect) {
    effect.save("coins1.png", sparkle(48, kWhite));
    effect.save("coins2.png", sparkle(38, kCream).rotated(45));
    effect.save("buy_star.png", sparkle(18, kWhite));

    Picture glint(kBuyButton.grown(3));
    glint.stroke(shape::box(glint.box().inset(6), 16), kCream, 2.5);
    effect.save("buy_circle.png", glint.blurred(0.8));

    Picture sweep({30, 34});
    sweep.fill(shape::polygon({{3, 4}, {15, 4}, {27, 32}, {15, 32}}), kWhite.alpha(0.6));
    effect.save("vip.png", sweep.blurred(1.5));
}

/// Bursts at the header's coin while the flying ones arrive.
void paintCoinLight(const Folder& effect) {
    const Node spot = effect.layout("coin_light.csb").group("", {150, 150});
    spot.light("", rays(130)).play(motion::spin(240), 0, 140);
    spot.light("", glow(70)).play(motion::pulse(0.3).times(7), 0, 140);
    // The bursts follow one another with two frames between them, and the last ends at 106, before
    // the whole group starts to fade at 110.
    for (const int frame : {0, 36, 72}) spot.explosion(sparkle(20), {}, 60, frame, frame + 34, 8);
    spot.play(motion::fadeIn(), 0, 10).play(motion::fadeOut(), 110, 140);
}

}  // namespace

void paintHeader(Studio& studio) {
    studio.res().save("coin.png", coin(80));
    const Folder folder = studio.res("header");
    paintLayout(folder);
    paintExpBar(folder);
    const Folder effect = folder.sub("effect");
    paintExpEffects(effect);
    paintDecoration(effect);
    paintCoinLight(effect);
}

}  // namespace art

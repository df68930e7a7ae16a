/*
 * Draws the lobby's background and its small parts: arrows, stars, lock, level strip, loading
 * disc, ribbons and the "Coming Soon" tiles. paintLobby saves the results in several places: the
 * lobby's own folder, a zip for the two badges, and the folders for the theme logos. Each helper
 * returns a finished picture, so the order of the saves does not matter.
 */
#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Size kTile{129, 145};

/// A casino hall: beams and soft lights over a glossy floor, between two searchlights.
Picture hall() {
    constexpr double kHorizon = 128;
    Picture scene = brush::backdrop(color::kPurple);
    scene.draw(brush::glow(620, color::kPink.alpha(0.45)), {400, 250}, {.blend = Blend::Add, .stretch = {1.4, 0.7}});

    Picture floor({kScreen.width, kHorizon});
    floor.fill(vertical({color::kInk.alpha(0), color::kInk.alpha(0.55), color::kNight.alpha(0.8)}));
    // The lines are 34 apart at the horizon and 110 apart at the foot, so they all point to one
    // spot about 185 above the foot, which gives the floor its depth. The outermost start beyond
    // the screen's edge, to fill the lower corners.
    for (int line = -14; line <= 14; ++line) {
        floor.stroke(shape::line({{400 + line * 34, kHorizon}, {400 + line * 110, 0}}),
                     vertical({color::kPink.alpha(0), color::kPink.alpha(0.5)}), 1);
    }
    scene.draw(floor, {400, kHorizon / 2});

    Picture beams(kScreen);
    const Fill light = vertical({color::kSky.alpha(0), color::kSky.alpha(0.16), color::kWhite.alpha(0.4)});
    beams.fill(shape::polygon({{22, 60}, {44, 60}, {230, 450}, {70, 450}}), light);
    // The left beam is joined with its own mirror image before the blur, so both get the same soft
    // edge. Adding the light instead of covering brightens the hall behind it.
    scene.draw(beams.draw(beams.mirrored()).blurred(6), kScreenCenter, {.blend = Blend::Add});
    scene.draw(brush::glitter(kScreen, 46, 7), kScreenCenter, {.opacity = 0.7, .blend = Blend::Add});

    const Picture heap = brush::coinPile({150, 66}, 34);
    scene.draw(heap, {34, 92}).draw(heap.mirrored(), {766, 92});
    return scene;
}

/// An arrow with room around it to hit.
Picture slider() {
    return brush::arrow(54).shadowed().framed({46, 84});
}

Picture starBackground() {
    Picture ground = brush::well({70, 20}, color::kNight, 10);
    // Three faint stars, 19 apart, mark the places for the bright ones.
    for (const int side : {-1, 0, 1}) {
        ground.fill(shape::star(ground.center() + Point{side * 19, -0.5}, 8), color::kLilac.alpha(0.22));
    }
    return ground;
}

Picture spinner() {
    constexpr int kDots = 12;
    Picture disc({92, 92});
    disc.fill(shape::circle(disc.center(), 45), color::kInk.alpha(0.82));
    for (int dot = 1; dot <= kDots; ++dot) {
        // Runs from 1/12 to 1, never 0, so even the first dot is visible: radius 2.2 and opacity
        // 0.27, against 4.5 and 1 for the last. Without the cast the division would give 0 for
        // each dot but the last.
        const double lead = static_cast<double>(dot) / kDots;
        disc.fill(shape::circle(disc.center() + polar(38, 360 * lead), 2 + 2.5 * lead),
                  color::kGold.alpha(0.2 + 0.8 * lead));
    }
    return disc;
}

Picture levelStrip() {
    Picture strip = brush::plate({kTile.width, 29}, color::kRed.darker(0.2), 9);
    // The words take at most 80 around 48, so they end at 88 and the right-hand 41 of the strip
    // stays empty.
    return strip.draw(brush::text("NEED LEVEL", style::caption(14).fit(80)), {48, 14.5});
}

Picture openToAll() {
    Picture band = brush::plate({112, 16}, color::kGreen, 6);
    return band.draw(brush::text("OPEN TO ALL", style::caption(12).fit(100))).shadowed(2);
}

/// Its words keep clear of the foot, where the lobby may lay the open-to-all ribbon.
Picture comingSoon(std::string_view glyph, Color base) {
    Picture tile = brush::card(kTile, base);
    tile.draw(brush::pictogram(glyph, 66), tile.at(0.5, 0.7));
    return tile.draw(brush::text("Coming\nSoon", style::script(22).fit(110, 46)), tile.at(0.5, 0.37));
}

void paintComingSoon(Studio& studio) {
    studio.res("theme_logo").save("comming_soon.png", comingSoon("🎰", color::kNight.lighter(0.15)));
    // Only the first entry has to spell out std::pair; the braced one after it takes on the same
    // type.
    for (const auto& [id, glyph] : {std::pair{12, "🎩"}, {24, "🌋"}}) {
        const Folder logos = studio.server(fmt::format("theme_logo/theme{}", id));
        const Picture logo = comingSoon(glyph, color::kTeal);
        logos.save("0.png", logo);
        logos.save("grey.png", logo.grey());
    }
}

}  // namespace

void paintLobby(Studio& studio) {
    const Folder folder = studio.res("lobby/main");
    folder.save("background.jpg", hall());
    folder.save("slider.png", slider());
    // The same arrow, dimmed and half transparent, so the two pictures match in size and shape.
    folder.save("slider2.png", slider().toned(color::kViolet).faded(0.5));
    folder.save("starbg.png", starBackground());
    for (int star = 1; star <= 3; ++star) folder.save(fmt::format("star{}.png", star), brush::star(18));
    folder.save("lock.png", brush::pictogram("🔒", 26));
    folder.save("level.png", levelStrip());
    folder.save("loading.png", spinner());

    const Folder badges = studio.zip("res/lobby", "lobby").sub("main");
    badges.save("opentoall.png", openToAll());
    badges.save("highlimit.png", brush::badge(46, "HIGH\nLIMIT"));

    paintComingSoon(studio);
}

}  // namespace art

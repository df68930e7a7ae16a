/*
 * Paints what a slot machine theme has in common with the others: symbols, reels, paytable, logos
 * and sounds. The constructor reads the rules from the server's JSON, opens the theme's zip and
 * paints all of these at once. The other methods are for the recipe to call afterwards. They look
 * a symbol up by its key and save it as frames, a sheet, a layout or a skeleton in the same zip.
 * The logos alone go elsewhere, as loose files on the server. Layouts and skeletons return their
 * root, and can be added to until the Studio finishes.
 */
#include "art/kit/machine/Machine.h"

#include <nlohmann/json.hpp>

#include "art/kit/machine/Paytable.h"

namespace art {
namespace {

using namespace color;

// JSON keys are strings, so {"3": 50, "10": 400} becomes 3 to 50 and 10 to 400, in numeric order.
// A key that does not start with a number makes `stoi` throw.
std::map<int, int> byCount(const nlohmann::json& table) {
    std::map<int, int> values;
    for (const auto& [count, value] : table.items()) values[std::stoi(count)] = value.get<int>();
    return values;
}

MachineRules readRules(Studio& studio, const std::string& name) {
    const std::string path = "server/machines/" + name + ".json";
    // Reading through the Studio records the rules as an input of the recipe, even when the file
    // is missing.
    const auto text = studio.read(path);
    if (!text) throw std::runtime_error(path + " is missing");
    const auto file = nlohmann::json::parse(*text);
    // `at` throws when a key is absent, so id, rows, lines and pays are required, while "features"
    // may be left out.
    MachineRules rules{.id = file.at("id"), .rows = file.at("rows"), .lines = file.at("lines")};
    for (const auto& [key, pays] : file.at("pays").items()) rules.pays[key] = byCount(pays);
    for (const auto& feature : file.value("features", nlohmann::json::array())) {
        // `awards` is tested first because `[]` on a constant object needs the key to exist. If
        // several features match, the last one counts.
        if (feature.value("use", "") == "freeSpins" && feature.contains("awards"))
            rules.awards = byCount(feature["awards"]);
    }
    return rules;
}

Folder themeFolder(Studio& studio, int id) {
    const std::string name = fmt::format("theme_resource/theme{}", id);
    // One name serves as both the zip's place on the server and the folder it unpacks into: theme
    // 7 is "theme_resource/theme7.zip" and the game finds its files under
    // "theme_resource/theme7/".
    return studio.zip(name, name);
}

/// Long titles break at the space nearest their middle.
std::string inTwoLines(std::string title) {
    constexpr size_t kLongestLine = 9;
    if (title.size() <= kLongestLine || title.find('\n') != title.npos) return title;
    // Searches outwards from the middle, left before right. "LUCKY DRAGON" has 12 characters, so
    // it tries index 6, then 5, finds the space and gives "LUCKY\nDRAGON". A title without a space
    // comes back whole.
    for (size_t away = 0; away < title.size() / 2; ++away) {
        for (size_t at : {title.size() / 2 - away, title.size() / 2 + away}) {
            if (title[at] == ' ') return title.replace(at, 1, "\n");
        }
    }
    return title;
}

}  // namespace

// Each initialiser uses an earlier member: the rules need the name in `art_`, and the folder needs
// the id in `rules_`. Members are initialised in the order of their declaration, so the class has
// to declare them in this order too.
Machine::Machine(Studio& studio, MachineArt look)
    : art_(std::move(look)),
      rules_(readRules(studio, art_.name)),
      folder_(themeFolder(studio, rules_.id)),
      landscape_(art::landscape(art_.scenery)) {
    // Symbols are defined before the rest, so that `symbol` finds them from here on, also for
    // `paintPaytable`, which receives the machine itself.
    for (const Symbol& each : art_.symbols) folder_.save("i_" + each.key + ".png", define(each).still());
    paintReels();
    paintPaytable(*this);
    paintLogos(studio.server(fmt::format("theme_logo/theme{}", rules_.id)));
    paintSounds();
}

// Registers a symbol without saving a picture of it. A key that is already known gets the new art
// in place of the old.
const SymbolArt& Machine::define(const Symbol& added) {
    const SymbolStyle look{cell(), art_.tile, art_.royals, art_.palette.trim};
    return symbols_.insert_or_assign(added.key, SymbolArt(added, look)).first->second;
}

const SymbolArt& Machine::symbol(const std::string& key) const {
    const auto found = symbols_.find(key);
    if (found == symbols_.end()) throw std::runtime_error("no symbol has the key " + key);
    return found->second;
}

// Saves a golden variant of each symbol as "i_<key>_f.png". It starts from the symbols given in
// `art_`, so a key known only through `define` is not found, and the variants are not registered
// for `symbol`.
void Machine::freeSymbols(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        const auto plain = std::ranges::find(art_.symbols, key, &Symbol::key);
        if (plain == art_.symbols.end()) throw std::runtime_error("no symbol has the key " + key);
        Symbol gilded = *plain;
        gilded.color = gilded.color.mixed(0xffb019, 0.85);
        // The palette's trim is not passed on here, so the style's default applies.
        const Picture picture = SymbolArt(gilded, {cell(), art_.tile, art_.royals}).still();
        folder_.save("i_" + key + "_f.png", Picture(picture).draw(brush::glitter(picture.size(), 6)));
    }
}

void Machine::animateFrames(const std::string& pattern, const std::string& key, Cue cue, int count, int first) const {
    folder_.frames(pattern, symbol(key).frames(cue, count), first);
}

void Machine::animateSheet(const std::string& name, const std::string& pattern, const std::string& key, Cue cue,
                           int count) const {
    // Frames in a sheet are numbered from 1, whereas `animateFrames` lets the caller choose the
    // first number.
    folder_.sheet(name, numbered(pattern, symbol(key).frames(cue, count)));
}

Node Machine::animateLayout(const std::string& name, const std::string& key, Cue cue, int frames, Point center) const {
    const Node root = folder_.layout(name);
    symbol(key).stage(root, center, cue, 0, frames);
    return root;
}

// Stages one winning animation and gives the same frame range, 0 to `frames`, to every name in
// `animations`, so they all play alike.
Node Machine::animateSkeleton(const std::string& name, const std::string& key,
                              const std::vector<std::string>& animations, int frames) const {
    const Node root = folder_.skeleton(name);
    symbol(key).stage(root, {}, Cue::Win, 0, frames);
    for (const std::string& animation : animations) root.animation(animation, 0, frames);
    return root;
}

void Machine::stencil(const std::string& name, const std::string& key) const {
    folder_.save(name, Picture(symbol(key).size()).fill(kWhite));
}

void Machine::sound(const std::string& key, const Sound& audio) const {
    folder_.save("audio/" + key + ".mp3", audio);
}

Node Machine::panel(const Node& parent, Size size, const std::string& title) const {
    // The body is returned for adding content. The ribbon is its sibling, not its child, and comes
    // second so that it lies over the panel's top edge. Its width leaves 30 free up to a limit of
    // 400: a panel of 300 gets 270, one of 600 gets 400.
    const Node body = parent.sprite("", brush::panel(size, art_.palette.main));
    parent.sprite("", brush::ribbon({std::min(size.width - 30, 400.0), 68}, title, art_.palette.accent),
                  {0, size.height / 2 - 4});
    return body;
}

// Positions count from the lower left. The tube stands on `kFoot`, so its middle is at (52, 104)
// and the item above it at (52, 180).
Node Machine::collectMeter(const Figure& item, const std::string& meterFolder) const {
    constexpr Size kTube{24, 104};
    constexpr Point kFoot{52, 52};
    const Folder files = folder_.sub(meterFolder);
    const Color light = art_.palette.accent.lighter(0.25);

    Picture liquid(kTube);
    liquid.fill(shape::box(liquid.box(), 5),
                horizontal({light.darker(0.3), light.lighter(0.7), light, light.darker(0.4)}));
    files.save("man.png", liquid.draw(brush::glitter(kTube, 6)));
    files.save("item_move.plist", particles::trail(light.lighter(0.4)));
    // The game writes the tip in white, centred on (93, 50).
    Picture tip(Size{192, 86});
    const Shape pointer = shape::polygon({{3, 3}, {16, 24}, {38, 24}});
    brush::rim(tip.fill(pointer, kInk), pointer, 1.3);
    // The bubble is 66 high about y 50, so it starts at 17 and covers the base of the pointer at
    // 24. Drawn last, it makes the two look like one piece.
    files.save("tip.png", tip.draw(brush::well({190, 66}), {95, 50}));

    const Node root = files.layout("collectJackpot.csb");
    const Point middle = kFoot + Point{0, kTube.height / 2};
    root.sprite("", brush::well(kTube.grown(5), art_.palette.main, 9), middle);
    // A tube-sized picture with nothing painted on it. The liquid is not placed by this layout
    // either: "man" is an empty group at the foot, and "man.png" is saved separately.
    root.sprite("diceng", Picture(kTube), middle);
    root.group("man", kFoot);
    root.light("guang", brush::sparkle(20), kFoot).scale(2.2, 0.9);
    // This plate reaches from y 2 to 44 and holds both the caption at 34 and the value at 16.
    root.sprite("", brush::well({98, 42}, art_.palette.main, 9), {kFoot.x, 23});
    root.sprite("", brush::text("JACKPOT", style::gold(13)), {kFoot.x, 34});
    root.label("collectValue", "0", {kFoot.x, 16}, {.size = 16, .fit = 86});
    root.sprite("item", item.draw(44), kFoot + Point{0, kTube.height + 24});
    root.label("itemNum", "0/0", middle, {.size = 17, .outline = kInk}).z(1);
    root.group("shangceng", {4, 0}).sized({96, 206});
    return root;
}

void Machine::paintLogos(const Folder& logos) const {
    constexpr Size kTile{129, 145};
    const Color main = art_.palette.main;
    const auto portrait = [&](Size size, const Shape& outline, double figureSize, Point figureAt) {
        Picture canvas(size);
        canvas.draw(landscape_.cropped({235, 50, 330, 370}).fitted(size * 1.15)).fill(main.alpha(0.3));
        canvas.draw(brush::rays(size.height * 1.6, art_.scenery.light.alpha(0.6)), figureAt);
        canvas.draw(brush::glow(size.width, art_.scenery.light), figureAt).draw(art_.mascot.draw(figureSize), figureAt);
        // The clip follows the whole scene, so rays, glow and mascot are cut to the outline. The
        // inner glow and the rim come after it and therefore lie uncut along the edge.
        canvas.fill(vertical({kClear, kClear, main.darker(0.7).alpha(0.1), main.darker(0.7).alpha(0.9)})).clip(outline);
        brush::innerGlow(canvas, outline, main.darker(0.8).alpha(0.7), 6);
        brush::rim(canvas, outline, 3.6, art_.palette.trim);
        return canvas;
    };

    // The lobby lays the stars and the open-to-all ribbon over the foot of the tile, and a jackpot over its top, so
    // the title keeps clear of the lowest 28 points.
    Picture tile = portrait(kTile, shape::box(Rect(kTile).inset(3), 14), 88, {64.5, 90});
    const std::string title = inTwoLines(art_.title);
    const bool twoLines = title.find('\n') != title.npos;
    // Two lines take a smaller size than one. `fit(120)` keeps a long title within the tile's
    // width of 129, outlines included.
    TextStyle lettering = style::script(twoLines ? 25 : 30).edged(main.darker(0.82), 0.12).fit(120);
    lettering.lineSpacing = 0.84;
    // The script style is bevelled from a size of 24 upwards, which both sizes here reach, so the
    // bevel is taken off again.
    lettering.bevel = 0;
    // With capitals of about 0.7 of the size, two lines at 25 stand 21 apart and reach from about
    // 33 to 71, and one line at 30 from about 35 to 55. Both stay above 28.
    tile.draw(brush::text(title, lettering), {64.5, twoLines ? 52 : 45});
    logos.save("0.png", tile);
    // Made from the finished tile, so the grey logo carries the title as well.
    logos.save("grey.png", tile.grey().tinted(kInk, 0.25));
    logos.save("round.png", portrait({110, 110}, shape::circle({55, 55}, 52), 76, {55, 56}));
}

// Each sound is built from the theme's own music, so they share its character. The time given to
// `mix` is where the second sound sets in.
void Machine::paintSounds() const {
    const Music& music = art_.music;
    // The chime enters after 240 / tempo seconds, which is 2 s at a tempo of 120, or four beats
    // when the tempo counts beats per minute.
    sound("n1", sound::tune(music, 1).mix(sound::chime(music, 5), Seconds(240 / music.tempo), 1.1));
    sound("n2", Sound().whoosh(300, 1800, {}, 260ms).note(music.backing, music.root + 12, {}, 60ms, 0.5).quieter(0.55));
    sound("n3", sound::whirr(music));
    sound("n4", sound::thud().note(music.backing, music.root - 12, {}, 40ms, 0.3));
    sound("n6", sound::chime(music, 4).mix(sound::coins(400ms), 150ms, 0.2));
    sound("n7", sound::fanfare(music, 1.9s).mix(sound::coins(1.2s), 500ms, 0.25));
    sound("s0", sound::tune(music));
    // The fanfare starts at 1 s, just as the suspense of 1 s runs out.
    sound("s1", sound::suspense(music, 1s).mix(sound::fanfare(music, 1.4s), 1s));
    sound("s2", sound::fanfare(music, 2.2s));
    // The coins run from 1.2 s to 2.8 s and so end within the fanfare of 3 s.
    sound("s3", sound::fanfare(music, 3s).mix(sound::coins(1.6s), 1.2s, 0.25));
    sound("b2", sound::chime(music, 8).mix(sound::fanfare(music, 1.5s), 750ms));
    sound("b3", sound::chime(music, 2).glide(300, 900, {}, 90ms, 0.6));
    sound("w1", sound::chime(music, 6).whoosh(500, 3000, {}, 500ms, 0.4).mix(sound::shimmer(music, 700ms), 400ms, 0.4));
}

}  // namespace art

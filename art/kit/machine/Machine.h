#pragma once

#include "art/kit/Kit.h"
#include "art/kit/machine/Symbol.h"

namespace art {

/// What stands at either side of the reels.
enum class Posts { Plain, Columns, Bamboo, Stone, Bulbs, Neon };

struct Palette {
    /// Of panels, the logo and the reel frame.
    Color main = color::kPurple;
    /// Of ribbons and highlights.
    Color accent = color::kRed;
    Color reels = color::kInk;
    Color freeReels = color::kNight;
    Fill trim = gold();
};

/// A paragraph of the paytable's second page, beside the symbol `key`. In the text, "{awards}" stands for what the
/// server gives, such as "3 scatters award 10 free spins".
struct Feature {
    std::string key;
    std::string title;
    std::string text;
};

struct MachineArt {
    /// server/machines/<name>.json gives the id, the rows, the lines and the pays.
    std::string name;
    std::string title;
    /// The face of the logo and of the dialogs.
    Figure mascot;
    /// What the theme passes to `initLayout`.
    double dx = 50;
    double dy = 36;
    Palette palette;
    Scenery scenery;
    Posts posts = Posts::Plain;
    Tile tile = Tile::Card;
    Royals royals = Royals::Jewel;
    /// Each is saved as "i_" + key + ".png".
    std::vector<Symbol> symbols;
    /// At most five; one on diamonds is added when `diamonds` is set.
    std::vector<Feature> features;
    bool diamonds = true;
    Music music;
};

/// The rules that the paytable shows.
struct MachineRules {
    int id = 0;
    int rows = 3;
    int lines = 0;
    /// Symbol, then how many in a line, to the multiple of the line bet.
    std::map<std::string, std::map<int, int>> pays;
    /// Scatters to free spins.
    std::map<int, int> awards;
};

inline constexpr int kReelCount = 5;

constexpr Size cellSize(int rows) {
    return {114, rows == 3 ? 110 : 83};
}

/// Making one paints all that every theme needs: symbols, floors, separators, side pictures, paytable, logos and
/// the standard sounds (n1 to n4, n6, n7, s0 to s3, b2, b3, w1). Its operations paint the extras; file names are
/// relative to the theme's folder. Wherever a key is asked for, it names one of `symbols` or one given to `define`.
class Machine {
public:
    Machine(Studio& studio, MachineArt look);

    const Folder& folder() const { return folder_; }
    const MachineArt& art() const { return art_; }
    const MachineRules& rules() const { return rules_; }
    Size cell() const { return cellSize(rules_.rows); }
    /// The reel window on the screen.
    Rect window() const;
    /// The scenery without props, for full-screen scenes.
    const Picture& landscape() const { return landscape_; }

    /// Adds a symbol without saving a picture of it.
    const SymbolArt& define(const Symbol& symbol);
    const SymbolArt& symbol(const std::string& key) const;
    /// Saves "i_" + key + "_f.png": the symbol in gold, for free spins.
    void freeSymbols(const std::vector<std::string>& keys);
    /// Saves "back_left_f.png", "back_right_f.png" and "sep_f.png": the scenery by magic light, or another one.
    void freeDressing(const std::optional<Scenery>& other = {}) const;

    // A symbol's show, in each form that themes play. Frames are centred on the symbol.

    /// `pattern` is such as "wild/%d.png".
    void animateFrames(const std::string& pattern, const std::string& key, Cue cue, int count, int first = 1) const;
    /// `name` is such as "wild/wild", and `pattern` such as "wild_%d.png".
    void animateSheet(const std::string& name, const std::string& pattern, const std::string& key, Cue cue,
                      int count) const;
    /// The symbol's centre lies at `center`: the opposite of the offset from the cell at which the theme places it.
    Node animateLayout(const std::string& name, const std::string& key, Cue cue, int frames, Point center = {}) const;
    /// One animation of `frames` frames under each of the names.
    Node animateSkeleton(const std::string& name, const std::string& key, const std::vector<std::string>& animations,
                         int frames = 180) const;
    /// A white block of the symbol's size, to clip its show by.
    void stencil(const std::string& name, const std::string& key) const;

    /// Saves "audio/" + key + ".mp3".
    void sound(const std::string& key, const Sound& audio) const;
    /// A dialog body in the machine's colours with a titled ribbon, centred on the parent's origin.
    Node panel(const Node& parent, Size size, const std::string& title) const;
    /// The collect meter's files in "jackpot/", with the figure that is collected on top. Gives the layout's root.
    Node collectMeter(const Figure& item, const std::string& meterFolder = "jackpot") const;

private:
    void paintReels() const;
    void paintSides(Picture view, const std::string& suffix) const;
    void paintLogos(const Folder& logos) const;
    void paintSounds() const;

    MachineArt art_;
    MachineRules rules_;
    Folder folder_;
    Picture landscape_;
    std::map<std::string, SymbolArt> symbols_;
};

/// Frames of effects that belong to no symbol. All but `flames` start and end empty.
namespace effect {

/// A flash, a ring and flying sparks.
Frames burst(double diameter, Color light, int count);
/// One picture turns into another behind a flash.
Frames transform(const Picture& from, const Picture& to, int count);
/// A loop of rising fire or light, for additive blending.
Frames flames(Size size, Color light, int count);

}  // namespace effect
}  // namespace art

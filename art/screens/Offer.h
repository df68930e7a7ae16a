#pragma once

#include "art/screens/Showtime.h"

/// What the store and its offers share.
namespace art::offer {

struct SaleLook {
    const char* name;
    Color ground;
};
inline constexpr SaleLook kGrandSale{"20150729", 0xb3173a};
inline constexpr SaleLook kFlashSale{"20150803", 0x1560c8};

/// The zip in which a sale delivers its art for one folder.
inline Folder saleZip(Studio& studio, const SaleLook& sale, const std::string& folder) {
    return studio.zip(std::string("sale/") + sale.name + (folder == "store" ? "" : "_" + folder), folder);
}

/// What stands for a store pack: the dearer, the grander.
inline Picture packIcon(int pack, double size) {
    constexpr std::array kTreasures{"👑", "🏆", "💎", "💰"};
    if (pack <= std::ssize(kTreasures)) return brush::pictogram(kTreasures.at(pack - 1), size);
    return pack == 5 ? brush::coinPile({size * 1.3, size * 0.9}, 12) : brush::coin(size * 0.8);
}

inline Node opensAndCloses(const Node& node) {
    return node.play(motion::popIn(), 0, 15).play(motion::popOut(), 50, 60);
}

/// A lit panel amid rays, centred on the parent's origin.
inline void stage(const Node& parent, Size size, Color ground) {
    parent.particles("", showtime::livingRays(color::kGold));
    showtime::marquee(parent, size, ground, 0, 1);
}

/// The highlight that the game makes throb over a buy button: the button's face, and a halo named `inner`.
inline void pulse(const Node& parent, const std::string& name, const std::string& inner, const Picture& face,
                  Point at) {
    const Node glow = parent.group(name, at).hidden();
    glow.light(inner, brush::halo(face.size().grown(-3), color::kGold, 18, 10));
    glow.sprite("", face);
}

/// The button "Button_1" with its highlight.
inline void buyButton(const Node& parent, std::string_view caption, Point at) {
    const ButtonLooks looks = brush::button({220, 58}, caption);
    parent.button("Button_1", looks, at);
    pulse(parent, "buynow", "buynow2", looks.normal, at);
}

}  // namespace art::offer

/*
 * Draws two controls for dialogs, a strip of index tabs and a check box, and returns each as a
 * finished picture.
 */
#pragma once

#include "art/kit/Kit.h"

namespace art {

struct TabFace {
    const char* glyph;
    const char* caption;
    double left;
    double right;
    bool raised;
};

/// A row of index tabs, 100 high, whose lower 40 points lie behind the dialog's panel.
inline Picture tabStrip(std::initializer_list<TabFace> tabs) {
    Picture strip({620, 100});
    for (const TabFace& tab : tabs) {
        const double top = tab.raised ? 92 : 84;
        // Taking 4 off either side keeps neighbours apart: a tab from 0 to 200 is painted from 4
        // to 196.
        const Rect area(tab.left + 4, 20, tab.right - tab.left - 8, top - 20);
        const Shape outline = shape::box(area, 14);
        strip.fill(outline, shaded(tab.raised ? color::kRed : color::kNight.lighter(0.15)));
        brush::rim(strip, outline, tab.raised ? 3 : 1.5);
        // Icon and caption are centred on the part above the panel, not on the whole tab: at y =
        // 68 when raised, otherwise at 64.
        const double middle = (top + 44) / 2;
        strip.draw(brush::pictogram(tab.glyph, 26), {area.x + 25, middle});
        const TextStyle look = tab.raised ? style::gold(21) : style::caption(18).colored(color::kLilac);
        // In a tab painted 192 wide the caption gets at most 138, from 44 to 182, which keeps it
        // off the icon.
        strip.draw(brush::text(tab.caption, look.fit(area.width - 54)), {area.center().x + 17, middle});
    }
    return strip;
}

inline Picture checkBox(double side, bool ticked) {
    Picture box({side + 8, side + 8});
    box.draw(brush::well({side, side}, color::kNight, 6));
    brush::rim(box, shape::box(box.box().inset(5), 6), 1.5);
    return ticked ? box.draw(brush::tick(side * 0.9)) : box;
}

}  // namespace art

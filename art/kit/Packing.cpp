/*
 * Packs pictures onto one page and builds bitmap fonts on top of that. `packSheet` measures every
 * picture in pixels, chooses a page width, assigns slots row by row and only then draws.
 * `packFont` renders each printable character as its own picture, packs them, and writes the
 * description text from the slots and the pen metrics it kept for each glyph.
 */
#include "art/kit/Packing.h"

#include <algorithm>

#include <fmt/format.h>

namespace art {
namespace {

/// Keeps smoothing from picking up a neighbour.
constexpr int kGutter = 2;

struct Glyph {
    /// The picture's upper left corner, from the pen on the baseline.
    Point corner;
    double advance;
};

// The widest digit, tightened slightly, sets one advance for all ten.
double digitAdvance(const TextStyle& look) {
    double widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        widest = std::max(widest, typeset({&digit, 1}, look.face, look.size)[0].advance);
    }
    return widest * 0.96;
}

}  // namespace

Sheet packSheet(const NamedPictures& pictures) {
    // The map is ordered by name, so the first picture is the one whose name sorts first, not the
    // one added first.
    const double density = pictures.empty() ? kFrameDensity : pictures.begin()->second.density();
    std::map<std::string, SheetSlot> slots;
    double area = 0;
    int columns = 1;
    for (const auto& [name, picture] : pictures) {
        const Size pixels = picture.size() * density;
        const SheetSlot slot{0, 0, static_cast<int>(std::ceil(pixels.width)),
                             static_cast<int>(std::ceil(pixels.height))};
        slots[name] = slot;
        area += (slot.width + kGutter) * (slot.height + kGutter);
        columns = std::max(columns, slot.width + kGutter);
    }
    // A little wider than a square of the total area. It is never narrower than the widest picture
    // with its gutter, so a picture at the start of a row always fits.
    columns = std::max(columns, static_cast<int>(std::sqrt(area) * 1.1));

    int x = 0, y = 0, rows = 0;
    for (auto& [name, slot] : slots) {
        if (x + slot.width > columns) {
            x = 0;
            // `rows` is the lowest edge so far, gutter included, so a new row clears even the
            // tallest picture above it.
            y = rows;
        }
        slot.x = x;
        slot.y = y;
        x += slot.width + kGutter;
        rows = std::max(rows, y + slot.height + kGutter);
    }

    Picture page(Size{columns / density, rows / density}, density);
    for (const auto& [name, slot] : slots) {
        // Slots count pixels down from the top, while drawing counts points up from the bottom. On
        // a page of 100 rows at density 2, a slot at y = 20 has its upper edge at (100 - 20) / 2 =
        // 40 points.
        page.draw(pictures.at(name), {slot.x / density, (rows - slot.y) / density}, {.anchor = {0, 1}});
    }
    return {std::move(page), std::move(slots)};
}

BitmapFont packFont(const TextStyle& look, const std::string& pageName) {
    const double caps = capHeight(look.face, look.size);
    const double margin = brush::finishMargin(look);
    const double digitWidth = digitAdvance(look);
    const double spacing = look.edge() * 0.9;

    NamedPictures pictures;
    std::map<std::string, Glyph> glyphs;
    for (char code = ' '; code <= '~'; ++code) {
        const std::string name(1, code);
        const TextLine line = typeset(name, look.face, look.size)[0];
        const double advance = (std::isdigit(code) ? digitWidth : line.advance) + spacing;
        // Centres the character in its advance; for a digit this shares out the room gained from
        // the common width.
        const Shape form = line.shape.moved({(advance - line.advance) / 2, 0});
        const Rect box = form.bounds().inset(-margin);
        // Whole numbers keep the glyph's offset from the pen exact when the description rounds it.
        const Point origin{std::floor(box.x), std::floor(box.y)};
        const Picture canvas(Size{std::ceil(box.right()) - origin.x, std::ceil(box.top()) - origin.y});
        // The band from the baseline to the capitals' height, in canvas coordinates. It is equally
        // tall for all characters, whatever their own shape.
        const Rect span{0, -origin.y, canvas.width(), caps};
        // At density 1, a pixel on the sheet is a point in the metrics.
        pictures[name] = brush::letter(canvas, {{form.moved(origin * -1), span}}, look).withDensity(1);
        glyphs[name] = {origin + Point{0, canvas.height()}, advance};
    }

    Sheet sheet = packSheet(pictures);
    const long lineHeight = std::lround(look.size * 1.1 + look.edge());
    // Puts equal room above and below capitals: with a line height of 48 and capitals of 28, the
    // baseline is at 38, leaving 10 on either side.
    const long base = std::lround((lineHeight + caps) / 2);
    std::string text = fmt::format(
        "info face=\"{0}\" size={1}\ncommon lineHeight={2} base={3} scaleW={4} scaleH={5} pages=1\n"
        "page id=0 file=\"{0}\"\nchars count={6}\n",
        pageName, std::lround(look.size), lineHeight, base, sheet.page.columns(), sheet.page.rows(), glyphs.size());
    for (const auto& [name, glyph] : glyphs) {
        const SheetSlot& slot = sheet.slots.at(name);
        text +=
            fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n",
                        static_cast<int>(name[0]), slot.x, slot.y, slot.width, slot.height, std::lround(glyph.corner.x),
                        base - std::lround(glyph.corner.y), std::lround(glyph.advance));
    }
    return {std::move(sheet.page), std::move(text)};
}

}  // namespace art

#pragma once

#include "art/kit/Text.h"

namespace art {

struct ButtonLooks {
    Picture normal;
    Picture pressed;
    Picture disabled;
};

/// A brush that is given a `Size` makes a picture of exactly that size.
namespace brush {

// Finishes for any shape, painted onto a canvas.

/// A rounded metal wire along the outline.
void rim(Picture& canvas, const Shape& outline, double width = 3, const Fill& material = gold());
/// Fills the shape like a boiled sweet: shaded, lit from below, with a highlight over its upper half.
void gloss(Picture& canvas, const Shape& area, Color base);
/// Darkens (or lights) the shape from its edge inward.
void innerGlow(Picture& canvas, const Shape& area, Color light, double reach);

// Controls and furniture. A radius below 0 is chosen to suit the size.

/// The glossy, gold-rimmed body of a button, without a caption.
Picture plate(Size size, Color base, double radius = -1);
/// Pressed and disabled looks for any picture.
ButtonLooks looks(const Picture& normal);
/// The caption is sized to fit; "\n" makes two lines.
ButtonLooks button(Size size, std::string_view caption, Color base = color::kGreen);
ButtonLooks roundButton(double diameter, const Picture& face, Color base = color::kBlue);
ButtonLooks closeButton(double diameter = 40);
/// A dark hollow for numbers and rows.
Picture well(Size size, Color base = color::kNight, double radius = -1);
/// The body of a dialog.
Picture panel(Size size, Color base = color::kPurple);
/// A strip across the screen with golden edges.
Picture bar(Size size, Color base = color::kPurple);
/// The filling of a progress bar.
Picture meter(Size size, Color base = color::kBlue);
/// A title on a banner with folded tails. About 60 high suits a dialog.
Picture ribbon(Size size, std::string_view title, Color base = color::kRed);
/// A gold-rimmed tile with rays from its middle.
Picture card(Size size, Color base, const Fill& material = gold());
/// A starburst sticker: "50%\nOFF".
Picture badge(double diameter, std::string_view words, Color base = color::kRed);
/// A cream speech bubble whose tail ends at `tip`, on or near the picture's edge; `body` is the part to write on.
Picture bubble(Size size, Rect body, Point tip);
/// A full-screen ground of rays and soft lights.
Picture backdrop(Color base = color::kPurple, Size size = kScreen);

// Things.

/// A colour emoji whose longer side is `size`, bare.
Picture emoji(std::string_view glyph, double size);
/// The same with a dark edge and a shadow, which need a few points more.
Picture pictogram(std::string_view glyph, double size);
Picture coin(double diameter);
/// A heap of coins, for prizes and packs.
Picture coinPile(Size size, int coins = 24);
Picture diamond(double width, Color base = 0x45c4ff);
Picture star(double diameter, Color base = color::kGold);
/// A golden chevron pointing right; mirror it for left.
Picture arrow(double height);
Picture tick(double size, Color base = color::kGreen);
Picture cross(double size, Color base = color::kRed);

// Light. These suit additive blending.

Picture glow(double diameter, Color light = color::kGold);
Picture sparkle(double diameter, Color light = color::kCream);
/// Beams that fade towards the edge.
Picture rays(double diameter, Color light = color::kGold, int beams = 16);
/// A shining outline of `size`, with `reach` more on every side.
Picture halo(Size size, Color light = color::kGold, double radius = 12, double reach = 8);
/// Out-of-focus lights.
Picture bokeh(Size size, Color light = color::kWhite, int count = 30, unsigned seed = 1);
/// Scattered sparkles.
Picture glitter(Size size, int count = 20, unsigned seed = 1);

}  // namespace brush
}  // namespace art

/*
 * Computes colour shades and builds gradients from them. The named fills either place their stops
 * by hand or have evenly space them, and the materials get their hues from lighter and darker.
 */
#include "art/kit/Color.h"

#include <algorithm>

namespace art {
namespace {

Fill evenly(Fill::Kind kind, std::initializer_list<Color> colors) {
    std::vector<Fill::Stop> stops;
    // Three colours land at 0, 0.5 and 1; the lower bound keeps a single colour from dividing by
    // zero.
    const double gaps = std::max<double>(1, colors.size() - 1);
    for (Color each : colors) stops.push_back({stops.size() / gaps, each});
    return {kind, std::move(stops)};
}

}  // namespace

Color Color::lighter(double share) const {
    Color result = *this;
    // Brighter components close their gap to white faster, which preserves the hue.
    for (double* part : {&result.r, &result.g, &result.b}) *part = 1 - (1 - *part) * std::pow(1 - share, 0.8 + *part);
    return result;
}

Color Color::darker(double share) const {
    const double strongest = std::max({r, g, b, 0.01});
    Color result = *this;
    // Weaker components fade faster: a share of 0.5 turns (1, 0.5, 0) into about (0.5, 0.18, 0).
    // The 0.01 above keeps black from dividing by zero.
    for (double* part : {&result.r, &result.g, &result.b}) *part *= std::pow(1 - share, 2 - *part / strongest);
    return result;
}

Fill vertical(std::initializer_list<Color> colors) {
    return evenly(Fill::Kind::Vertical, colors);
}

Fill horizontal(std::initializer_list<Color> colors) {
    return evenly(Fill::Kind::Horizontal, colors);
}

Fill radial(std::initializer_list<Color> colors) {
    return evenly(Fill::Kind::Radial, colors);
}

Fill metal(Color base) {
    return {Fill::Kind::Vertical,
            {{0, base.lighter(0.85)}, {0.42, base.lighter(0.15)}, {0.58, base.darker(0.14)}, {1, base.lighter(0.3)}}};
}

Fill shaded(Color base) {
    return vertical({base.lighter(0.45), base, base.darker(0.25)});
}

Fill gold() {
    return {Fill::Kind::Vertical, {{0, 0xfffbd8}, {0.38, 0xffdb4d}, {0.62, 0xf29d16}, {1, 0xffd75e}}};
}

Fill silver() {
    return {Fill::Kind::Vertical, {{0, 0xffffff}, {0.42, 0xe3ebf7}, {0.62, 0xa2b0cc}, {1, 0xe8eefa}}};
}

}  // namespace art

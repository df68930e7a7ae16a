/*
 * Sets text with Pango and returns it as outlines in points, with the baseline at y 0 and y
 * pointing up. `typeset` takes a layout from the calling thread's TypeCase, which builds one per
 * family on first use and checks through `locate` that the font is really there. `outlinesOf` then
 * copies each line out as a plain Shape, so nothing returned depends on a layout that the next
 * call overwrites. Emoji are bitmaps, not outlines, so they take a path of their own and are
 * cached as pictures.
 */
#include "art/kit/Typeface.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include "art/kit/Cairo.h"

namespace art {
namespace {

/// Text is set at this size and scaled, so that each face is loaded once.
constexpr double kMasterSize = 200;
constexpr double kEmojiSize = 109;

// `weight` is on the OpenType scale, where 400 is regular and 700 bold.
struct Family {
    const char* name;
    int weight;
};

constexpr Family kEmojiFamily{"Noto Color Emoji", 400};

Family familyOf(Face face) {
    switch (face) {
        case Face::Heavy: return {"League Spartan", 800};
        case Face::Book: return {"League Spartan", 500};
        case Face::Slab: return {"Roboto Slab", 700};
        case Face::Script: return {"Leckerli One", 400};
        default: return {"League Spartan", 700};
    }
}

std::filesystem::path locate(Family family) {
    using FontPattern = Owned<FcPattern, FcPatternDestroy>;
    // Fontconfig counts weights on a scale of its own, where bold is 200 rather than 700, hence
    // the conversion. The null at the end closes the argument list.
    const FontPattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.name, FC_WEIGHT, FcTypeInteger,
                                            FcWeightFromOpenType(family.weight), nullptr));
    // Fills in the properties left unset, which matching relies on.
    FcDefaultSubstitute(wanted.get());
    FcResult outcome{};
    const FontPattern found(FcFontMatch(nullptr, wanted.get(), &outcome));
    const auto property = [&](const char* key) {
        FcChar8* value = nullptr;
        const bool present = found && FcPatternGetString(found.get(), key, 0, &value) == FcResultMatch;
        // Copied into a string because the value belongs to `found`, which is freed on return. A
        // missing property becomes an empty string.
        return std::string(present ? reinterpret_cast<const char*>(value) : "");
    };
    // Fontconfig answers with the nearest font when the wanted one is absent, so only the family
    // name shows whether it was found.
    if (property(FC_FAMILY) != family.name)
        throw std::runtime_error(fmt::format("font {} is not installed", family.name));
    return property(FC_FILE);
}

/// Pango's objects belong to one thread, so each painting thread keeps its own, and with them what it has drawn.
class TypeCase {
public:
    static TypeCase& ofThisThread() {
        thread_local TypeCase typeCase;
        return typeCase;
    }

    // Gives the family's one layout, loaded with `text`. The layout stays owned here and the next
    // call for the same family replaces its contents, so read it before then.
    PangoLayout* set(std::string_view text, Family family, double size, double wrapWidth = 0) {
        // The key leaves out `size`, which counts only when the layout is first made. Each family
        // must therefore be asked for at one fixed size, as the callers do with `kMasterSize` and
        // `kEmojiSize`.
        auto& layout = layouts_[{family.name, family.weight}];
        if (!layout) layout = newLayout(family, size);
        // A width of -1 turns wrapping off.
        pango_layout_set_width(layout.get(), wrapWidth > 0 ? pango_units_from_double(wrapWidth) : -1);
        // An empty view may hold a null pointer, so a literal stands in for it. The length is
        // passed because a view need not end in a zero.
        pango_layout_set_text(layout.get(), text.empty() ? "" : text.data(), static_cast<int>(text.size()));
        if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
            throw std::runtime_error(fmt::format("font {} lacks a character of \"{}\"", family.name, text));
        }
        return layout.get();
    }

    // `std::less<>` allows a lookup by string_view without building a string.
    std::map<std::string, Picture, std::less<>> emoji;

private:
    using TextLayout = Owned<PangoLayout, g_object_unref>;

    TextLayout newLayout(Family family, double size) {
        locate(family);  // Pango would quietly take another family.
        const Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(fonts_.get()));
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        // Hinting would fit the glyphs to the pixel grid of the master size, and the distortion
        // would remain after scaling.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());

        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), family.name);
        pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(family.weight));
        // An absolute size is in device units, so the screen's resolution has no say in it.
        pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        // With fallback off, a character that the font lacks stays an unknown glyph, which `set`
        // counts and reports, instead of coming from another font.
        pango_attr_list_insert(attributes.get(), pango_attr_fallback_new(FALSE));

        // The layout takes its own references to the context and attributes and copies the font
        // description, so the owners above may release theirs.
        TextLayout layout(pango_layout_new(context.get()));
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_attributes(layout.get(), attributes.get());
        return layout;
    }

    Owned<PangoFontMap, g_object_unref> fonts_{pango_cairo_font_map_new()};
    std::map<std::pair<std::string, int>, TextLayout> layouts_;
};

Shape outlinesOf(PangoLayoutLine* line, double scale) {
    // On a bounded surface Cairo would drop the glyphs that lie far outside it.
    const Surface unbounded(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Context context(cairo_create(unbounded.get()));
    // Curves are flattened at the master size and scaled afterwards, so the tolerance is divided
    // by the scale. At size 20 the scale is 0.1 and the tolerance 0.4, which becomes 0.04 in the
    // result.
    cairo_set_tolerance(context.get(), 0.04 / scale);
    pango_cairo_layout_line_path(context.get(), line);
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path_flat(context.get()));

    Shape shape;
    // Each element is a header followed by its points, and `length` counts both. A flattened path
    // holds only moves, lines and closes, so `step[1]` is the one point of a move or a line; a
    // close has none and is skipped.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* step = path->data + i;
        if (step->header.type == CAIRO_PATH_CLOSE_PATH) continue;
        if (step->header.type == CAIRO_PATH_MOVE_TO) shape.outlines.emplace_back();
        shape.outlines.back().emplace_back(step[1].point.x * scale, -step[1].point.y * scale);
    }
    // Cairo follows a close with a move, which leaves an outline of a single point. Fewer than
    // three points enclose no area.
    std::erase_if(shape.outlines, [](const auto& outline) { return outline.size() < 3; });
    return shape;
}

}  // namespace

std::vector<TextLine> typeset(std::string_view text, Face face, double size, double wrapWidth) {
    const double scale = size / kMasterSize;
    // The wrap width is converted to the master size: 150 at size 20 becomes 1500. A width of 0
    // stays 0 and means no wrapping.
    PangoLayout* layout = TypeCase::ofThisThread().set(text, familyOf(face), kMasterSize, wrapWidth / scale);
    std::vector<TextLine> lines;
    for (int i = 0; i < pango_layout_get_line_count(layout); ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout, i);
        PangoRectangle extent;
        pango_layout_line_get_extents(line, nullptr, &extent);
        lines.push_back({outlinesOf(line, scale), pango_units_to_double(extent.width) * scale});
    }
    return lines;
}

double capHeight(Face face, double size) {
    // The baseline lies at 0, so the top of a flat capital is its height.
    return typeset("H", face, size)[0].shape.bounds().top();
}

std::filesystem::path fontFile(Face face) {
    return locate(familyOf(face));
}

// The reference points into the calling thread's cache and stays valid as more emoji are added,
// until that thread ends.
const Picture& emojiBitmap(std::string_view emoji) {
    TypeCase& typeCase = TypeCase::ofThisThread();
    if (auto known = typeCase.emoji.find(emoji); known != typeCase.emoji.end()) return known->second;

    PangoLayout* layout = typeCase.set(emoji, kEmojiFamily, kEmojiSize);
    int width = 0;
    pango_layout_get_pixel_size(layout, &width, nullptr);
    // One pictogram is between 109 and 163.5 wide here. A sequence that the font cannot join into
    // one is set as several side by side, and comes out too wide.
    if (width < kEmojiSize || width > 1.5 * kEmojiSize) {
        throw std::runtime_error(fmt::format("\"{}\" is not one pictogram", emoji));
    }
    Picture bitmap(Size{kEmojiSize, kEmojiSize});
    pango_cairo_show_layout(Context(cairo_create(surfaceOf(bitmap).get())).get(), layout);
    return typeCase.emoji.emplace(emoji, bitmap.trimmed()).first->second;
}

}  // namespace art

/// Asked by LeakSanitizer: the font libraries keep their tables until the program ends.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): its name is given
    return "leak:libfontconfig\nleak:libpango\nleak:libglib\n";
}

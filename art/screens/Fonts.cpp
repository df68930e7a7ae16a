/*
 * Writes the game's bitmap fonts from text styles, and its outline fonts as copies of the kit's
 * own font files under the names listed here.
 */
#include "art/kit/Kit.h"

namespace art {

void paintFonts(Studio& studio) {
    const Folder fonts = studio.res("fonts");

    const std::pair<int, TextStyle> bitmapFonts[] = {
        {1, style::caption(40)},
        {2, style::caption(48)},
        {3, style::gold(40)},
        {4, style::gold(40).in(Face::Heavy)},
        {5, style::caption(52).in(Face::Heavy).colored(vertical({color::kWhite, color::kCream, 0xffd24d}))},
        {6, style::gold(36).in(Face::Heavy)},
        {10, style::gold(48)},
        {11, style::caption(36)},
        {13, style::headline(110)},
        {17, style::caption(48)},
        {18, style::gold(36)},
        {19, style::gold(56)},
        {20, style::headline(84)},
        {22, style::caption(36)},
        {23, style::headline(96)},
        {26, style::gold(28)},
        {27, style::caption(32)},
        {28, style::gold(44)},
        {29, style::caption(44)},
        {30, style::gold(64)},
    };
    // The number is part of the file name, so 13 gives "ziti13.fnt", which the free-spin dialog
    // asks for by path. Renumbering an entry breaks such labels.
    for (const auto& [index, look] : bitmapFonts) fonts.font(fmt::format("ziti{}.fnt", index), look);

    const std::pair<const char*, Face> outlineFonts[] = {
        {"USUZI.ttf", Face::Heavy},
        {"ziti8.ttf", Face::Sans},
        {"eurostile.ttf", Face::Sans},
        {"ARLRDBD_new.ttf", Face::Sans},
        {"MinionPro-Regular.otf", Face::Slab},
        {"utsaah.ttf", Face::Book},
        {"BRITANIC.ttf", Face::Heavy},
        {"BKANT.ttf", Face::Slab},
        {"OstrichSans-Heavy.ttf", Face::Heavy},
        {"ziti2.ttf", Face::Sans},
    };
    // The bytes are copied unchanged, whatever the name's extension says. Names that share a face
    // get identical files, as "ziti8.ttf" and "ziti2.ttf" do.
    for (const auto& [name, face] : outlineFonts) fonts.write(name, readFile(fontFile(face)));
}

}  // namespace art

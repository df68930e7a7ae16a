/*
 * Collects what a recipe paints as named bytes in memory and hands them over at the end. A Folder
 * is a light handle that puts two prefixes before a name: one for the key in the Files map it
 * writes to, one for the path the game uses. Pictures, sounds, sheets and fonts are encoded at
 * once and end in `write`, while a layout stays with the Studio to be filled in later. So `finish`
 * has to come last. Folders point into their Studio, which must outlive them and stay where it is.
 */
#include "art/kit/Studio.h"

#include <stdexcept>

#include <fmt/printf.h>

#include "art/kit/LayoutFile.h"

namespace art {
namespace {

const std::string kInstalled = "res/";
const std::string kServed = "www/slots_game_0001/Resources/";

// "a" becomes "a/", while "a/" and the empty name stay as they are, so that an empty folder adds
// no stray slash.
std::string asPrefix(const std::string& folder) {
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

std::string withExtension(const std::string& name, const char* extension) {
    return std::filesystem::path(name).replace_extension(extension);
}

std::string folderOf(const std::string& name) {
    return std::filesystem::path(name).parent_path();
}

std::string fileNameOf(const std::string& name) {
    return std::filesystem::path(name).filename();
}

}  // namespace

Folder::Folder(Studio& studio, Files& files, std::string filePrefix, std::string gamePrefix)
    : studio_(&studio), files_(&files), filePrefix_(std::move(filePrefix)), gamePrefix_(std::move(gamePrefix)) {}

// Both prefixes grow alike: `res("ui").sub("icons")` writes below "res/ui/icons/" and tells the
// game "ui/icons/".
Folder Folder::sub(const std::string& name) const {
    return {*studio_, *files_, filePrefix_ + asPrefix(name), gamePrefix_ + asPrefix(name)};
}

void Folder::write(const std::string& name, std::string bytes) const {
    // When the name is taken, `try_emplace` leaves `bytes` unmoved, so the comparison below still
    // sees them. Saving equal bytes again is accepted and changes nothing.
    const auto [file, added] = files_->try_emplace(filePrefix_ + name, std::move(bytes));
    if (!added && file->second != bytes) throw std::runtime_error(path(name) + " is saved twice");
}

Image Folder::save(const std::string& name, const Picture& picture) const {
    write(name, name.ends_with(".jpg") ? encodeJpeg(picture) : encodePng(picture));
    return {path(name), picture};
}

void Folder::save(const ButtonLooks& looks, const std::string& normal, const std::string& pressed,
                  const std::string& disabled) const {
    if (!normal.empty()) save(normal, looks.normal);
    if (!pressed.empty()) save(pressed, looks.pressed);
    if (!disabled.empty()) save(disabled, looks.disabled);
}

std::string Folder::save(const std::string& name, const Particles& system) const {
    // The texture is kept in the folder part of `name`, so "fx/a.plist" gets its picture in "fx/",
    // and the encoded system refers to it by the game's path.
    write(name, encodeParticles(system, sub(folderOf(name)).keep(system.texture).path));
    return path(name);
}

void Folder::save(const std::string& name, const Sound& sound) const {
    write(name, encodeMp3(sound));
}

Image Folder::keep(const Picture& picture) const {
    const auto pixels = picture.pixels();
    // The digest covers the pixels alone; the width and height in the name tell apart pictures
    // that hold the same pixels in another shape.
    const std::string digest = md5({reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()});
    // JPEG is far smaller and quicker for a backdrop.
    const bool backdrop = picture.width() >= kScreen.width && picture.height() >= kScreen.height &&
                          std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    const std::string name =
        fmt::format("{}x{}-{:.10}.{}", picture.width(), picture.height(), digest, backdrop ? "jpg" : "png");
    // The name follows from the contents, so a name already present means the same picture, and
    // encoding it again is skipped.
    return files_->contains(filePrefix_ + name) ? Image(path(name), picture) : save(name, picture);
}

void Folder::frames(const std::string& pattern, const Frames& pictures, int first) const {
    for (const auto& [name, picture] : numbered(pattern, pictures, first)) save(name, picture);
}

void Folder::sheet(const std::string& name, const NamedPictures& pictures) const {
    const Sheet packed = packSheet(pictures);
    save(name + ".png", packed.page);
    write(name + ".plist", encodeSheet(packed.slots));
}

void Folder::font(const std::string& name, const TextStyle& look) const {
    const std::string pageName = withExtension(name, ".png");
    // The description names its page without a folder, since the two files lie side by side:
    // "fonts/a.fnt" refers to "a.png".
    const BitmapFont packed = packFont(look, fileNameOf(pageName));
    save(pageName, packed.page);
    write(name, packed.description);
}

Node Folder::layout(const std::string& name) const {
    auto file = std::make_unique<Layout>(sub(folderOf(name)), fileNameOf(name));
    return studio_->layouts_.emplace_back(std::move(file))->root();
}

Node Folder::skeleton(const std::string& name) const {
    return layout(name + ".json");
}

NamedPictures numbered(const std::string& pattern, const Frames& pictures, int first) {
    NamedPictures named;
    // Names that coincide overwrite each other and leave fewer entries than pictures, which is how
    // the check below notices a pattern without a number.
    for (const Picture& picture : pictures) named[fmt::sprintf(pattern, first++)] = picture;
    if (named.size() != pictures.size()) throw std::runtime_error(pattern + " holds no number");
    return named;
}

Studio::Studio(std::filesystem::path sourceRoot) : sourceRoot_(std::move(sourceRoot)) {}

Studio::~Studio() = default;

Folder Studio::res(const std::string& folder) {
    return Folder(*this, loose_, kInstalled, "").sub(folder);
}

Folder Studio::server(const std::string& folder) {
    return Folder(*this, loose_, kServed, "").sub(folder);
}

Folder Studio::zip(const std::string& name, const std::string& folder) {
    // Names inside the archive start at its own root, and only the game's path carries `folder`.
    // The reference to the map's entry stays valid as more zips are added.
    return {*this, zips_[name], "", asPrefix(folder)};
}

std::optional<std::string> Studio::read(const std::string& path) {
    // Noted before the file is looked for, so a path that is absent today still counts as an
    // input.
    inputs_.push_back(path);
    if (!std::filesystem::exists(sourceRoot_ / path)) return std::nullopt;
    return readFile(sourceRoot_ / path);
}

Files Studio::finish() {
    // Layouts write into the loose files and the zips alike, so they are saved before a zip is
    // encoded.
    for (const auto& layout : layouts_) layout->save();
    for (const auto& [name, files] : zips_) {
        std::string bytes = encodeZip(files);
        // The digest is taken first, because the next line moves the bytes away.
        server().write(name + ".md5", md5(bytes));
        server().write(name + ".zip", std::move(bytes));
    }
    // Empties the Studio of its loose files, so `finish` is good for one call.
    return std::move(loose_);
}

}  // namespace art

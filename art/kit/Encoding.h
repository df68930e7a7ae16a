#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace art {

class Picture;
class Sound;
struct Particles;

/// File contents by relative path.
using Files = std::map<std::string, std::string>;

std::string encodePng(const Picture& picture);
std::string encodeJpeg(const Picture& picture);
std::string encodeMp3(const Sound& sound);
std::string encodeParticles(const Particles& system, const std::string& texturePath);
/// The same files always give the same bytes.
std::string encodeZip(const Files& files);

/// Where a frame lies on a sheet, in pixels from the top left.
struct SheetSlot {
    int x, y, width, height;
};
std::string encodeSheet(const std::map<std::string, SheetSlot>& slots);

std::string md5(std::string_view bytes);

/// Both throw when they fail. Writing makes the folders it needs.
std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace art

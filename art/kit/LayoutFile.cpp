/*
 * Turns the node tree into JSON and hands out the paths its properties refer to. Nodes are written
 * recursively, while image paths gather in an atlas as they are asked for, so saving comes after
 * the last change to the layout.
 */
#include "art/kit/LayoutFile.h"

#include <fmt/format.h>

namespace art {
namespace {

using nlohmann::json;

json describe(const NodeData& node) {
    json out = node.properties;
    for (const auto& [property, keys] : node.tracks) {
        for (const auto& [frame, key] : keys) {
            json& written = out["tracks"][property].emplace_back(json::array({frame, key.value}));
            if (key.holds) written.push_back("hold");
        }
    }
    for (const NodeData& child : node.children) out["children"].push_back(describe(child));
    return out;
}

std::string stemOf(const std::string& name) {
    return std::filesystem::path(name).stem();
}

}  // namespace

std::string Layout::pathOf(const Image& image) {
    // An image without a path must carry a picture, since it is dereferenced here.
    const std::string path = image.path.empty() ? folder_.keep(*image.picture).path : image.path;
    atlas_[path] = path;
    return path;
}

std::string Layout::pathOf(const Particles& system) {
    // The counter gives each particle system in the layout a file of its own.
    return folder_.save(fmt::format("{}-particles{}.plist", stemOf(name_), ++particleFiles_), system);
}

void Layout::save() const {
    json file{{"root", describe(root_)}, {"events", events_}};
    // Only a skeleton gets named animations and a second file listing its image paths.
    if (name_.ends_with(".json")) {
        file["animations"] = animations_;
        folder_.write(stemOf(name_) + ".atlas", atlas_.dump());
    }
    folder_.write(name_, file.dump());
}

}  // namespace art

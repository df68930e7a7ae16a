#include "engine/layout/LayoutWarmUp.h"

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "engine/effects/ParticleRecipe.h"
#include "engine/layout/LayoutData.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"

namespace engine {
namespace {

/// The cache's and the warm-up's own: one more means that a tree is built from the layout, that a node draws the
/// picture, that a label writes with the font, or that a particle system plays the file.
constexpr long kUnbuiltHolders = 2;
/// Each reads a file's header.
constexpr int kLookUpsPerFrame = 24;
/// For the folders of what is prepared to be read into memory before their files are looked up.
constexpr int kFramesToWaitForReading = 6;
constexpr std::string_view kSkeletonEnding = ".json";
constexpr std::string_view kAtlasEnding = ".atlas";

/// The pictures, bitmap fonts and particle files that a tree built from it shows, at once or as it plays. Frames of
/// sheets belong to sheets that are loaded with the machine.
void collect(const NodeData& node, std::vector<std::string>& files) {
    const auto add = [&files](const std::string& file) {
        if (!file.empty() && file.front() != '#') files.push_back(file);
    };
    for (const std::string* file : {&node.image, &node.normal, &node.pressed, &node.disabled, &node.stencil})
        add(*file);
    for (const auto& key : node.tracks.image.keys) add(key.value);
    if (node.text.font.ends_with(".fnt")) add(node.text.font);
    if (node.type == NodeType::particles) add(node.file);
    for (const NodeData& child : node.children) collect(child, files);
}

void addPicturesOf(const Node& node, std::vector<std::shared_ptr<Texture>>& pictures) {
    const auto add = [&pictures](std::shared_ptr<Texture> texture) {
        if (texture && std::ranges::count(pictures, texture) == 0) pictures.push_back(std::move(texture));
    };
    TextureCache& textures = director().textures();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && !sprite->picture().empty()) {
        add(textures.picture(sprite->picture()).texture);
    } else if (const auto* button = dynamic_cast<const Button*>(&node)) {
        for (const std::string_view look : button->looks()) add(textures.picture(look).texture);
    } else if (const auto* label = dynamic_cast<const Label*>(&node); label && label->font()) {
        for (auto& page : label->font()->pages()) add(std::move(page));
    }
    for (const auto& child : node.children()) addPicturesOf(*child, pictures);
}

/// What is shown with a file lies mostly beside it: the frames of an animation, the pictures of a layout. Those that
/// the show opens on the main thread then need not wait for the disk.
Files::ReadAhead readAheadFoldersOf(const std::vector<std::string>& names) {
    std::vector<std::string> folders;
    for (const std::string& name : names) {
        std::string folder = std::filesystem::path{name}.parent_path().string();
        if (!folder.empty() && std::ranges::find(folders, folder) == folders.end())
            folders.push_back(std::move(folder));
    }
    return director().files().readAhead(folders);
}

}  // namespace

std::vector<std::shared_ptr<Texture>> picturesOf(const Node& root) {
    std::vector<std::shared_ptr<Texture>> pictures;
    addPicturesOf(root, pictures);
    return pictures;
}

/// Written by the parsing thread before it sets `isDone`, and read by the main thread after.
struct LayoutWarmUp::Parse {
    std::atomic<bool> isDone = false;
    std::shared_ptr<LayoutData> data;
    std::shared_ptr<Atlas> atlas;
};

void LayoutWarmUp::ctor() {
    setName("layoutWarmUp");
    setVisible(false);
    setUpdate([this](Seconds) { update(); });
}

LayoutWarmUp::~LayoutWarmUp() = default;

void LayoutWarmUp::prepare(const std::vector<std::string>& names) {
    std::vector<Prepared> kept;
    Files& files = director().files();
    const auto nameOf = [](const Prepared& each) -> const std::string& { return each.source.name; };
    for (const std::string& name : names) {
        if (std::ranges::find(kept, name, nameOf) != kept.end()) continue;
        const auto same = std::ranges::find(prepared_, name, nameOf);
        if (same != prepared_.end()) {
            kept.push_back(std::move(*same));
            continue;
        }
        auto source = files.source(name);
        if (!source) continue;
        const bool isSkeleton = name.ends_with(kSkeletonEnding);
        if (!name.ends_with(".csb") && !isSkeleton) {
            kept.push_back({.source = std::move(*source), .files = {name}, .isPicture = true});
            continue;
        }
        std::optional<Files::Source> atlas;
        if (isSkeleton) {
            atlas = files.source(name.substr(0, name.size() - kSkeletonEnding.size()) + std::string{kAtlasEnding});
        }
        auto parse = std::make_shared<Parse>();
        parser_.post([parse, source = *source, atlas] {
            try {
                parse->data = LayoutData::load(source);
                if (atlas) parse->atlas = Atlas::load(*atlas);
            } catch (const std::exception&) {
                // Loaded again where it shows, which reports why it is of no use.
            }
            parse->isDone.store(true, std::memory_order_release);
        });
        kept.push_back({.source = std::move(*source), .atlas = std::move(atlas), .parse = std::move(parse)});
    }
    prepared_ = std::move(kept);
    readAhead_ = readAheadFoldersOf(names);
    framesWaitedForReading_ = 0;
}

void LayoutWarmUp::keep(std::vector<std::shared_ptr<Texture>> pictures) {
    kept_ = std::move(pictures);
    isKeptResident_ = false;
}

std::vector<std::string> LayoutWarmUp::held() const {
    std::vector<std::string> names;
    for (const Prepared& each : prepared_) names.push_back(each.source.name);
    return names;
}

bool LayoutWarmUp::isReady() const {
    return isKeptResident_ && std::ranges::all_of(prepared_, &Prepared::isResident);
}

bool LayoutWarmUp::awaitsWorkAhead() const {
    // Where the renderer takes no pictures ahead, none is decoded ahead.
    const TextureCache& cache = director().textures();
    const bool decodesAhead = cache.preloads();
    const auto decodes = [&](const std::vector<std::shared_ptr<Texture>>& textures) {
        return decodesAhead &&
               std::ranges::any_of(textures, [&](const auto& texture) { return cache.isDecoding(*texture); });
    };
    if (readAhead_ && !readAhead_->load(std::memory_order_acquire)) return true;
    return decodes(kept_) || std::ranges::any_of(prepared_, [&](const Prepared& each) {
               return (each.parse && !each.parse->isDone.load(std::memory_order_acquire)) || decodes(each.textures);
           });
}

void LayoutWarmUp::update() {
    std::erase_if(prepared_, [this](Prepared& each) {
        if (!each.isPicture && !each.data && !finishParse(each)) return !each.parse;
        // Something shown elsewhere may not be drawn yet, such as a font that a hidden label holds.
        return isShown(each) && each.isResident;
    });
    TextureCache& textures = director().textures();
    if (!isKeptResident_) isKeptResident_ = textures.makeResident(kept_);
    // Each look-up reads a file's header, which waits for the disk unless the file has been read ahead. The reading
    // is waited for a few frames at most: on a busy machine it may lag far behind, and then the headers are read here.
    const bool isReading = readAhead_ && !readAhead_->load(std::memory_order_acquire);
    int share = isReading && framesWaitedForReading_++ < kFramesToWaitForReading ? 0 : kLookUpsPerFrame;
    for (Prepared& each : prepared_) {
        if ((!each.data && !each.isPicture) || each.isResident) continue;
        lookUp(each, share);
        each.isResident = textures.makeResident(each.textures) && each.files.empty();
    }
}

bool LayoutWarmUp::isShown(const Prepared& each) {
    if (!each.isPicture) return each.data.use_count() > kUnbuiltHolders;
    // A font's pages and a particle file's picture are held by what is made of the file as well, and that by its show.
    if (!each.fonts.empty()) return each.fonts.front().use_count() > kUnbuiltHolders;
    if (!each.recipes.empty()) return each.recipes.front().use_count() > kUnbuiltHolders;
    return !each.textures.empty() && each.textures.front().use_count() > kUnbuiltHolders;
}

bool LayoutWarmUp::finishParse(Prepared& layout) {
    if (!layout.parse->isDone.load(std::memory_order_acquire)) return false;
    const auto parse = std::exchange(layout.parse, nullptr);
    if (!parse->data) return false;
    Files& files = director().files();
    files.adopt(layout.source, std::move(parse->data));
    layout.data = files.load<LayoutData>(layout.source.name);
    if (!layout.data) return false;
    collect(layout.data->root, layout.files);
    if (layout.atlas && parse->atlas) {
        files.adopt(*layout.atlas, std::move(parse->atlas));
        if (const auto atlas = files.load<Atlas>(layout.atlas->name)) {
            for (std::string& file : layout.files) file = pictureFile(atlas.get(), file);
        }
    }
    std::ranges::sort(layout.files);
    const auto [from, to] = std::ranges::unique(layout.files);
    layout.files.erase(from, to);
    readAhead_ = readAheadFoldersOf(layout.files);
    framesWaitedForReading_ = 0;
    return true;
}

void LayoutWarmUp::lookUp(Prepared& layout, int& share) {
    Files& files = director().files();
    for (; share > 0 && !layout.files.empty(); --share) {
        const std::string name = std::move(layout.files.back());
        layout.files.pop_back();
        if (!files.exists(name)) continue;  // Reported where it shows.
        std::vector<std::shared_ptr<Texture>> found;
        if (name.ends_with(".fnt")) {
            if (auto font = Font::named(name)) {
                found = font->pages();
                layout.fonts.push_back(std::move(font));
            }
        } else if (name.ends_with(".plist")) {
            if (auto recipe = files.load<ParticleRecipe>(name); recipe && recipe->picture.texture) {
                found.push_back(recipe->picture.texture);
                layout.recipes.push_back(std::move(recipe));
            }
        } else if (auto texture = director().textures().picture(name).texture) {
            found.push_back(std::move(texture));
        }
        for (auto& texture : found) {
            if (std::ranges::count(layout.textures, texture) == 0) layout.textures.push_back(std::move(texture));
        }
    }
}

}  // namespace engine

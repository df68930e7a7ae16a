#pragma once

#include <cstdint>
#include <map>

#include "engine/files/Files.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Track.h"
#include "engine/scene/Label.h"
#include "engine/widgets/DragView.h"

namespace engine {

enum class NodeType : std::uint8_t {
    node,
    sprite,
    button,
    label,
    color,
    progress,
    particles,
    clip,
    scroll,
    pages,
    textField
};

struct Tracks {
    Track<Vec2> position, scale;
    Track<float> rotation, opacity;
    Track<Color> color;
    Track<bool> visible;
    Track<std::string> image;

    bool any() const { return position || scale || rotation || opacity || color || visible || image; }
};

/// The keys of the node types that show text.
struct TextData {
    std::string font, text, placeholder;
    float fontSize = 18;
    std::optional<Align> align;
    std::optional<float> wrap, fit;
    Color outlineColor = kBlack;
    float outlineWidth = 0;
    std::optional<int> maxLength;
};

/// One node of a layout file, with the keys that docs/formats.md describes.
struct NodeData {
    NodeType type = NodeType::node;
    std::string name;
    int tag = -1;
    int z = 0;
    Vec2 position;
    Vec2 scale{1, 1};
    std::optional<Vec2> anchor;
    std::optional<Size> size, inner;
    float rotation = 0;
    float opacity = 255;
    float percent = 0;
    Color color, fill;
    bool visible = true;
    bool flipX = false, flipY = false, bounce = false;
    Blend blend = Blend::normal;
    Direction direction = Direction::vertical;
    std::string image, normal, pressed, disabled, file, stencil;
    TextData text;
    Tracks tracks;
    std::vector<NodeData> children;
};

struct FrameEvent {
    int frame;
    std::string name;
};

/// A layout or skeleton file. It is parsed once and shared by every tree that is built from it.
struct LayoutData {
    static std::shared_ptr<LayoutData> load(const Files::Source& source);

    NodeData root;
    std::vector<FrameEvent> events;  ///< By rising frame.
    std::map<std::string, FrameRange, std::less<>> animations;
};

/// The picture files behind the image names of a skeleton.
struct Atlas {
    static std::shared_ptr<Atlas> load(const Files::Source& source);

    std::map<std::string, std::string> files;
};

/// The file for an image name. Without an atlas, or an entry in it, that is the name itself.
std::string pictureFile(const Atlas* atlas, const std::string& image);

}  // namespace engine

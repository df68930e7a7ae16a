/*
 * Turns the JSON of a layout or an atlas into the structs that trees are built from. The text is
 * parsed into a Json value and handed to a read overload, and these call one another down to
 * single numbers and words. Keys looks up the optional members of an object and leaves a field at
 * its default where the member is absent. Json errors and the readers' own checks both come out as
 * FileError, and a half-filled result is dropped on the way.
 */
#include "engine/layout/LayoutData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/files/FileError.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The root is at depth 0, so a node 64 levels below it is still read and one at 65 throws. This
// bounds the recursion of readNode and, with it, that of code that walks the finished tree, such
// as Layout::build.
constexpr int kMaxDepth = 64;
/// No number of a sound file comes near this, and every one up to it fits an int.
constexpr double kMaxMagnitude = 1e9;

template <class T>
using Names = std::initializer_list<std::pair<std::string_view, T>>;

template <class T>
T named(const Json& json, Names<T> names) {
    // A value that is not a string throws a Json type error here. Words have to match exactly,
    // case included.
    const auto& text = json.get_ref<const std::string&>();
    for (const auto& [name, value] : names) {
        if (name == text) return value;
    }
    throw FileError(fmt::format("unknown word \"{}\"", text));
}

const Json::array_t& listOf(const Json& json) {
    // Iterating a Json directly would also accept an object or a single value, so this insists on
    // an array.
    return json.get_ref<const Json::array_t&>();
}

// Being no template, this is chosen over the number reader for a bool, and it refuses 1 and 0.
void read(const Json& json, bool& value) {
    json.get_to(value);
}

void read(const Json& json, std::string& value) {
    json.get_to(value);
}

template <Number T>
void read(const Json& json, T& value) {
    const auto number = json.get<double>();
    // Checked before the cast, since converting a double that an int cannot hold is undefined.
    // Whole-number fields lose the fraction toward zero: 2.7 becomes 2 and -2.7 becomes -2.
    if (std::abs(number) > kMaxMagnitude) throw FileError("a number is out of range");
    value = static_cast<T>(number);
}

void read(const Json& json, Vec2& value) {
    read(json.at(0), value.x);
    read(json.at(1), value.y);
}

void read(const Json& json, Size& value) {
    read(json.at(0), value.width);
    read(json.at(1), value.height);
}

void read(const Json& json, Color& value) {
    const auto channel = [&json](std::size_t index) {
        // Clamped before the cast, so 300 gives 255, -5 gives 0 and 127.9 gives 127.
        return static_cast<std::uint8_t>(std::clamp(json.at(index).get<double>(), 0.0, 255.0));
    };
    value = {channel(0), channel(1), channel(2)};
    if (json.size() > 3) value.a = channel(3);
}

void read(const Json& json, NodeType& value) {
    using enum NodeType;
    value = named<NodeType>(json, {{"node", node},
                                   {"sprite", sprite},
                                   {"button", button},
                                   {"label", label},
                                   {"color", color},
                                   {"progress", progress},
                                   {"particles", particles},
                                   {"clip", clip},
                                   {"scroll", scroll},
                                   {"pages", pages},
                                   {"textField", textField}});
}

void read(const Json& json, Blend& value) {
    value = named<Blend>(json, {{"normal", Blend::normal}, {"add", Blend::add}});
}

void read(const Json& json, Align& value) {
    value = named<Align>(json, {{"left", Align::left}, {"center", Align::center}, {"right", Align::right}});
}

void read(const Json& json, Direction& value) {
    value = named<Direction>(json, {{"vertical", Direction::vertical}, {"horizontal", Direction::horizontal}});
}

void read(const Json& json, Easing& value) {
    using enum Easing::Curve;
    value.curve = named<Easing::Curve>(json, {{"linear", linear},
                                              {"in", in},
                                              {"out", out},
                                              {"inOut", inOut},
                                              {"sineIn", sineIn},
                                              {"sineOut", sineOut},
                                              {"sineInOut", sineInOut},
                                              {"backIn", backIn},
                                              {"backOut", backOut},
                                              {"bounceOut", bounceOut},
                                              {"elasticOut", elasticOut}});
}

template <class T>
void read(const Json& json, std::optional<T>& value) {
    // Reached only for a key that is present, so an empty optional means that the file said
    // nothing.
    read(json, value.emplace());
}

template <class T>
void read(const Json& json, Track<T>& track) {
    for (const Json& entry : listOf(json)) {
        auto& key = track.keys.emplace_back();
        read(entry.at(0), key.frame);
        read(entry.at(1), key.value);
        // The size is tested first because indexing a const Json array beyond its end is
        // undefined. The word "hold" is not among the Easing words and would throw there, so it is
        // caught here: [10, 1, "hold"] sets holds and leaves easing at its default.
        key.holds = entry.size() > 2 && entry[2] == "hold";
        if (entry.size() > 2 && !key.holds) read(entry[2], key.easing);
    }
    // Keys are checked and not sorted, unlike events. Equal frames pass, as in 0, 10, 10, whereas
    // 0, 10, 5 is refused.
    if (!std::ranges::is_sorted(track.keys, {}, &Track<T>::Key::frame)) throw FileError("keys are out of order");
}

/// Reads the optional keys of one object.
class Keys {
public:
    // Only a reference is kept, so the Json must outlive this object. Anything but a JSON object
    // throws.
    explicit Keys(const Json& object) : object_(object.get_ref<const Json::object_t&>()) {}

    const Json* find(std::string_view key) const {
        const auto found = object_.find(key);
        return found == object_.end() ? nullptr : &found->second;
    }

    template <class T>
    const Keys& operator()(std::string_view key, T& value) const {
        // A key that is present with null does not count as absent: it is read, and the readers
        // refuse null.
        if (const Json* json = find(key)) read(*json, value);
        return *this;
    }

private:
    const Json::object_t& object_;
};

void readText(const Keys& keys, TextData& text) {
    keys("font", text.font)("text", text.text)("fontSize", text.fontSize)("align", text.align);
    keys("wrap", text.wrap)("fit", text.fit)("placeholder", text.placeholder)("maxLength", text.maxLength);
    if (const Json* outline = keys.find("outline")) {
        Keys{*outline}("color", text.outlineColor)("width", text.outlineWidth);
    }
}

void readTracks(const Keys& keys, Tracks& tracks) {
    keys("position", tracks.position)("scale", tracks.scale)("rotation", tracks.rotation);
    keys("opacity", tracks.opacity)("color", tracks.color)("visible", tracks.visible)("image", tracks.image);
}

void readNode(const Json& json, NodeData& node, int depth) {
    if (depth > kMaxDepth) throw FileError("nodes are nested too deeply");
    const Keys keys{json};
    // Keys that are not asked for by name are ignored, so a misspelt one leaves its field at the
    // default without an error.
    keys("type", node.type)("name", node.name)("tag", node.tag)("z", node.z)("visible", node.visible);
    keys("position", node.position)("anchor", node.anchor)("scale", node.scale)("size", node.size);
    keys("rotation", node.rotation)("opacity", node.opacity)("color", node.color);
    keys("image", node.image)("blend", node.blend)("flipX", node.flipX)("flipY", node.flipY);
    keys("normal", node.normal)("pressed", node.pressed)("disabled", node.disabled);
    keys("fill", node.fill)("percent", node.percent)("file", node.file)("stencil", node.stencil);
    keys("direction", node.direction)("inner", node.inner)("bounce", node.bounce);
    readText(keys, node.text);
    if (const Json* tracks = keys.find("tracks")) readTracks(Keys{*tracks}, node.tracks);
    if (const Json* children = keys.find("children")) {
        node.children.reserve(children->size());
        for (const Json& child : listOf(*children)) readNode(child, node.children.emplace_back(), depth + 1);
    }
}

void read(const Json& json, LayoutData& layout) {
    readNode(json.at("root"), layout.root, 0);
    layout.root.type = NodeType::node;  // The root is the Layout itself.
    const Keys keys{json};
    if (const Json* events = keys.find("events")) {
        for (const Json& entry : listOf(*events)) {
            FrameEvent& event = layout.events.emplace_back();
            read(entry.at(0), event.frame);
            read(entry.at(1), event.name);
        }
        // Stable, so that events on one frame keep the order of the file: "a" at 12, "b" at 5 and
        // "c" at 12 become b, a, c.
        std::ranges::stable_sort(layout.events, {}, &FrameEvent::frame);
    }
    if (const Json* animations = keys.find("animations")) {
        for (const auto& [name, entry] : animations->get_ref<const Json::object_t&>()) {
            FrameRange& range = layout.animations[name];
            Keys{entry}("from", range.from)("to", range.to);
        }
    }
}

void read(const Json& json, Atlas& atlas) {
    json.get_to(atlas.files);
}

// LayoutWarmUp has this run on its parser thread, so the readers must keep to the source and the
// result and touch no shared state.
template <class T>
std::shared_ptr<T> parse(const Files::Source& source) {
    try {
        auto result = std::make_shared<T>();
        read(Json::parse(source.read()), *result);
        return result;
    } catch (const Json::exception& error) {
        throw FileError(error.what());
    }
}

}  // namespace

std::shared_ptr<LayoutData> LayoutData::load(const Files::Source& source) {
    return parse<LayoutData>(source);
}

std::shared_ptr<Atlas> Atlas::load(const Files::Source& source) {
    return parse<Atlas>(source);
}

std::string pictureFile(const Atlas* atlas, const std::string& image) {
    // The name is looked up once and the result is not looked up again. With "hat" mapped to
    // "a/hat.png", "hat" gives "a/hat.png" and "cap" stays "cap".
    if (!atlas) return image;
    const auto found = atlas->files.find(image);
    return found == atlas->files.end() ? image : found->second;
}

}  // namespace engine

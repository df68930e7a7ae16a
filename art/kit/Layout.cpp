/*
 * Builds a tree of nodes whose properties are JSON, through small handles that can be chained.
 * Adding a child appends its data to the parent and returns a handle to it; images and particle
 * systems go through the layout, which turns them into paths. Motions are sampled against the
 * node's resting properties and stored as keyframe tracks, so scale, position, rotation and
 * opacity must be set before a motion is played. Handles hold bare pointers, so the Layout must
 * outlive them.
 */
#include "art/kit/Layout.h"

#include <stdexcept>

#include "art/kit/Dice.h"
#include "art/kit/LayoutFile.h"

namespace art {
namespace {

using nlohmann::json;

// Keeps three decimals, so that tiny floating-point differences do not count as movement when play
// compares values. Adding 0.0 turns a negative zero, such as the one -0.0002 rounds to, into plain
// zero.
double rounded(double value) {
    return std::round(value * 1000) / 1000 + 0.0;
}

json toJson(Point point) {
    return json::array({rounded(point.x), rounded(point.y)});
}

// Shares outside 0 to 1 are clamped first, so 1.2 gives 255; 0.5 gives 127.5, which rounds to 128.
long toByte(double share) {
    return std::lround(std::clamp(share, 0.0, 1.0) * 255);
}

json toJson(Color color) {
    return json::array({toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)});
}

Point pointOf(const json& properties, const char* key, Point fallback) {
    return properties.contains(key) ? Point{properties[key][0].get<double>(), properties[key][1].get<double>()}
                                    : fallback;
}

/// The node's blended properties in a pose.
json posed(const json& rest, const Pose& pose) {
    const Point scale = pointOf(rest, "scale", {1, 1});
    // Offset and rotation add to the resting values, while scale and opacity multiply them.
    // Opacity rests as a byte and is brought back to a share first: 128 at rest with a pose of 0.5
    // gives 64.
    return {{"position", toJson(pointOf(rest, "position", {}) + pose.offset)},
            {"scale", toJson(Point{scale.x * pose.scale.x, scale.y * pose.scale.y})},
            {"rotation", rounded(rest.value("rotation", 0.0) + pose.rotation)},
            {"opacity", toByte(rest.value("opacity", 255) / 255.0 * pose.opacity)}};
}

// Runs from 0 at `from` to 1 at `to`, which must differ. The cast keeps the division from being
// done in whole numbers.
double momentOf(int frame, int from, int to) {
    return static_cast<double>(frame - from) / (to - from);
}

}  // namespace

Image::Image(const Picture& fresh) : Image("", fresh) {}
Image::Image(const char* file) : path(file) {}
Image::Image(std::string file) : path(std::move(file)) {}
// The picture is copied, so the image does not depend on how long the caller's picture lives.
Image::Image(std::string file, const Picture& saved)
    : path(std::move(file)), picture(std::make_shared<Picture>(saved)) {}

Node Node::add(const char* type, const std::string& name, Point at) const {
    // The children are a std::list, so this reference, kept by the returned handle, stays valid
    // when siblings are added later.
    NodeData& child = data_->children.emplace_back();
    child.properties = {{"type", type}, {"position", toJson(at)}};
    if (!name.empty()) child.properties["name"] = name;
    return {*layout_, child};
}

Node Node::show(const char* key, const Image& image) const {
    // An image with neither path nor picture changes nothing, so a button may lack some of its
    // looks.
    if (image.path.empty() && !image.picture) return *this;
    data_->properties[key] = layout_->pathOf(image);
    // The first picture shown sets the node's box and is the one that shines; a button's pressed
    // and disabled looks do not replace it. An image known only by its path leaves the size as it
    // was.
    if (image.picture && !data_->picture) {
        data_->picture = image.picture;
        data_->size = image.picture->size();
    }
    return *this;
}

Node Node::group(const std::string& name, Point at) const {
    return add("node", name, at);
}

Node Node::sprite(const std::string& name, const Image& image, Point at) const {
    return add("sprite", name, at).show("image", image);
}

Node Node::light(const std::string& name, const Image& image, Point at) const {
    const Node node = sprite(name, image, at);
    node.data_->properties["blend"] = "add";
    return node;
}

Node Node::button(const std::string& name, const ButtonLooks& looks, Point at) const {
    return button(name, looks.normal, looks.pressed, looks.disabled, at);
}

Node Node::button(const std::string& name, const Image& normal, const Image& pressed, const Image& disabled,
                  Point at) const {
    return add("button", name, at).show("normal", normal).show("pressed", pressed).show("disabled", disabled);
}

Node Node::touchArea(const std::string& name, Size size, Point at) const {
    // With no picture to take a size from, the button needs its box set here.
    return add("button", name, at).sized(size);
}

Node Node::label(const std::string& name, const std::string& text, Point at, const LabelStyle& look) const {
    const Node node = add("label", name, at).tint(look.color);
    json& properties = node.data_->properties;
    properties.update({{"text", text}, {"font", look.font}, {"fontSize", look.size}, {"align", "center"}});
    if (look.align != Align::Center) {
        properties["align"] = look.align == Align::Left ? "left" : "right";
        // Moves the anchor to the aligned side, so that `at` marks the left or right end of the
        // text and the text grows away from it.
        node.anchor({look.align == Align::Left ? 0 : 1, 0.5});
    }
    if (look.wrap > 0) properties["wrap"] = look.wrap;
    if (look.fit > 0) properties["fit"] = look.fit;
    // A fully transparent outline means none. Otherwise it is 1 wide for sizes below 24 and 2 from
    // 24 up.
    if (look.outline.a > 0)
        properties["outline"] = {{"color", toJson(look.outline)}, {"width", look.size < 24 ? 1 : 2}};
    return node;
}

Node Node::textField(const std::string& name, const std::string& placeholder, Size size, Point at, int maxLength,
                     const LabelStyle& look) const {
    const Node node = add("textField", name, at).sized(size).tint(look.color);
    node.data_->properties.update(
        {{"placeholder", placeholder}, {"maxLength", maxLength}, {"font", look.font}, {"fontSize", look.size}});
    return node;
}

Node Node::colorLayer(const std::string& name, Color fill, Rect area) const {
    const Node node = add("color", name, area.at(0, 0)).sized(area.size());
    node.data_->properties["fill"] = toJson(fill);
    return node;
}

Node Node::progress(const std::string& name, const Image& image, Point at, double percent) const {
    const Node node = add("progress", name, at).show("image", image);
    node.data_->properties["percent"] = percent;
    return node;
}

Node Node::particles(const std::string& name, const Particles& system, Point at) const {
    const Node node = add("particles", name, at);
    node.data_->properties["file"] = layout_->pathOf(system);
    return node;
}

Node Node::clip(const std::string& name, Rect area) const {
    return add("clip", name, area.at(0, 0)).sized(area.size());
}

Node Node::stencil(const std::string& name, const Image& image, Point corner) const {
    return add("clip", name, corner).show("stencil", image);
}

Node Node::scroll(const std::string& name, Rect area, Size inner) const {
    const Node node = add("scroll", name, area.at(0, 0)).sized(area.size());
    node.data_->properties.update({{"direction", inner.width > area.width ? "horizontal" : "vertical"},
                                   {"inner", toJson(Point{inner.width, inner.height})},
                                   {"bounce", true}});
    return node;
}

Node Node::pages(const std::string& name, Rect area) const {
    return add("pages", name, area.at(0, 0)).sized(area.size());
}

Node Node::tag(int number) const {
    data_->properties["tag"] = number;
    return *this;
}

Node Node::z(int order) const {
    data_->properties["z"] = order;
    return *this;
}

Node Node::anchor(Point share) const {
    data_->properties["anchor"] = toJson(share);
    return *this;
}

Node Node::scale(double across, double up) const {
    data_->properties["scale"] = toJson(Point{across, up});
    return *this;
}

Node Node::rotation(double degrees) const {
    data_->properties["rotation"] = degrees;
    return *this;
}

Node Node::opacity(double share) const {
    data_->properties["opacity"] = toByte(share);
    return *this;
}

Node Node::tint(Color color) const {
    // The colour's alpha is dropped here; transparency is a property of its own, set by opacity.
    data_->properties["color"] = json::array({toByte(color.r), toByte(color.g), toByte(color.b)});
    return *this;
}

Node Node::hidden() const {
    data_->properties["visible"] = false;
    return *this;
}

Node Node::mirrored() const {
    data_->properties["flipX"] = true;
    return *this;
}

Node Node::sized(Size box) const {
    // The size is kept twice: here for size() and center(), and below in the properties that are
    // written out.
    data_->size = box;
    data_->properties["size"] = toJson(Point{box.width, box.height});
    return *this;
}

Size Node::size() const {
    return data_->size;
}

Node Node::play(const Motion& movement, int from, int to) const {
    // Besides making momentOf divide by zero, an empty range would put the two bounds of the erase
    // below in the wrong order.
    if (to <= from) throw std::runtime_error("a motion needs at least one frame");
    // Motions longer than 30 frames are sampled on every second frame: 60 frames give samples at
    // 0, 2 and so on to 58, and then at 60.
    const int stride = to - from > 30 ? 2 : 1;
    std::vector<std::pair<int, json>> samples;
    for (int frame = from; frame < to; frame += stride) {
        samples.emplace_back(frame, posed(data_->properties, movement(momentOf(frame, from, to))));
    }
    // The end is sampled separately, so the last pose is exact whatever the stride.
    samples.emplace_back(to, posed(data_->properties, movement(1)));

    const json rest = posed(data_->properties, {});
    for (const auto& [property, restValue] : rest.items()) {
        const auto value = [&, &key = property](size_t i) -> const json& { return samples[i].second[key]; };
        size_t resting = 0;
        while (resting < samples.size() && value(resting) == restValue) ++resting;
        // A property that never leaves its resting value gets no keys. A spin thus writes only
        // rotation and leaves alone a track that another motion has put on position.
        if (resting == samples.size()) continue;

        auto& keys = data_->tracks[property];
        // Clears old keys strictly between the two ends. A key at `from` is overwritten below, and
        // one at `to` may be the start of a motion that follows.
        keys.erase(keys.upper_bound(from), keys.lower_bound(to));
        const size_t last = samples.size() - 1;
        for (size_t i = 0; i < last; ++i) {
            // Leaves out a sample equal to both its neighbours. Of the values 0, 0, 0, 5 the
            // second goes, but the third stays, because the change must start there and not
            // earlier.
            if (i == 0 || value(i) != value(i - 1) || value(i) != value(i + 1)) keys[samples[i].first] = {value(i)};
        }
        // A motion that already starts at `to` keeps its key. Otherwise the last value holds, so
        // that it does not drift towards the next motion's first pose; a motion added later from
        // this frame replaces the key.
        keys.try_emplace(to, value(last), true);
    }
    playShine(movement, from, to);
    return *this;
}

void Node::playShine(const Motion& movement, int from, int to) const {
    constexpr int kSteps = 14;
    std::map<int, int> stepAt;
    for (int frame = from, shown = 0; frame <= to; ++frame) {
        // A shine of 0.5 gives step 7. The remainder brings a shine of 1 back to step 0, and the
        // last frame is forced to 0, so the sheen ends as it began.
        const int step =
            frame == to ? 0 : static_cast<int>(movement(momentOf(frame, from, to)).shine * kSteps) % kSteps;
        if (step != shown) stepAt[frame] = shown = step;
    }
    // Motions without shine leave here, so only those that do shine require a picture.
    if (stepAt.empty()) return;
    if (!data_->picture) throw std::runtime_error("only a node with a picture of its own can shine");

    const Picture coarse = data_->picture->withDensity(data_->size.width > 250 ? 0.5 : kFrameDensity);
    std::vector<std::string> sheens;
    sheens.reserve(kSteps);
    for (int step = 0; step < kSteps; ++step) sheens.push_back(layout_->pathOf(coarse.sheen(1.0 * step / kSteps)));
    // The sheen is an additive child over the middle of the node, so the node's own image stays
    // untouched. Its track starts at frame 0 with the first sheen and changes only where the step
    // does.
    auto& keys = light("", sheens[0], center()).data_->tracks["image"];
    keys[0] = {sheens[0]};
    for (const auto& [frame, step] : stepAt) keys[frame] = {sheens[step]};
}

Node Node::showDuring(int from, int to) const {
    auto& keys = data_->tracks["visible"];
    // For frames 10 to 20 the keys become 0 false, 10 true and 21 false. When `from` is 0, this
    // key is erased and set again as true.
    keys.try_emplace(0, false);
    keys.erase(keys.lower_bound(from), keys.upper_bound(to));
    keys[from] = {true};
    // A range that already starts right after this one keeps its key, so the node stays visible
    // across the two.
    keys.try_emplace(to + 1, false);
    // The resting state must agree with the track at frame 0.
    data_->properties["visible"] = keys[0].value;
    return *this;
}

Node Node::flipbook(const Frames& pictures, int from, int to, int loops) const {
    std::vector<std::string> paths;
    for (const Picture& picture : pictures) paths.push_back(layout_->pathOf(picture));
    const int count = static_cast<int>(paths.size()) * loops;
    // Multiplying before dividing spreads the rounding: four pictures over 30 frames start at 0,
    // 7, 15 and 22. If there are more pictures than frames, the last one to land on a frame wins.
    for (int i = 0; i < count; ++i) data_->tracks["image"][from + (to - from) * i / count] = {paths[i % paths.size()]};
    return *this;
}

Node Node::event(int frame, const std::string& name) const {
    // Events, like animations, belong to the whole layout; the node is returned only for chaining.
    layout_->addEvent(frame, name);
    return *this;
}

Node Node::animation(const std::string& name, int from, int to) const {
    layout_->addAnimation(name, from, to);
    return *this;
}

Node Node::sunburst(Point at, double diameter, int from, int to, Color color) const {
    constexpr int kBeams = 16;
    constexpr int kFramesPerBeam = 45;
    // The pictures are painted at most 512 across and the group is scaled up for the rest: a
    // diameter of 1024 gives a scale of 2.
    const double painted = std::min(diameter, 512.0);
    const Node holder = group("", at).scale(diameter / painted);
    holder.light("", brush::glow(painted * 0.8, color.alpha(0.6)));
    // Turning by whole beams makes the end match the start. 180 frames pass 4 beams of 22.5
    // degrees, a turn of 90.
    const int beamsPassed = std::max(1, (to - from) / kFramesPerBeam);
    holder.light("", brush::rays(painted, color.alpha(0.8), kBeams))
        .play(motion::spin(360.0 / kBeams * beamsPassed), from, to);
    return holder;
}

Node Node::twinkles(Rect area, int count, int from, int to) const {
    const Node holder = group("");
    // Saved once, and the path is shared by all the sparkles.
    const std::string spark = layout_->pathOf(brush::sparkle(32));
    const int length = std::min(30, to - from);
    Dice dice(count + from);
    for (int i = 0; i < count; ++i) {
        const Node node = holder.light("", spark, dice.in(area));
        node.scale(dice.between(0.6, 1.1));
        // The bound leaves room for at least one whole twinkle: in 40 frames with a length of 30
        // it is 11.
        for (int start = from + dice.below(std::min(60, to - from - length + 1)); start + length <= to;) {
            node.play(motion::twinkle(), start, start + length);
            start += length + 10 + dice.below(50);
        }
        // Set after the motions, because play multiplies by the resting opacity and would turn
        // every sample into 0.
        node.opacity(0);
    }
    return holder;
}

Node Node::explosion(const Picture& piece, Point at, double reach, int from, int to, int count) const {
    const Node holder = group("", at).showDuring(from, to - 1);
    // The flash ends halfway, rounded up so that it still has one frame when the explosion lasts
    // only one.
    holder.light("", brush::glow(64, color::kCream)).scale(reach / 50).play(motion::burst(), from, (from + to + 1) / 2);
    const std::string path = layout_->pathOf(piece);
    Dice dice(count);
    for (int i = 0; i < count; ++i) {
        // The directions are evenly spaced, 30 degrees apart for 12 pieces; only the distance
        // varies.
        const Point way = polar(reach * dice.between(0.6, 1), 360.0 * i / count);
        const double turn = dice.between(-200, 200);
        const Motion flight([=](double t) {
            // Pieces start fast and fade late: at half time they have covered 0.75 of the way and
            // still have an opacity of 0.875.
            return Pose{.offset = way * (1 - (1 - t) * (1 - t)), .rotation = turn * t, .opacity = 1 - t * t * t};
        });
        holder.sprite("", path).scale(dice.between(0.6, 1)).play(flight, from, to);
    }
    return holder;
}

}  // namespace art

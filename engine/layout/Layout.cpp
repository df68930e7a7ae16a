/*
 * Builds a node tree from parsed layout data and poses it at given frames. Loading walks the data
 * depth first, makes a node for each child entry and notes the nodes with tracks in animated_.
 * Posing goes through that list alone, so its cost follows the animated nodes and not the whole
 * tree.
 */
#include "engine/layout/Layout.h"

#include "engine/actions/Blending.h"
#include "engine/layout/NodeMaker.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"

namespace engine {
namespace {

void showPicture(Node& node, NodeType type, const std::string& picture) {
    // A progress node is cast as well, so makeNode has to give both types a Sprite or a class
    // derived from it. The name is compared first because successive poses within one key ask for
    // the same picture.
    if (type == NodeType::sprite || type == NodeType::progress) {
        if (auto& sprite = static_cast<Sprite&>(node); sprite.picture() != picture) sprite.setPicture(picture);
    } else if (type == NodeType::button) {
        if (auto& button = static_cast<Button&>(node); button.normalPicture() != picture) {
            button.setNormalPicture(picture);
        }
    }
}

// A property without a track keeps the value it has. The tracks visible and image take a key's
// value as it stands, without blending.
void poseNode(Node& node, const NodeData& data, const Atlas* atlas, double frame) {
    const Tracks& tracks = data.tracks;
    if (tracks.position) node.setPosition(tracks.position.blendedAt(frame, blend));
    if (tracks.scale) {
        const Vec2 scale = tracks.scale.blendedAt(frame, blend);
        node.setScale(scale.x, scale.y);
    }
    if (tracks.rotation) node.setRotation(tracks.rotation.blendedAt(frame, blend));
    if (tracks.opacity) node.setOpacity(tracks.opacity.blendedAt(frame, blendChannel));
    if (tracks.color) node.setColor(tracks.color.blendedAt(frame, blend));
    if (tracks.visible) node.setVisible(tracks.visible.keyAt(frame).value);
    if (tracks.image) {
        showPicture(node, data.type, pictureFile(atlas, tracks.image.keyAt(frame).value));
        if (data.size) node.setSize(*data.size);  // A new picture brings its own.
    }
}

}  // namespace

void Layout::ctor(std::string_view file) {
    load(file);
}

void Layout::load(std::string_view file, std::string_view atlas) {
    file_ = file;
    // The entries point into the old data_, so they go before it is replaced.
    animated_.clear();
    Files& files = director().files();
    atlas_ = atlas.empty() ? nullptr : files.load<Atlas>(atlas);
    data_ = file.empty() ? nullptr : files.load<LayoutData>(file);
    if (!data_) data_ = std::make_shared<LayoutData>();
    build(*this, data_->root);
}

void Layout::build(Node& node, const NodeData& data) {
    applyCommonKeys(node, data);
    if (data.tracks.any()) animated_.push_back({&node, &data});
    for (const NodeData& childData : data.children) {
        const auto child = makeNode(childData, atlas_.get());
        build(*child, childData);
        attachChild(node, data, *child, childData.z);
    }
}

Handle<Timeline> Layout::play(FrameRange range, double speed) {
    return start(range, speed, false);
}

Handle<Timeline> Layout::loop(FrameRange range, double speed) {
    return start(range, speed, true);
}

void Layout::showFrame(int frame) {
    pose(frame);
}

Handle<Timeline> Layout::start(FrameRange range, double speed, bool loops) {
    if (!data_) data_ = std::make_shared<LayoutData>();  // A subclass need not load a file.
    const auto timeline = std::make_shared<Timeline>(*this, range, speed, loops);
    // The local shared_ptr ends with this call, so the action is what keeps the timeline alive and
    // the returned handle usable.
    timeline->action_ = runAction(Timeline::asAction(timeline));
    latest_ = timeline.get();
    pose(range.from);
    return latest_;
}

void Layout::pose(double frame) {
    for (const auto& [handle, data] : animated_) {
        // A node destroyed since the tree was built leaves an empty handle and is passed over.
        if (Node* node = handle.get()) poseNode(*node, *data, atlas_.get(), frame);
    }
}

}  // namespace engine

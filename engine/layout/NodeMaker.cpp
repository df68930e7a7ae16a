/*
 * Turns one record of layout data into a scene node, in separate steps that the caller puts
 * together. makeNode picks the class by the record's type and sets the keys particular to it,
 * applyCommonKeys then sets name, place, look and the like on the result, and attachChild hangs a
 * child under its parent. Nothing is kept between calls, so the steps for one node must be given
 * the same record.
 */
#include "engine/layout/NodeMaker.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ProgressBar.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"

namespace engine {
namespace {

template <class T>
std::shared_ptr<T> makeSprite(const NodeData& data, const Atlas* atlas) {
    auto sprite = construct<T>(pictureFile(atlas, data.image));
    sprite->setBlend(data.blend);
    sprite->setFlipped(data.flipX, data.flipY);
    return sprite;
}

std::shared_ptr<Node> makeButton(const NodeData& data) {
    auto button = construct<Button>(data.normal, data.pressed, data.disabled);
    button->setFlipped(data.flipX, data.flipY);
    return button;
}

std::shared_ptr<Node> makeLabel(const TextData& text) {
    auto label = construct<Label>(text.font, text.text, text.fontSize);
    if (text.align) label->setAlign(*text.align);
    if (text.wrap) label->setWrapWidth(*text.wrap);
    if (text.fit) label->setFitWidth(*text.fit);
    if (text.outlineWidth > 0) label->setOutline(text.outlineColor, text.outlineWidth);
    return label;
}

std::shared_ptr<Node> makeColorLayer(const NodeData& data) {
    // White and an empty size are only starting values: the fill follows at once, and a size comes
    // later from applyCommonKeys if the record has one.
    auto layer = construct<ColorLayer>(kWhite, Size{});
    layer->setFill(data.fill);
    return layer;
}

std::shared_ptr<Node> makeProgressBar(const NodeData& data, const Atlas* atlas) {
    auto bar = makeSprite<ProgressBar>(data, atlas);
    bar->setPercent(data.percent);
    return bar;
}

std::shared_ptr<Node> makeClip(const NodeData& data) {
    auto clip = construct<ClipNode>();
    if (!data.stencil.empty()) clip->setStencilPicture(data.stencil)->setAnchor(anchor::bottomLeft);
    return clip;
}

std::shared_ptr<Node> makeScrollView(const NodeData& data) {
    // A record without a size gives a view of empty size rather than an error.
    auto view = construct<ScrollView>(data.size.value_or(Size{}), data.direction);
    view->setBounce(data.bounce);
    if (data.inner) view->setInnerSize(*data.inner);
    return view;
}

std::shared_ptr<Node> makeTextField(const TextData& text) {
    auto field = construct<TextField>(text.font, text.fontSize, text.placeholder);
    // The test comes before the cast, since -1 as std::size_t would be a huge limit. Absent, zero
    // and negative lengths leave the field's own limit alone.
    if (const int length = text.maxLength.value_or(0); length > 0)
        field->setMaxLength(static_cast<std::size_t>(length));
    return field;
}

}  // namespace

std::shared_ptr<Node> makeNode(const NodeData& data, const Atlas* atlas) {
    switch (data.type) {
        case NodeType::node: break;
        case NodeType::sprite: return makeSprite<Sprite>(data, atlas);
        case NodeType::button: return makeButton(data);
        case NodeType::label: return makeLabel(data.text);
        case NodeType::color: return makeColorLayer(data);
        case NodeType::progress: return makeProgressBar(data, atlas);
        case NodeType::particles: return construct<ParticleSystem>(data.file);
        case NodeType::clip: return makeClip(data);
        case NodeType::scroll: return makeScrollView(data);
        case NodeType::pages: return construct<PageView>();
        case NodeType::textField: return makeTextField(data.text);
    }
    return construct<Node>();
}

void applyCommonKeys(Node& node, const NodeData& data) {
    node.setName(data.name);
    node.setTag(data.tag);
    node.setPosition(data.position);
    node.setScale(data.scale.x, data.scale.y);
    node.setRotation(data.rotation);
    node.setOpacity(data.opacity);
    node.setColor(data.color);
    node.setVisible(data.visible);
    // Without these keys the node keeps the anchor and size it already has, so no default may be
    // written in their place.
    if (data.anchor) node.setAnchor(*data.anchor);
    if (data.size) node.setSize(*data.size);
}

void attachChild(Node& parent, const NodeData& parentData, Node& child, int z) {
    // The casts are unchecked: parentData has to be the record from which makeNode built this very
    // parent. Under a page view z has no effect.
    if (parentData.type == NodeType::pages) {
        static_cast<PageView&>(parent).addPage(child);
    } else if (parentData.type == NodeType::scroll) {
        static_cast<ScrollView&>(parent).content().addChild(child, z);
    } else {
        parent.addChild(child, z);
    }
}

}  // namespace engine

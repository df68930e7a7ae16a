#pragma once

#include "engine/layout/LayoutData.h"

namespace engine {

/// A node of the type that the data names, with that type's own keys applied.
std::shared_ptr<Node> makeNode(const NodeData& data, const Atlas* atlas);

/// Applies the keys that every type has.
void applyCommonKeys(Node& node, const NodeData& data);

/// Adds a child where the parent's type keeps its children.
void attachChild(Node& parent, const NodeData& parentData, Node& child, int z);

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/Common/Prelude.h"

namespace valtoria {

/// Finds what the player can see: the shown nodes of the running scene and of the platform's sheets above it.
///
/// A path is a node's name, such as "yes", after those of any of its ancestors, such as "tuo/yes". Lists are in
/// drawing order; where one node is asked for, it is the top-most.
class Screen {
public:
    /// Every shown T, or every one at `path`.
    template <class T = Node>
    std::vector<Handle<T>> all(std::string_view path = {}) const {
        std::vector<Handle<T>> found;
        visitShown(path, [&](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
        return found;
    }

    /// Empty when there is none.
    template <class T = Node>
    Handle<T> find(std::string_view path = {}) const {
        const auto found = all<T>(path);
        return found.empty() ? Handle<T>{} : found.back();
    }

    /// Throws when there is none.
    template <class T = Node>
    T& get(std::string_view path = {}) const {
        const auto found = find<T>(path);
        if (!found) throwNotShown(path, typeid(T));
        return *found;
    }

    template <class T = Node>
    bool shows(std::string_view path = {}) const {
        return static_cast<bool>(find<T>(path));
    }

    /// The texts of all shown labels.
    std::vector<std::string> texts() const;
    /// Whether one of them contains `part`.
    bool showsText(std::string_view part) const;
    /// The text of the label at `path`, or those of the labels below that node, joined.
    std::string text(std::string_view path) const;
    /// Whether a sprite or button shows a picture whose name ends so.
    bool showsPicture(std::string_view ending) const;

    /// Whether a tap on the node's middle would get to it.
    bool canTap(const Node& node) const;
    bool canTap(std::string_view path) const;

    /// The shown tree as text, a line for each node that has a name, a picture or a text.
    std::string describe() const;
    /// One line: the game's classes that are on screen, and the controls that can be tapped.
    std::string summary() const;

protected:
    Handle<Node> findTappable(std::string_view path) const;
    /// Where to tap the top-most node at `path` that can be tapped. Both throw, saying what is in the way.
    Vec2 aimAt(std::string_view path) const;
    Vec2 aimAt(const Node& node) const;

private:
    void visitShown(std::string_view path, const std::function<void(Node&)>& visit) const;
    [[noreturn]] void throwNotShown(std::string_view path, const std::type_info& type) const;
};

}  // namespace valtoria

#pragma once

#include <list>
#include <set>

#include <nlohmann/json.hpp>

#include "art/kit/Studio.h"

namespace art {

struct NodeData {
    struct Key {
        nlohmann::json value;
        /// Whether the value stays until the next key, with no blending towards it.
        bool holds = false;
    };

    nlohmann::json properties = nlohmann::json::object();
    Size size;
    std::shared_ptr<const Picture> picture;
    std::map<std::string, std::map<int, Key>> tracks;
    std::list<NodeData> children;
};

/// A layout in the making; a skeleton when its name ends in ".json".
class Layout {
public:
    Layout(Folder folder, std::string name) : folder_(std::move(folder)), name_(std::move(name)) {}

    Node root() { return {*this, root_}; }
    /// The image's path; a fresh picture is saved first.
    std::string pathOf(const Image& image);
    std::string pathOf(const Particles& system);
    void addEvent(int frame, const std::string& name) { events_.emplace(frame, name); }
    void addAnimation(const std::string& name, int from, int to) { animations_[name] = {{"from", from}, {"to", to}}; }
    void save() const;

private:
    Folder folder_;
    std::string name_;
    NodeData root_;
    std::set<std::pair<int, std::string>> events_;
    nlohmann::json animations_ = nlohmann::json::object();
    nlohmann::json atlas_ = nlohmann::json::object();
    int particleFiles_ = 0;
};

}  // namespace art

#pragma once

#include <memory>
#include <optional>

#include "art/kit/Layout.h"
#include "art/kit/Packing.h"

namespace art {

class Studio;

/// A place to save files. Names may hold folders of their own. Saving two different things under one name throws.
class Folder {
public:
    Folder sub(const std::string& name) const;
    /// What the game calls a file of this folder.
    std::string path(const std::string& name) const { return gamePrefix_ + name; }

    /// PNG, or JPEG when the name ends in ".jpg".
    Image save(const std::string& name, const Picture& picture) const;
    /// The looks whose names are not empty.
    void save(const ButtonLooks& looks, const std::string& normal, const std::string& pressed,
              const std::string& disabled = "") const;
    /// A ".plist", and its texture beside it. Gives the path.
    std::string save(const std::string& name, const Particles& system) const;
    void save(const std::string& name, const Sound& sound) const;
    void write(const std::string& name, std::string bytes) const;
    /// Saves under a name made from the contents, for a picture that the game never asks for by name.
    Image keep(const Picture& picture) const;

    /// Numbered pictures; `pattern` holds a printf number such as "%d" or "%02d".
    void frames(const std::string& pattern, const Frames& pictures, int first = 1) const;
    /// `name` + ".plist" and `name` + ".png".
    void sheet(const std::string& name, const NamedPictures& pictures) const;
    /// A bitmap font: `name` ends in ".fnt", and `look.size` is in pixels, which the game shows at about half scale.
    void font(const std::string& name, const TextStyle& look) const;

    /// The root of a new ".csb", which is written when the recipe ends.
    Node layout(const std::string& name) const;
    /// The root of a new skeleton, `name` + ".json" and ".atlas". Name its frame ranges with `Node::animation`.
    Node skeleton(const std::string& name) const;

private:
    friend class Studio;
    Folder(Studio& studio, Files& files, std::string filePrefix, std::string gamePrefix);

    Studio* studio_;
    Files* files_;
    std::string filePrefix_;
    std::string gamePrefix_;
};

/// Frames under the names that a printf `pattern` gives them, for `Folder::sheet`.
NamedPictures numbered(const std::string& pattern, const Frames& pictures, int first = 1);

/// What one recipe paints in.
class Studio {
public:
    explicit Studio(std::filesystem::path sourceRoot);
    ~Studio();

    /// A folder of the installed res/.
    Folder res(const std::string& folder = "");
    /// A folder of loose files on the resource server.
    Folder server(const std::string& folder = "");
    /// The zip `name` + ".zip" on the resource server, with its ".md5", which the game unpacks into `folder`.
    /// A zip belongs to one recipe.
    Folder zip(const std::string& name, const std::string& folder);

    /// A file of the source tree, if it is there. The recipe is painted again whenever it changes.
    std::optional<std::string> read(const std::string& path);
    /// The paths given to `read`.
    const std::vector<std::string>& inputs() const { return inputs_; }

    /// Everything painted, by its path below "res/" or "www/".
    Files finish();

private:
    friend class Folder;

    std::filesystem::path sourceRoot_;
    std::vector<std::string> inputs_;
    Files loose_;
    std::map<std::string, Files> zips_;
    std::vector<std::unique_ptr<Layout>> layouts_;
};

}  // namespace art

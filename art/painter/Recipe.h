#pragma once

#include <string>
#include <vector>

namespace art {

class Studio;

struct Recipe {
    std::string name;
    /// Its source file, from the root of the source tree.
    std::string source;
    void (*paint)(Studio&);

    bool isMachine() const { return source.starts_with("art/themes/"); }
};

/// One for each source file of art/screens and art/themes; the build writes this list.
std::vector<Recipe> allRecipes();

}  // namespace art

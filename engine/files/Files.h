#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds files by name in an ordered list of folders.
class Files {
public:
    /// A folder that is on the list already is moved.
    void addSearchPath(const std::string& folder, bool atFront = false);
    void removeSearchPath(const std::string& folder);
    const std::vector<std::string>& searchPaths() const;

    /// The full path of the first file of that name. A name that is absolute or climbs with ".." finds nothing.
    /// Answers, also negative ones, are remembered until `refresh` or a change of the search paths.
    std::optional<std::string> find(std::string_view name);
    bool exists(std::string_view name);
    std::optional<std::string> read(std::string_view name);

    /// To be called when files have arrived. Whatever was loaded under a name is looked up anew at its next use.
    void refresh();
};

}  // namespace engine

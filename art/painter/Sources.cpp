/*
 * Turns a recipe's source file into one digest and one newest time by walking its includes.
 * fingerprint follows what scan finds from file to file, and scan remembers its results, so
 * headers shared by several recipes are read once per Sources object.
 */
#include "art/painter/Sources.h"

#include <set>

#include "art/kit/Encoding.h"

namespace art {

namespace fs = std::filesystem;

Sources::Fingerprint Sources::fingerprint(const std::string& source) {
    // Doubles as the list of files already queued, which ends circular includes. Being sorted, it
    // also gives the same digest whatever the order of the includes.
    std::set<std::string> reached{source};
    for (std::vector<std::string> waiting{source}; !waiting.empty();) {
        const File& file = scan(waiting.back());
        waiting.pop_back();
        for (const std::string& need : file.needs) {
            if (reached.insert(need).second) waiting.push_back(need);
        }
    }
    Fingerprint whole;
    for (const std::string& path : reached) {
        whole.digest += scan(path).own.digest;
        whole.newest = std::max(whole.newest, scan(path).own.newest);
    }
    whole.digest = md5(whole.digest);
    return whole;
}

const Sources::File& Sources::scan(const std::string& path) {
    if (auto known = files_.find(path); known != files_.end()) return known->second;

    const std::string text = readFile(root_ / path);
    File file{.own = {md5(text), fs::last_write_time(root_ / path)}};
    if (path.ends_with(".h")) file.needs = implementationsOf(path);
    constexpr std::string_view kInclude = "#include \"";
    // A plain text search: an include inside a comment counts too, which can only add files.
    for (size_t at = 0; (at = text.find(kInclude, at)) != text.npos;) {
        at += kInclude.size();
        const std::string header = text.substr(at, text.find('"', at) - at);
        // Quoted headers that do not lie under the root, such as those of libraries, are left out.
        if (fs::is_regular_file(root_ / header)) file.needs.push_back(header);
    }
    return files_[path] = std::move(file);
}

std::vector<std::string> Sources::implementationsOf(const fs::path& header) const {
    const std::string stem = header.stem();
    const bool inKit = header.string().starts_with("art/kit/");
    std::vector<std::string> found;
    for (const fs::path& sibling : fs::directory_iterator(root_ / header.parent_path())) {
        const std::string name = sibling.stem();
        if (sibling.extension() == ".cpp" && (inKit ? name.starts_with(stem) : name == stem)) {
            found.push_back(header.parent_path() / sibling.filename());
        }
    }
    return found;
}

}  // namespace art

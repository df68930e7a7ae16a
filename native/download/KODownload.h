#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace native {

/// Fetches single files into the cache folder.
class KODownload {
public:
    /// Called once for every download. When `stored` is false the reason has been logged and no file was touched.
    using Handler = std::function<void(const std::string& saveName, bool stored)>;

    virtual ~KODownload() = default;

    virtual void setHandler(Handler handler) = 0;
    /// The cache folder, which save names are relative to.
    virtual void setFolder(const std::filesystem::path& folder) = 0;
    /// Fails for an address that is not http or https, and for a save name that would leave the cache folder.
    virtual void download(const std::string& url, const std::string& saveName) = 0;
};

/// The file name under which an address is cached; one address always gives the same name.
std::string hash(std::string_view url);

}  // namespace native

#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "src/Common/Prelude.h"

namespace valtoria {

/// Fetches single files into the cache folder, where the search paths find them by their save name.
class HttpRequest : public Tracked {
public:
    using Delivery = std::function<void(const std::string& saveName, bool fromCache)>;

    static HttpRequest& getInstance();
    HttpRequest();

    /// Fetches a web address, or a path on the resource server. A file that is present is delivered inside this call
    /// unless `force` is set. `callback` never runs when the download fails or that file is being fetched already.
    void downloadFile(const std::string& pathOrUrl, Delivery callback = {}, bool force = false);

    /// As `downloadFile`, for a caller that must go on whatever happens: `onSettled` always runs, once the file is
    /// there or has failed, even when somebody else started the download.
    void awaitFile(const std::string& pathOrUrl, Callback onSettled);

private:
    struct Pending {
        Delivery callback;
        std::vector<Callback> waiting;
    };

    void onDownloaded(const std::string& saveName, bool stored);

    std::map<std::string, Pending> pending_;
};

}  // namespace valtoria

#pragma once

#include <functional>
#include <string>

namespace valtoria::kovi {

/// The base URL of every download; ends in "/".
const std::string& resourceServer();
/// The cache folder; ends in "/".
std::string resourceRoot();

/// Fetches the zip `name` and unpacks it into `folder` of the cache. Exactly one of `onSuccess` (also for a zip that
/// is current) and `onNetError` (for every failure) follows on a later frame. Wrap them in `bound` where they need it.
void downloadZip(const std::string& folder, const std::string& name, std::function<void()> onSuccess = {},
                 std::function<void(int percent)> onProgress = {}, std::function<void()> onNetError = {});

}  // namespace valtoria::kovi

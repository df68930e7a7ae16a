#pragma once

#include <string>

namespace valtoria {

/// The start of the game proper, once the update has ended: the cache folder, the connection, the login and the
/// resource zips that are still missing.
void enterGame(const std::string& installFolder);

}  // namespace valtoria

#pragma once

#include <string>
#include <string_view>

namespace valtoria {

/// Where the public picture of a member of the social network is fetched from; empty without an id.
std::string profilePictureAddress(std::string_view socialId);

}  // namespace valtoria

/*
 * Builds the web address of a player's picture from a template, which comes from the settings or,
 * failing that, from the resource server.
 */
#include "src/plugins/ProfilePicture.h"

#include "native/download/SafePath.h"
#include "src/App.h"
#include "src/Common/Config.h"
#include "src/Common/PercentEncoding.h"
#include "src/Common/Zips.h"

namespace valtoria {

std::string profilePictureAddress(std::string_view socialId) {
    constexpr std::string_view kPlaceOfId = "{id}";
    std::string address = app().config().setting("profilePictureAddress");
    if (address.empty()) address = kovi::resourceServer() + "friends/{id}.png";

    const std::size_t place = address.find(kPlaceOfId);
    // An empty id, a template without the placeholder or something that is no web address gives an
    // empty string.
    if (socialId.empty() || place == std::string::npos || !native::isWebAddress(address)) return {};
    return address.replace(place, kPlaceOfId.size(), percentEncoded(socialId));
}

}  // namespace valtoria

#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include "server/Types.h"

namespace server {

/// Thrown by a command's handler to drop the message: the reason is logged, and all that the handler stored or sent
/// is undone. The reason must not quote the message.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A field of a request; none when it is absent or of another type.
std::optional<std::int64_t> findInteger(const Json& data, std::string_view key);
std::optional<std::string> findText(const Json& data, std::string_view key);

/// A field that must be there: these throw `Refused`.
std::int64_t requireInteger(const Json& data, std::string_view key);
std::string requireText(const Json& data, std::string_view key);

}  // namespace server

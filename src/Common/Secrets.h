#pragma once

#include <optional>
#include <string>

/// Texts that live in the platform's protected storage and never in the plain preferences.
namespace valtoria::kovi {

/// Never empty. A value that an older install left in the preferences is moved over here.
std::optional<std::string> readSecret(const std::string& key);
void writeSecret(const std::string& key, const std::string& secret);
void removeSecret(const std::string& key);

}  // namespace valtoria::kovi

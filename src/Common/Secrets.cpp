#include "src/Common/Secrets.h"

#include "native/Platform.h"
#include "native/storage/Preferences.h"
#include "native/storage/ProtectedStorage.h"
#include "src/App.h"

namespace valtoria::kovi {

std::optional<std::string> readSecret(const std::string& key) {
    if (auto secret = app().platform().protectedStorage.get(key); secret && !secret->empty()) return secret;

    std::string leftOver = app().preferences().getString(key);
    if (leftOver.empty()) return std::nullopt;
    writeSecret(key, leftOver);
    return leftOver;
}

void writeSecret(const std::string& key, const std::string& secret) {
    app().platform().protectedStorage.set(key, secret);
    app().preferences().remove(key);
}

void removeSecret(const std::string& key) {
    app().platform().protectedStorage.remove(key);
    app().preferences().remove(key);
}

}  // namespace valtoria::kovi

/*
 * Holds the secrets in a map and saves them as one JSON text, to the keyring if it accepts them
 * and otherwise to the fallback file.
 */
#include "native/storage/KeyringSecrets.h"

#include <nlohmann/json.hpp>

#include "native/JsonText.h"
#include "native/async/Worker.h"
#include "native/storage/Files.h"
#include "native/storage/Keyring.h"

namespace native {

KeyringSecrets::KeyringSecrets(std::shared_ptr<Keyring> keyring, std::filesystem::path fallbackFile, Worker& worker,
                               engine::LogSink& log)
    : keyring_(std::move(keyring)), file_(std::move(fallbackFile)), worker_(worker), log_(log) {
    auto text = readFile(file_);
    // The file has precedence, since asking the keyring first could bring back older secrets.
    if (!text) text = keyring_->load();
    const auto saved = fromText(text.value_or("{}"));
    if (!saved.is_object()) {
        log_.write("the protected storage is damaged; starting it afresh");
        return;
    }
    for (const auto& [key, secret] : saved.items()) {
        if (secret.is_string()) secrets_[key] = secret;
    }
}

void KeyringSecrets::onChange() {
    // The job carries its own text, so later changes to the map do not reach it.
    worker_.run(
        [keyring = keyring_, file = file_, text = toText(secrets_)] {
            if (keyring->save(text)) {
                // Removed only after the keyring has the text. A file left behind would win over
                // the keyring at the next start.
                std::filesystem::remove(file);
            } else {
                writeAtomically(file, text);
            }
        },
        logFailure(log_, "secrets not saved"));
}

}  // namespace native

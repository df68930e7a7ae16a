#pragma once

#include <string>

#include "native/async/Mailbox.h"
#include "native/device/Identity.h"
#include "native/services/ServiceCallback.h"
#include "native/services/practice/Sheets.h"
#include "native/storage/Preferences.h"

namespace native {

/// What the practice services share.
class Backstage {
public:
    Backstage(Identity identity, Preferences& state, Sheets& sheets, Mailbox& mailbox)
        : identity(std::move(identity)), state(state), sheets(sheets), mailbox(mailbox) {}

    /// Calls back on a later frame, if there is a callback.
    void reply(ServiceCallback callback, int code, std::string message) const {
        if (!callback) return;
        mailbox.post([callback = std::move(callback), code, message = std::move(message)] { callback(code, message); });
    }

    /// Never the same twice, in any run of any install.
    std::string newOrderId() {
        constexpr std::size_t kDigits = 24;
        return "practice-" + identity.derive("order/" + identity.run + "/" + std::to_string(++orders_), kDigits);
    }

    const Identity identity;
    /// What the services remember from run to run; apart from the game's own preferences.
    Preferences& state;
    Sheets& sheets;
    Mailbox& mailbox;

private:
    int orders_ = 0;
};

}  // namespace native

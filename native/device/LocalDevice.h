#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "native/device/Device.h"
#include "native/device/Identity.h"

namespace native {

class Preferences;

struct Notification {
    std::string title;
    std::string text;
    std::chrono::seconds delay;

    bool operator==(const Notification&) const = default;
};

/// Those of one run; they supersede all of earlier runs.
struct Notifications {
    std::vector<Notification> scheduled;
    std::optional<Notification> boot;
};

/// A computer in the role of a phone.
class LocalDevice final : public Device {
public:
    struct Outlets {
        std::function<void(const Notifications&)> record;
        std::function<void(const std::string& address)> open;
    };

    LocalDevice(Identity identity, Preferences& state, Outlets outlets);

    std::string getMacID() override;
    std::string getIMEI() override;
    std::string registerGoogle() override;
    void addNotification(const std::string& title, const std::string& text, std::chrono::seconds delay) override;
    void setBootNotification(const std::string& title, const std::string& text, std::chrono::seconds delay) override;
    void openURL(const std::string& address) override;

private:
    Identity identity_;
    Preferences& state_;
    Outlets outlets_;
    Notifications notifications_;
};

}  // namespace native

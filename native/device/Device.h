#pragma once

#include <chrono>
#include <string>

namespace native {

class Device {
public:
    virtual ~Device() = default;

    /// The two identifiers of this install, on every target; they stay the same from run to run.
    virtual std::string getMacID() = 0;
    virtual std::string getIMEI() = 0;

    /// The push registration id, or "" or "false" while there is none. The first call starts the registration.
    virtual std::string registerGoogle() = 0;

    virtual void addNotification(const std::string& title, const std::string& text, std::chrono::seconds delay) = 0;
    /// Sets the one notification that is shown `delay` after the device starts.
    virtual void setBootNotification(const std::string& title, const std::string& text, std::chrono::seconds delay) = 0;

    /// Hands an address, already percent-encoded, to the program that the system has for it.
    virtual void openURL(const std::string& address) = 0;
};

}  // namespace native

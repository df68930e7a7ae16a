#include "native/device/LocalDevice.h"

#include "native/storage/Preferences.h"

namespace native {
namespace {

constexpr std::size_t kMacDigits = 12;
constexpr std::size_t kIdDigits = 32;
constexpr const char* kPushRegistered = "push_registered";

}  // namespace

LocalDevice::LocalDevice(Identity identity, Preferences& state, Outlets outlets)
    : identity_(std::move(identity)), state_(state), outlets_(std::move(outlets)) {}

std::string LocalDevice::getMacID() {
    return identity_.derive("mac", kMacDigits);
}

std::string LocalDevice::getIMEI() {
    return identity_.derive("device", kIdDigits);
}

std::string LocalDevice::registerGoogle() {
    if (state_.getBool(kPushRegistered)) return identity_.derive("push", kIdDigits);
    state_.setBool(kPushRegistered, true);
    return "";
}

void LocalDevice::addNotification(const std::string& title, const std::string& text, std::chrono::seconds delay) {
    notifications_.scheduled.push_back({title, text, delay});
    outlets_.record(notifications_);
}

void LocalDevice::setBootNotification(const std::string& title, const std::string& text, std::chrono::seconds delay) {
    notifications_.boot = {title, text, delay};
    outlets_.record(notifications_);
}

void LocalDevice::openURL(const std::string& address) {
    outlets_.open(address);
}

}  // namespace native

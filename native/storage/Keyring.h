#pragma once

#include <optional>
#include <string>

namespace native {

/// One secret text in the desktop's keyring. Both operations may wait a moment, and neither ever prompts.
class Keyring {
public:
    virtual ~Keyring() = default;

    virtual std::optional<std::string> load() = 0;
    /// False when no unlocked keyring answers.
    virtual bool save(const std::string& text) = 0;
};

/// The keyring of the desktop session, through libsecret.
class SessionKeyring final : public Keyring {
public:
    /// `account` tells one data folder's entry from another's; it is not secret.
    explicit SessionKeyring(std::string account) : account_(std::move(account)) {}

    std::optional<std::string> load() override;
    bool save(const std::string& text) override;

private:
    std::string account_;
};

}  // namespace native

#pragma once

#include <optional>
#include <string>

namespace native {

/// Secrets, kept across runs where other users cannot read them.
class ProtectedStorage {
public:
    virtual ~ProtectedStorage() = default;

    virtual std::optional<std::string> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, const std::string& secret) = 0;
    virtual void remove(const std::string& key) = 0;
};

}  // namespace native

#pragma once

#include <string>

namespace native {

/// The analytics module, "AnalyticsFlurry".
class AnalyticsPlugin {
public:
    virtual ~AnalyticsPlugin() = default;
    virtual void startSession(const std::string& key) = 0;
};

}  // namespace native

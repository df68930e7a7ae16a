#pragma once

#include <cstdint>

#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// The player's VIP tier, the way to the next ones, and what each of them brings.
class VIPDialog : public CCSNode {
public:
    void ctor(int level, std::int64_t points);

    void show();
    void hide() override;
    /// Tabs count from 1.
    void showTab(int index);

private:
    void initEvents();
    void loadData(Seconds delay);
    void loadTier();
    void loadProgress(Seconds delay);
    void loadBenefits();
    double progressShare() const;
    Handle<Node> page(int index);

    int level_ = 1;
    std::int64_t points_ = 0;
};

}  // namespace valtoria

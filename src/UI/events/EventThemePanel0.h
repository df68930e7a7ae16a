/*
 * Declares a node that is built from an event record, added to a theme, and then given new amounts
 * through refreshPool.
 */
#pragma once

#include "src/Model/EventRecord.h"
#include "src/UI/common/CCSNode.h"

namespace valtoria {

class EventControl0;

/// The pool, beside the reels.
class EventThemePanel0 : public CCSNode {
public:
    void ctor(EventControl0& ctl, const EventRecord& record);
    void show(Node& theme);
    void refreshPool(Coins pool);

protected:
    void addCCSNodeEventListener() override {}
};

}  // namespace valtoria

#pragma once

#include "src/Model/EventRecord.h"
#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// An event's icon, which shows its picture (face "1") and its countdown (face "2") by turns.
class EventIcon : public CCSNode {
protected:
    void addCCSNodeEventListener() override {}

    /// Counts down on the faces in `holder`, and removes the icon when the time has run out. A face turns in from
    /// `slant` degrees.
    void countDown(Node& holder, const EventRecord& record, float slant);
    virtual void onFacesSwapped() {}

private:
    void tick();
    void showTime();
    void swapFaces();

    EventRecord record_;
    Handle<Label> time_;
    Handle<Node> front_;
    Handle<Node> back_;
    float slant_ = 0;
    int ticks_ = 0;
};

}  // namespace valtoria

#pragma once

#include <span>
#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "src/Common/Prelude.h"
#include "src/Model/FriendRecord.h"

namespace valtoria {

/// The friends to choose from, in two columns with a tick each. It keeps its two buttons in step with the ticks.
class FriendList : public Node {
public:
    void ctor(Handle<Button> selectAllBtn, Handle<Button> sendBtn);

    /// Every friend starts ticked.
    void load(std::span<const FriendRecord> friends);
    /// Counted from 1.
    std::vector<int> ticked() const;

private:
    struct Tick {
        Handle<Button> button;
        bool on = true;

        void set(bool ticked);
    };

    Handle<Node> newCell(const FriendRecord& person);
    void flip(std::size_t index);
    void flipAll();
    void setSelectAll(bool on);

    Handle<ScrollView> list_;
    Handle<Button> selectAllBtn_;
    Handle<Button> sendBtn_;
    std::vector<Tick> ticks_;
    bool selectAll_ = true;
};

}  // namespace valtoria

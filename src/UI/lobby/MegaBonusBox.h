#pragma once

#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// One of the three gift boxes of the mega bonus pick.
class MegaBonusBox : public CCSNode {
public:
    void ctor(Callback onTouched);

    /// Boxes count from 1, and come in one after another.
    void show(Node& parent, int index);
    /// Opens with a flourish if it is the chosen one; else only lets on, later, what it held.
    void chooseBox(bool chosen, int value);

protected:
    void addCCSNodeEventListener() override {}

private:
    void setValue(int value);
    void open();
    void passOver();

    Handle<Node> root_;
    ListenerId listener_{};
};

}  // namespace valtoria

#pragma once

#include "src/UI/common/Widget.h"

namespace valtoria {

/// A modal dialog that is built in code: a dark layer over the screen, on which `root` pops in.
class ImageDialog : public Node {
public:
    void ctor(Callback event = {}, Color background = Widget::LayerColor);

    /// Over the running scene; with no scene it stays unshown.
    virtual void show();
    /// `fire` calls the dialog's event first.
    virtual void hide(bool fire = false);

    /// Stands at the centre of the screen.
    Handle<Node> root;

protected:
    virtual void initLayout() {}

private:
    Callback event_;
};

}  // namespace valtoria

#pragma once

#include <string_view>

#include "engine/scene/DrawNode.h"
#include "engine/widgets/Button.h"
#include "src/Common/Fonts.h"

namespace valtoria {

/// A message box with one button, named "ok", in the middle of the screen. It blocks no touch beside that button.
class Dialog : public Node {
public:
    void ctor(std::string_view text, Callback onClose = {}, std::string_view buttonText = "OK");

    void setBtn(std::string_view text);
    /// Over the running scene.
    void show();
    /// Over a scene that may not have entered yet.
    void show(Node& scene);
    void hide();

    Handle<Label> label;
    Handle<Button> btn;

private:
    void arrange();

    Handle<DrawNode> box_;
    Handle<Label> caption_;
    Callback event_;
};

}  // namespace valtoria

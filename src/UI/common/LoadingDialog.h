#pragma once

#include <string>

#include "src/UI/common/ImageDialog.h"

namespace valtoria {

/// A modal spinner with a line of text.
class LoadingDialog : public ImageDialog {
public:
    void ctor(std::string text = {}, Color background = Widget::LayerColor);

protected:
    void initLayout() override;

private:
    std::string text_;
};

class LoadingDialogWithLighterBG : public LoadingDialog {
public:
    void ctor(std::string text = {});
};

}  // namespace valtoria

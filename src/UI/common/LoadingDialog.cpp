/*
 * Fills the modal dialog with a spinner and a line of text 80 below it.
 */
#include "src/UI/common/LoadingDialog.h"

#include "src/Common/Fonts.h"

namespace valtoria {

void LoadingDialog::ctor(std::string text, Color background) {
    // Has to be set before the base ctor, which calls initLayout, where the text is read.
    text_ = std::move(text);
    setName("loadingDialog");
    ImageDialog::ctor({}, background);
}

void LoadingDialog::initLayout() {
    root->add(Widget::newSpinner());
    root->add(FONTS::create(7, text_, 30), Vec2{0, -80});
}

void LoadingDialogWithLighterBG::ctor(std::string text) {
    LoadingDialog::ctor(std::move(text), {0, 0, 0, 120});
}

}  // namespace valtoria

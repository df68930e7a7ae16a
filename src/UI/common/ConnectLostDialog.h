#pragma once

#include "src/UI/common/ImageDialog.h"

namespace valtoria {

/// Covers the scene while the server is out of reach. The socket reconnects by itself; the buttons only show that.
class ConnectLostDialog : public ImageDialog {
public:
    void ctor();

    /// The first call pauses the scene; a later one brings the panel back in place of the spinner.
    void show() override;
    /// The scene resumes a moment later.
    void hide(bool fire = false) override;
    void connecting();

    Handle<Button> close;
    Handle<Button> reconnect;
    Handle<Node> loading;

protected:
    void initLayout() override;

private:
    void showSpinner(bool shown);

    Handle<Node> panel_;
};

}  // namespace valtoria

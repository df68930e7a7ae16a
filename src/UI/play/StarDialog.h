#pragma once

#include "src/Model/EnterThemeReply.h"
#include "src/UI/common/ImageDialog.h"

namespace valtoria {

/// The player's biggest win in a machine and, for each star, that it is earned or what it needs.
class StarDialog : public ImageDialog {
public:
    void ctor(const StarRecord& record);

protected:
    void initLayout() override;

private:
    void addNeedLine(Coins threshold, Vec2 centre);

    StarRecord record_;
};

}  // namespace valtoria

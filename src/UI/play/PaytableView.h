#pragma once

#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// Three pages of pictures that explain a machine.
class PaytableView : public CCSNode {
public:
    void ctor(int themeId);
    void show();
    void hide() override;

private:
    void loadPics(int themeId);
    void initEvent();
    void showTab(int page);

    std::vector<Handle<Node>> pages_;
    int page_ = 1;
};

}  // namespace valtoria

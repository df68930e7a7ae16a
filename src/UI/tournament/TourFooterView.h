#pragma once

#include <map>

#include "engine/widgets/Button.h"
#include "src/UI/tournament/TourTabView.h"

namespace valtoria {

class TourLobbyControl;

/// The tab bar of the tournament lobby.
class TourFooterView : public Node {
public:
    static constexpr float kHeight = 80;

    void ctor();
    void setControl(TourLobbyControl& control);
    /// The button of the tab that is shown takes no touch.
    void enterTab(TourTab tab);

private:
    void addTab(TourTab tab, const std::string& name, float x);

    Handle<TourLobbyControl> ctl_;
    std::map<TourTab, Handle<Button>> buttons_;
};

}  // namespace valtoria

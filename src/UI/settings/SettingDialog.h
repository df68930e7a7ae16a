/*
 * Declares the settings window and the calls through which its controller sets the switches, the
 * login button and the player's id and name.
 */
#pragma once

#include <map>
#include <string>

#include "src/UI/common/CCSNode.h"

namespace valtoria {

class SettingControl;

class SettingDialog : public CCSNode {
public:
    void ctor(SettingControl& control);
    void show();
    void hide() override;

    void setSwitchButton(const std::string& key, bool on);
    void setFacebookStatus(bool loggedIn);
    void setId(std::string_view id);
    void showFacebookName(std::string_view name);

private:
    struct Switch {
        // Looking up an unknown key in `switches_` creates its entry, so a switch counts as on
        // until it is set.
        bool on = true;
        // True from the start of a slide to its end, and blocks further drags meanwhile.
        bool sliding = false;
    };

    void wireButtons();
    void wireSwitch(const std::string& key);
    void dragKnob(const std::string& key, float dx);
    void toggle(const std::string& key, bool animate);
    void slideKnob(const std::string& key);
    void loadButtonTextures(const std::string& key);

    Handle<SettingControl> ctl_;
    Handle<Node> panel_;
    std::map<std::string, Switch> switches_;
};

}  // namespace valtoria

#pragma once

#include <span>
#include <string>

#include "src/Common/Prelude.h"

namespace valtoria {

class SettingDialog;

/// The logic behind the settings dialog: its switches, which are preferences, and the social account.
class SettingControl : public Tracked {
public:
    static SettingControl& getInstance();

    void setUI(SettingDialog& dialog);
    /// Fills the dialog with the switches of these keys, the player's id and the social account.
    void loadData(std::span<const char* const> keys);
    void setData(const std::string& key, bool on);
    /// Asks a connected player to confirm the logout and connects any other; then closes the dialog.
    void logInOutFacebook();

private:
    Handle<SettingDialog> ui_;
};

}  // namespace valtoria

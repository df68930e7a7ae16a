/*
 * Moves the switches between the dialog and the stored preferences, and shows the state of the
 * social account. `setUI` has to come before `loadData`, which does nothing without a dialog.
 */
#include "src/Controllers/settings/SettingControl.h"

#include "native/storage/Preferences.h"
#include "src/App.h"
#include "src/Common/Music.h"
#include "src/Model/User.h"
#include "src/UI/login/FacebookTip.h"
#include "src/UI/settings/SettingDialog.h"
#include "src/plugins/Facebook.h"

namespace valtoria {

SettingControl& SettingControl::getInstance() {
    return app().instance<SettingControl>();
}

void SettingControl::setUI(SettingDialog& dialog) {
    ui_ = &dialog;
}

void SettingControl::loadData(std::span<const char* const> keys) {
    if (!ui_) return;
    // A key that was never stored reads as 1, so its switch starts out on.
    for (const char* key : keys) ui_->setSwitchButton(key, app().preferences().getInteger(key, 1) != 0);
    ui_->setId(User::getInstance().user_id.value_or(""));

    Facebook& facebook = Facebook::getInstance();
    ui_->setFacebookStatus(facebook.isLoggedIn());
    if (!facebook.isLoggedIn()) return;
    if (facebook.getName().empty()) {
        facebook.getMe();  // For the next time.
    } else {
        ui_->showFacebookName(facebook.getName());
    }
}

void SettingControl::setData(const std::string& key, bool on) {
    app().preferences().setInteger(key, on ? 1 : 0);
    // Switching sound off also cuts what is already playing; the other keys are just stored.
    if (key == "sound" && !on) kovi::stopAllSound();
}

void SettingControl::logInOutFacebook() {
    if (Facebook::getInstance().isLoggedIn()) {
        create<FacebookTip>()->show();
    } else {
        Facebook::getInstance().login();
    }
    // The dialog closes without waiting for the login or the logout to finish.
    if (ui_) ui_->hide();
}

}  // namespace valtoria

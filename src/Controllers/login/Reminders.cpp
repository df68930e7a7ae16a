/*
 * Works out which notifications to leave with the device, and after what delay, from the event and
 * bonus timers, the registration time and the preferences. scheduleReminders first makes sure that
 * a player is known and wants them, then goes through the helpers, each of which decides for
 * itself whether its reminder applies. Delays count from the moment of the call. The one thing
 * written back is whose turn it is among the bonus texts.
 */
#include "src/Controllers/login/Reminders.h"

#include "native/Platform.h"
#include "native/device/Device.h"
#include "native/storage/Preferences.h"
#include "src/App.h"
#include "src/Common/Config.h"
#include "src/Controllers/events/EventControl.h"
#include "src/Controllers/lobby/LobbyFooterControl.h"
#include "src/Model/User.h"

namespace valtoria {
namespace {

constexpr char kNextBonusReminder[] = "notification_index";
constexpr std::int64_t kFirstApiWithBootNotification = 20150601;
constexpr auto kBootDelay = 50s;

void remind(const std::string& title, const std::string& text, Seconds delay) {
    // Rounds to the nearest whole second: 89.6 s becomes 90 s.
    app().platform().device.addNotification(title, text, std::chrono::round<std::chrono::seconds>(delay));
}

void remindBeforeEventEnds(int event, Seconds notice, const std::string& title, const std::string& text) {
    const auto left = EventControl::getInstance().getLeftTime(event);
    // With 20 hours left and a notice of 16, the reminder comes in 4 hours. With 16 hours or less
    // left, or no time known, there is none.
    if (left && *left > notice) remind(title, text, *left - notice);
}

/// The two texts take turns, after an invitation that comes only until the first of them has been used.
void remindOfFreeBonus() {
    auto index = app().preferences().getInteger(kNextBonusReminder);
    if (index == 0) {
        remind("Valtoria - Play and Win!",
               "Jump in! There are coins to win, bonus games to play, Jackpot to hit and tournaments to enter!", 20h);
        index = 1;
    }
    const auto wait = LobbyFooterControl::getInstance().getSpecialBonusNextTime();
    // Leaves before the turn is stored, so a bonus that is already due uses up neither text.
    if (wait <= 0s) return;
    if (index == 1) {
        remind("Free bonus coins are yours!", "Hurry back for up to 2X your BONUS!", wait);
    } else {
        remind("Your FREE bonus is waiting", "Want to collect it now?", wait);
    }
    // Stores the other text's number for the next call: 1 becomes 2, and 2 becomes 1. A start from
    // 0 counts as 1 here and so stores 2.
    app().preferences().setInteger(kNextBonusReminder, index == 1 ? 2 : 1);
}

void remindOfFirstWheel(std::chrono::seconds registerTime) {
    // For a player who registered 5 hours ago this gives 19 hours. After a full day it is zero or
    // less, and the reminder is left out.
    const auto untilSecondDay = 24h - (director().wallTime() - registerTime);
    if (untilSecondDay > 0s && app().preferences().getInteger("daily_bonus_count") == 0) {
        remind("FREE COINS!", "Spin your daily wheel to see what you get!", untilSecondDay);
    }
}

void remindAtBoot() {
    if (app().config().apiVersion < kFirstApiWithBootNotification) return;
    constexpr std::array kTexts{"Click here to play your favourite slots! SPIN NOW!",
                                "We miss you! Come back and enjoy a real casino experience!"};
    app().platform().device.setBootNotification("Valtoria™", director().random().pick(kTexts), kBootDelay);
}

}  // namespace

void scheduleReminders() {
    const auto registerTime = User::getInstance().registerTime;
    // The setting counts as on when nothing is stored, because the default is 1.
    if (!registerTime || app().preferences().getInteger("notification", 1) != 1) return;

    remind("Time to have SLOTS fun!", "We miss you! Did you forget about us? :( Come back and play!", 48h);
    remindBeforeEventEnds(1, 16h, "30th LEVEL BLAST!!!",
                          "High Roller, wanna win up to 30 million FREE coins? Tap here to find out how!");
    remindBeforeEventEnds(2, 8h, "Special offer just for you!",
                          "BUY 1 GET 1 FREE sale is still on. Don't miss out on this great deal!");
    remindOfFreeBonus();
    remindOfFirstWheel(*registerTime);
    remindAtBoot();
}

}  // namespace valtoria

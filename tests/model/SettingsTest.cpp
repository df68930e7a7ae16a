/*
 * Operates the settings dialog by taps, drags and the back key, and checks the switches, the
 * sound, the help messages and the player's name. The fixture enters the lobby and opens the
 * dialog before each test. A switch shows its state in three places, the stored preference, the
 * knob's position and its picture, and the tests compare them together.
 */
#include "engine/scene/Sprite.h"
#include "native/OfflinePlatform.h"
#include "src/Common/Music.h"
#include "src/Model/User.h"
#include "src/UI/common/Slider.h"
#include "src/UI/lobby/RateUsDailog.h"
#include "tests/model/OpenSettings.h"

namespace valtoria {
namespace {

using testing::EndsWith;
using testing::StartsWith;

class Settings : public testing::Test {
protected:
    Settings() {
        game.enterLobby();
        openSettings(game);
    }

    /// Whether the preference, the knob's place and its picture all say so.
    bool stands(const std::string& key, bool on) {
        // A preference that was never written reads as 1, so switches start out on. The knob rests
        // at x 604 for on and 504 for off, rounded because sliding can leave a fraction.
        const Sprite& knob = game.get<Sprite>("node/" + key);
        return app().preferences().getInteger(key, 1) == on && std::round(knob.position().x) == (on ? 604 : 504) &&
               knob.picture() == (on ? "options/on.png" : "options/off.png");
    }

    // Takes the height from the knob and x from the caller, so a touch can land on the bar away
    // from the knob.
    Vec2 onSwitch(const std::string& key, float x) { return {x, game.get("node/" + key).worldPosition().y}; }

    // The link contains "?" and "&" on purpose: left unencoded, they would break up the mail
    // address that it is put into.
    Game game{{.configure = [](Config& config) { config.settings["storeShortLink"] = "https://example.org/v?a&b"; }}};
};

TEST_F(Settings, ATapOnTheBarTogglesASwitchForGood) {
    game.shot("settings");
    EXPECT_EQ(game.text("node/id"), User::getInstance().user_id);
    EXPECT_TRUE(stands("notification", true));
    game.tapAt(onSwitch("notification", 504));
    EXPECT_TRUE(stands("notification", false));
    EXPECT_TRUE(stands("sound", true));

    // Only a restart shows that the choice was stored and not just kept in memory.
    game.restart();
    game.enterLobby();
    openSettings(game);
    EXPECT_TRUE(stands("notification", false));
    game.tapAt(onSwitch("notification", 604));
    EXPECT_TRUE(stands("notification", true));
}

TEST_F(Settings, AKnobSlidesOnlyTowardsTheOtherSide) {
    // Neither drag may switch: the first pushes the knob further towards the side it is on, the
    // second moves 9 units up or down only.
    game.drag(onSwitch("sound", 604), onSwitch("sound", 640));
    game.drag(onSwitch("sound", 604), onSwitch("sound", 604) + Vec2{0, 9});
    game.advance(0.5s);
    EXPECT_TRUE(stands("sound", true));

    // One press can switch more than once. Moving from 604 to 590 sends the knob to off, 620 is
    // ignored during the slide, and 520 is no move towards on. Going to 610 then brings it back.
    game.pressAt(onSwitch("sound", 604));
    game.moveTo(onSwitch("sound", 590));
    game.moveTo(onSwitch("sound", 620));  // Unseen while the knob slides.
    game.advance(0.4s);
    game.moveTo(onSwitch("sound", 520));
    game.advance(0.4s);
    EXPECT_TRUE(stands("sound", false));

    game.moveTo(onSwitch("sound", 610));
    game.release();
    game.advance(0.4s);
    EXPECT_TRUE(stands("sound", true));
}

// Switching the sound on again restores the setting but not the music, which has to be started
// anew by whoever wants it.
TEST_F(Settings, SoundOffSilencesAtOnceAndOnStartsNothing) {
    kovi::playMusic("game0");
    ASSERT_TRUE(game.audio.isPlaying("game0"));
    game.tapAt(onSwitch("sound", 504));
    EXPECT_FALSE(game.audio.isPlaying("game0"));
    EXPECT_FALSE(game.audio.isPlaying("game2"));

    game.tapAt(onSwitch("sound", 604));
    EXPECT_TRUE(kovi::isSoundOn());
    EXPECT_FALSE(game.audio.isPlaying("game0"));
}

TEST_F(Settings, ThePleaForCoinsGoesIntoTheAddressEncoded) {
    game.tap("node/text");
    game.tap("node/mail");
    const auto& opened = game.platform().openedAddresses();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_THAT(opened[0], StartsWith("sms:?body=Help%21%20I%20don%27t"));
    // The trademark sign takes three bytes in UTF-8, and each of them is encoded separately.
    EXPECT_THAT(opened[0], testing::HasSubstr("Valtoria%E2%84%A2"));
    EXPECT_THAT(opened[1], StartsWith("mailto:?subject=Help"));
    // The line break becomes %0A, and the link's "?" and "&" become %3F and %26, so the whole link
    // stays inside the message body.
    EXPECT_THAT(opened[1], EndsWith("please%3F%0Ahttps%3A%2F%2Fexample.org%2Fv%3Fa%26b"));
}

// The back key goes to the topmost dialog, so it takes two presses to leave the settings from the
// rating prompt.
TEST_F(Settings, TheBackKeyClosesTheRatingPromptAndThenTheSettings) {
    game.tap("node/rate");
    game.advance(1s);
    EXPECT_TRUE(game.shows<RateUsDailog>());
    game.back();
    game.advance(1s);
    EXPECT_FALSE(game.shows<RateUsDailog>());
    EXPECT_TRUE(game.shows<SettingDialog>());
    game.back();
    game.advance(0.3s);
    EXPECT_FALSE(game.shows<SettingDialog>());
}

TEST_F(Settings, ALongNameScrolls) {
    game.get<SettingDialog>().showFacebookName("Maximiliana Wolfeschlegel-Steinhausen");
    game.tapAt(onSwitch("sound", 504));
    game.shot("settings-long-name");
    // The name's window keeps its width of 220 however long the name is, and the text scrolls
    // inside it.
    EXPECT_EQ(game.get<Slider>("node/name").size().width, 220);
}

}  // namespace
}  // namespace valtoria

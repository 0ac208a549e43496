// The game-speed switcher: counter texts to speeds and pauses, speeds to counter texts, the pause
// toggle and the restore, over the main game window's counter and the scene's quant control.
#include "Game/gui/interface/windows/frames/GameSpeedSwitcher.h"

#include <gtest/gtest.h>

#include <limits>

#include "Game/gui/interface/windows/MainGameWindowFixture.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Event.h"
#include "engine/script/Console.h"
#include "engine/script/RegisterScript.h"
#include "Game/CSS/CSSCommands.h"

namespace {

using Game::Ui::GameSpeedSwitcher;

// Drives the switcher through its own calls and the console, then checks three places that must
// agree: the switcher's state, the speed and pause of the scene's control, and the text on the
// window's counter.
class GameSpeedSwitcherTest : public MainGameWindowTest::MainGameWindowFixture {
protected:
    static GameSpeedSwitcher& Switcher() { return Window().GetSpeedSwitcher(); }
    // Reads the text from the component itself, so the tests see what the player sees and not what
    // the switcher believes it has shown.
    static std::string CounterValue() { return Property("GAME_WINDOW", GameSpeedSwitcher::kCounterName, "value").GetString(); }
};

TEST(GameSpeedSwitcherTexts, CounterTextsReadTheirDigitsAndSpeedsShowOneDigit) {
    const struct {
        const char* text;
        // Letters and blanks round the number are skipped, so "speed 10 x" gives 10. A text
        // without digits gives 0, which the switcher takes as a pause.
        float value;
    } reads[] = {{"2.5x", 2.5f}, {"x", 0.0f}, {"", 0.0f}, {"0.000001x", 0.000001f}, {"1x", 1.0f}, {"speed 10 x", 10.0f}};
    for (const auto& r : reads) EXPECT_FLOAT_EQ(GameSpeedSwitcher::ParseCounterText(r.text), r.value) << r.text;
    const struct {
        float speed;
        const char* text;
    } shows[] = {{0.5f, "0.5"}, {2.0f, "2"}, {1.004f, "1"}, {3.0f, "3"}, {12.5f, "12"}};
    for (const auto& s : shows) EXPECT_EQ(GameSpeedSwitcher::SpeedText(s.speed), s.text) << s.speed;
}

TEST_F(GameSpeedSwitcherTest, TheCounterSetsTheSpeedAndAZeroSpeedPauses) {
    ASSERT_TRUE(Window().OpenInGame());
    Update();
    Switcher().OnCounterChanged("2.5x", nullptr);
    EXPECT_FLOAT_EQ(Control()->Speed(), 2.5f);
    EXPECT_FALSE(Control()->Paused());
    // The last text parses to a value above 0 and still pauses, so the test for zero has to allow
    // a small tolerance.
    for (const char* zero : {"x", "", "0.000001x"}) {
        Switcher().OnCounterChanged(zero, nullptr);
        EXPECT_TRUE(Control()->Paused()) << zero;
        EXPECT_TRUE(Switcher().IsZeroSpeed());
        // The pause of a zero speed and the pause of the toggle are separate states. The control
        // is paused here, yet the toggle must not record a pause of its own, or the game would
        // stay paused once the speed returns.
        Switcher().TogglePause();
        EXPECT_FALSE(Switcher().IsPaused()) << "the toggle waits while the speed is 0";
    }
    // A real speed ends the zero-speed pause by itself, without the toggle.
    Switcher().OnCounterChanged("1x", nullptr);
    EXPECT_FALSE(Control()->Paused());
}

TEST_F(GameSpeedSwitcherTest, WhilePausedByTheToggleACounterChangeRegistersTheSpeedOnly) {
    ASSERT_TRUE(Window().OpenInGame());
    Update();
    Switcher().TogglePause();
    EXPECT_TRUE(Control()->Paused());
    // The new speed reaches the control at once, but the pause belongs to the toggle and only the
    // toggle may end it.
    Switcher().OnCounterChanged("3x", nullptr);
    EXPECT_TRUE(Control()->Paused());
    EXPECT_FLOAT_EQ(Control()->Speed(), 3.0f);
    // The game goes on at 3, the speed chosen during the pause, and not at the one before it.
    Switcher().TogglePause();
    EXPECT_FALSE(Control()->Paused());
    EXPECT_FLOAT_EQ(Control()->Speed(), 3.0f);
}

TEST_F(GameSpeedSwitcherTest, SetSpeedShowsOneDigitAndRestoreNeedsACounterUpdateFirst) {
    // Nothing has been remembered yet, and the negative value checked below marks that. Restoring
    // then has to leave the speed at 1 and not apply the marker.
    Switcher().RestoreSpeed();
    EXPECT_FLOAT_EQ(Control()->Speed(), 1.0f);
    EXPECT_LT(Switcher().GetRememberedSpeed(), 0.0f) << "nothing before the first counter update";

    const struct {
        float speed;
        const char* shown;
    } cases[] = {{0.5f, "0.5x"}, {2.0f, "2x"}, {1.004f, "1x"}};
    for (const auto& c : cases) {
        Switcher().SetSpeed(c.speed);
        EXPECT_EQ(CounterValue(), c.shown) << c.speed;
        EXPECT_FALSE(Control()->Paused()) << "binding the counter reads none of its values";
    }
    Switcher().SetSpeed(4.0f);
    EXPECT_FLOAT_EQ(Control()->Speed(), 4.0f);
    // Goes back to the 1 remembered at the first counter update, not to the 4 just set or to the
    // 1.004 of the last case; EXPECT_FLOAT_EQ tells 1 from 1.004.
    Switcher().RestoreSpeed();
    EXPECT_FLOAT_EQ(Control()->Speed(), 1.0f);
    EXPECT_EQ(CounterValue(), "1x");
}

TEST_F(GameSpeedSwitcherTest, TheScriptsSpeedAtomSetsAPositiveSpeedOnly) {
    // "zqSetGameSpeed" is also the mission scripts' "sc_set_game_speed".
    xScript::RegisterScript();
    Game::RegisterCSSCommands();
    const struct {
        const char* text;
        float speed;
        // The order matters: the first case sets 2, and the other two are refused and have to find
        // that 2 unchanged.
        const char* shown;
    } cases[] = {{"{zqSetGameSpeed 2.0}", 2.0f, "2x"}, {"{zqSetGameSpeed 0}", 2.0f, "2x"}, {"{zqSetGameSpeed -1.0}", 2.0f, "2x"}};
    for (const auto& c : cases) {
        // The atom counts as run even when its speed is refused, so only the speed and the counter
        // show the refusal.
        EXPECT_TRUE(xConsole::ExecString(c.text)) << c.text;
        EXPECT_FLOAT_EQ(Control()->Speed(), c.speed) << c.text;
        EXPECT_EQ(CounterValue(), c.shown) << c.text;
    }
}

// A speed that is no finite number above 0 would stop game time for good: the console's atom, the
// mission scripts' one (a page's {speed nan} compiles to "{sc_set_game_speed  nan}") and the
// switcher itself all leave the speed as it was.
TEST_F(GameSpeedSwitcherTest, NoSpeedThatIsNotAFiniteNumberAboveZeroIsTaken) {
    xScript::RegisterScript();
    Game::RegisterCSSCommands();
    // Starts from 2 and not from the usual 1, so a speed left alone can be told from one that was
    // reset.
    ASSERT_TRUE(xConsole::ExecString("{zqSetGameSpeed 2.0}"));
    // 1e39 is a finite number as written but beyond the largest float, about 3.4e38, so it has to
    // be refused like infinity.
    for (const char* text : {"{zqSetGameSpeed nan}", "{zqSetGameSpeed -nan}", "{zqSetGameSpeed inf}", "{zqSetGameSpeed -inf}",
                             "{zqSetGameSpeed 1e39}", "{zqSetGameSpeed infinity}", "{zqSetGameSpeed 0.0}"}) {
        SCOPED_TRACE(text);
        // The result is left unchecked: whether the text already fails to parse or the switcher
        // turns the value away, the speed must stay.
        xConsole::ExecString(text);
        EXPECT_FLOAT_EQ(Control()->Speed(), 2.0f);
        EXPECT_EQ(CounterValue(), "2x");
    }
    // The same values go to the switcher directly, past the console's parsing. NaN needs its own
    // check there, since every ordered comparison with it is false and a test for "0 or less"
    // alone would let it through.
    for (const float speed : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(), 0.0f, -1.0f}) {
        SCOPED_TRACE(speed);
        Switcher().SetSpeed(speed);
        EXPECT_FLOAT_EQ(Control()->Speed(), 2.0f);
        EXPECT_EQ(CounterValue(), "2x");
    }
}

TEST_F(GameSpeedSwitcherTest, DeactivationEndsTheSwitchersPauseAndSpeed) {
    ASSERT_TRUE(Window().OpenInGame());
    Update();
    EXPECT_TRUE(Property("GAME_WINDOW", GameSpeedSwitcher::kPanelName, "visible").GetBool());
    Switcher().SetSpeed(4.0f);
    Switcher().TogglePause();
    // This event deactivates the switcher. Both things it had changed, the pause and the speed of
    // 4, have to be undone, or the next game would start with them.
    eEvent(13058).Send();
    EXPECT_FALSE(Switcher().IsActive());
    EXPECT_FALSE(Control()->Paused());
    EXPECT_FLOAT_EQ(Control()->Speed(), 1.0f);
}

TEST_F(GameSpeedSwitcherTest, InMultiplayerTheCounterIsHiddenAndNothingChanges) {
    // Multiplayer has to be on before the window opens, so that opening and updating it already
    // hide the counter.
    StartMultiplayer();
    ASSERT_TRUE(Window().OpenInGame());
    Update();
    EXPECT_FALSE(Property("GAME_WINDOW", GameSpeedSwitcher::kPanelName, "visible").GetBool());
    Switcher().TogglePause();
    // In a single game "x" would pause and "5x" would speed up; here both are ignored, as the
    // toggle is.
    Switcher().OnCounterChanged("x", nullptr);
    Switcher().OnCounterChanged("5x", nullptr);
    EXPECT_FALSE(Control()->Paused());
    EXPECT_FLOAT_EQ(Control()->Speed(), 1.0f);
}

TEST_F(GameSpeedSwitcherTest, AMissingCounterIsReported) {
    xConsole::eCapture console;
    // A switcher of its own, which still has to look for the counter when it first shows a speed.
    GameSpeedSwitcher detached;
    GUI::BaseComponent* root = Window().GetRootComponent();
    ASSERT_NE(root, nullptr);
    GUI::BaseComponent* counter = root->FindChild(GameSpeedSwitcher::kCounterName, true);
    ASSERT_NE(counter, nullptr);
    // The counter lies deeper in the window, so it is removed through its direct parent. The
    // pointer is not used after this.
    ASSERT_TRUE(counter->GetParent()->DeleteChild(counter));
    detached.ShowSpeed(2.0f, nullptr);
    EXPECT_NE(console.Text().find("\"COUNTER_game_speed\" - control was not found!"), std::string::npos) << console.Text();
    // The remembered speed is the control's current 1, not the 2 to be shown, and it is stored
    // even though there is no counter to show it on.
    EXPECT_FLOAT_EQ(detached.GetRememberedSpeed(), 1.0f);
}

}  // namespace

// The options window over the sample interface and real options: what opening shows, the tabs
// filled from the options and read back while the window is on top, accept and cancel, a screen
// mode that waits for the player's answer, and the hot keys.
#include "Game/gui/interface/windows/OptionsWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Kingdoms/MissionFixture.h"
#include "Game/SaveLoad/ResolutionApply.h"
#include "Game/SaveLoad/SoundOptions.h"
#include "Game/SaveLoad/VideoOptions.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/interface/windows/FrontEndOptionsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/QuantControl.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"

namespace {

using Game::Ui::OptionsWindow;

// Runs the options window against real options and profiles. Opening fills the tabs from the
// options, an update event copies the controls back while the window is on top, and accept or
// cancel then keeps or reverts the result. The tests therefore set a control, send an update and
// only then look at the options. A recorder notes the order of the applied, back and mode-settled
// events, and a changed screen mode goes through a separate timed question before the window
// closes.
class OptionsWindowTest : public FrontEndTest::FrontEndOptions {
protected:
    static OptionsWindow& Window() { return *OptionsWindow::Instance(); }
    static int Slider(const char* control) { return Game::Ui::ControlValueAsInt(control); }
    // Changes only the control's property. The option behind it follows when Update() is sent, so
    // a test that skips the update still sees the old option.
    static void SetSlider(const char* control, int value) { GUI::AutoChangeProperty("OPTIONS", control).SetInt("value", value); }
    static bool Visible(const char* panel) { return Property("OPTIONS", panel, "visible").GetBool(); }
    static void Update() { eEvent(OptionsWindow::EV_UPDATE).Send(); }
    static std::string Resolution() {
        string text;
        Game::ZQOptions::Get("video/screen/resolution", text);
        return text;
    }

    // Records from the moment the fixture is built, so events sent while a test prepares are in
    // the list too. Tests clear it just before the step whose events they compare.
    KingdomsTest::EventRecorder events{Game::ZQOptions::EV_OPTIONS_APPLIED, OptionsWindow::EV_BACK,
                                       OptionsWindow::EV_SCREEN_MODE_SETTLED};
};

TEST_F(OptionsWindowTest, OpeningShowsTheVideoTabWithNoPresetChosen) {
    Options().Video().SetOption("gamma", 1.7f);
    Options().Video().SetOption("video_preset", Game::VP_MEDIUM);
    Window().OpenOptions();
    EXPECT_TRUE(IsOpen("OPTIONS"));
    EXPECT_EQ(Window().CurrentTab(), OptionsWindow::TAB_VIDEO);
    EXPECT_TRUE(Visible("panel_video"));
    for (const char* panel : {"panel_sounds", "panel_game", "panel_hotkeys", "panel_videoex"}) EXPECT_FALSE(Visible(panel)) << panel;
    EXPECT_TRUE(Window().IsChildChecked("but_opt_video"));
    // A medium preset is stored, yet no preset button is checked on opening. The preset still
    // shows through its effects, such as the texture slider below.
    for (const char* preset : {"but_detail_low", "but_detail_medium", "but_detail_high"})
        EXPECT_FALSE(Window().IsChildChecked(preset)) << preset;
    // A gamma of 1.7 shows as slider position 7.
    EXPECT_EQ(Slider("SLIDER_Gamma1"), 7);
    EXPECT_EQ(Slider("SLIDER_TexturesQuality"), 1) << "the medium preset's textures";
    EXPECT_TRUE(Window().IsChildChecked("ToggleWindowed_CHECKBOX"));
    EXPECT_FALSE(Property("OPTIONS", "ToggleVsinc_CHECKBOX", "active").GetBool()) << "windowed: no vertical sync";
    EXPECT_EQ(Property("OPTIONS", "COUNTER_Antialiasing", "counter_values").GetString(), "#uiOptValueOff,2x,4x");
}

TEST_F(OptionsWindowTest, TheSoundTabShowsAndWritesTheVolumesWhileOnTop) {
    Options().Sound().SetOption("zq_audio/music", 0.7f);
    Window().OpenOptions();
    Window().ShowTab(OptionsWindow::TAB_SOUND);
    // Volumes run from 0 to 1 in ten slider steps: 0.7 shows as 7, and below 10 is read back as
    // 1.0 and 0 as 0.0.
    EXPECT_EQ(Slider("SLIDER_Music"), 7);
    SetSlider("SLIDER_Music", 10);
    SetSlider("SLIDER_MasterSound", 0);
    Update();
    EXPECT_FLOAT_EQ(Options().Sound().Music(), 1.0f);
    EXPECT_FLOAT_EQ(Options().Sound().Master(), 0.0f);

    // The system message now lies on top. If the update still read the controls, the slider at 3
    // would bring the music down from 1.0 to 0.3.
    GUI::ShowSystemMessage("covering", nullptr, nullptr);
    SetSlider("SLIDER_Music", 3);
    Update();
    EXPECT_FLOAT_EQ(Options().Sound().Music(), 1.0f) << "not on top: nothing read";
}

TEST_F(OptionsWindowTest, AcceptWithoutAScreenChangeKeepsTheWindowOpen) {
    Profiles().CreateProfileInSlot(0, "Alice");
    Window().OpenOptions();
    Window().ShowTab(OptionsWindow::TAB_VIDEO_ADD);
    Window().SetChildChecked("GrassRender_CHECKBOX", false);
    // Copies the checkbox into the live option. The accept further down is then checked for
    // keeping that value.
    Update();
    EXPECT_TRUE(Options().Video().GetOption<bool>("grass") == false);
    events.received.clear();
    Run("OptionsWindow_Accept");
    EXPECT_TRUE(IsOpen("OPTIONS"));
    EXPECT_FALSE(IsOpen("SYSTEM_MSG"));
    // Accepting applies the options but sends no EV_BACK, which matches the window staying open.
    EXPECT_EQ(events.received, (std::vector<int>{Game::ZQOptions::EV_OPTIONS_APPLIED}));
    // Starts as true so that the false expected below can only have come from the stored option.
    bool grass = true;
    Game::ZQOptions::Get("video/grass", grass);
    EXPECT_FALSE(grass);
}

// A profile's option file that could not be read stays as it is until the player accepts options
// in the window; cancelling is no choice of his.
TEST_F(OptionsWindowTest, AcceptingIsWhatWritesOverAProfileFileThatCouldNotBeRead) {
    Profiles().CreateProfileInSlot(0, "Alice");
    // "nan" is no usable gamma, so the whole file is refused. The exact text is kept to compare
    // the file with it after the cancel.
    const std::string damaged = "{{video {gamma nan}}}";
    profileFolder.Folder().Write("profiles/0/zq_options.set", damaged);
    // Must be in place before the profile is activated, because that is when the file is read and
    // the error reported.
    xDebug::eCapture reports;
    Profiles().SetActiveProfile(0);
    EXPECT_EQ(reports.Errors().size(), 1u);
    ASSERT_TRUE(Options().FileRefused());
    const std::string file = profileFolder.Folder() / "profiles/0/zq_options.set";
    Window().OpenOptions();
    Run("OptionsWindow_Cancel");
    // Going back to the profile's file reads it again: refused again, not said again.
    EXPECT_TRUE(Options().FileRefused());
    EXPECT_EQ(reports.Errors().size(), 1u);
    EXPECT_EQ(TestSupport::TempFolder::Read(file), damaged);
    Window().OpenOptions();
    Run("OptionsWindow_Accept");
    // Accepting ends the refused state and replaces the damaged text with the options now in
    // force, where gamma is a plain 1.0.
    EXPECT_FALSE(Options().FileRefused());
    EXPECT_NE(TestSupport::TempFolder::Read(file).find("{gamma 1.0}"), std::string::npos) << TestSupport::TempFolder::Read(file);
}

TEST_F(OptionsWindowTest, CancelRevertsClosesAndGoesBack) {
    Profiles().CreateProfileInSlot(0, "Alice");
    Window().OpenOptions();
    Window().ShowTab(OptionsWindow::TAB_SOUND);
    SetSlider("SLIDER_Music", 10);
    // Puts the slider's full volume into the live option first, so the cancel has a real change to
    // undo: 1.0 back to 0.5.
    Update();
    events.received.clear();
    Run("OptionsWindow_Cancel");
    EXPECT_FLOAT_EQ(Options().Sound().Music(), 0.5f) << "the profile's saved volume";
    EXPECT_FALSE(IsOpen("OPTIONS"));
    // The order matters: the reverted options are applied before EV_BACK is sent, so whoever
    // handles the return already finds the old values.
    EXPECT_EQ(events.received, (std::vector<int>{Game::ZQOptions::EV_OPTIONS_APPLIED, OptionsWindow::EV_BACK}));
}

TEST_F(OptionsWindowTest, AnUnansweredScreenModeGoesBackAfterSixteenSeconds) {
    Profiles().CreateProfileInSlot(0, "Alice");
    ASSERT_EQ(Resolution(), "1280x1024");
    Window().OpenOptions();
    // Stores the new mode directly instead of through a control. Accept then finds a screen
    // change, tries it and asks the player to confirm it.
    Options().Video().StoreOption("screen/resolution", std::string("1024x768"));
    Run("OptionsWindow_Accept");
    EXPECT_EQ(xRender::screen.Width(), 1024) << "the new mode is tried at once";
    ASSERT_TRUE(IsOpen("SYSTEM_MSG"));
    string title;
    Game::Ui::Localize(Game::ResolutionApply::kTitle, title);
    EXPECT_EQ(Property("SYSTEM_MSG", "win_title", "caption").GetString(), title);
    Game::ResolutionApply& dialog = Game::ResolutionApply::Instance();
    const std::string text = Property("SYSTEM_MSG", "win_text", "caption").GetString();
    // The number at the end of the text is the time left. It starts at 15 and drops by one with
    // each OnInfrequentQuant.
    EXPECT_TRUE(text.ends_with("15")) << text;
    for (int tick = 0; tick < 15; ++tick) dialog.OnInfrequentQuant();
    const std::string last = Property("SYSTEM_MSG", "win_text", "caption").GetString();
    // Fifteen ticks bring the count from 15 to 0 with the question still open. Including the "||"
    // line break in the match keeps a number such as 10 from passing as 0.
    EXPECT_TRUE(last.ends_with("||0")) << last;
    EXPECT_TRUE(IsOpen("SYSTEM_MSG"));
    events.received.clear();
    // The sixteenth tick finds the count used up, closes the question and restores the old mode in
    // the options, on the screen and in the profile's file.
    dialog.OnInfrequentQuant();
    EXPECT_FALSE(IsOpen("SYSTEM_MSG"));
    EXPECT_EQ(Resolution(), "1280x1024");
    EXPECT_EQ(xRender::screen.Width(), 1280);
    EXPECT_NE(TestSupport::TempFolder::Read(profileFolder.Folder() / "profiles/0/zq_options.set").find("\"1280x1024\""),
              std::string::npos);
    // Unlike an accept without a screen change, this one ends with EV_BACK, sent after the mode
    // has been settled.
    EXPECT_EQ(events.received, (std::vector<int>{OptionsWindow::EV_SCREEN_MODE_SETTLED, OptionsWindow::EV_BACK}))
        << "the settled mode closes the window";
    EXPECT_FALSE(IsOpen("OPTIONS"));
}

TEST_F(OptionsWindowTest, QuittingClosesTheWindowAndTheOptionsSaveThemselves) {
    Profiles().CreateProfileInSlot(0, "Alice");
    Window().OpenOptions();
    eEvent(OptionsWindow::EV_QUIT).Send();
    EXPECT_FALSE(IsOpen("OPTIONS"));
    EXPECT_EQ(Window().CurrentTab(), OptionsWindow::TAB_CLOSED);
    // The quit event also does away with the options object, so nothing after this point may use
    // Options().
    EXPECT_FALSE(Game::ZQOptions::Exists());
}

TEST_F(OptionsWindowTest, EscapeCancelsAndEveryKeyIsTaken) {
    GUI::InputEvent escape;
    escape.code = 1;
    escape.kind = GUI::InputEvent::KEYBOARD;
    escape.flags = GUI::InputEvent::PRESS;
    GUI::InputEvent mouse;
    mouse.kind = GUI::InputEvent::MOUSE;
    Window().OpenOptions();
    EXPECT_EQ(Window().OnInput(mouse), 0);
    // The return value tells whether the input was taken: 2 for the key's press and release alike,
    // 0 for the mouse event, which is left to others.
    EXPECT_EQ(Window().OnInput(escape), 2);
    escape.flags = GUI::InputEvent::RELEASE;
    EXPECT_EQ(Window().OnInput(escape), 2);
    EXPECT_FALSE(IsOpen("OPTIONS")) << "the release clicks cancel";
}

TEST_F(OptionsWindowTest, TheWindowPausesASinglePlayGameOnly) {
    xScene::RegisterScene();
    xScene::Close();
    // The pause is held by the scene's quant control, so a scene has to exist before the control
    // is fetched.
    new xScene::eScene(true);
    xScene::eQuantControl* control = xScene::eQuantControl::Get();
    ASSERT_NE(control, nullptr);
    Window().OpenOptions();
    EXPECT_TRUE(Window().IsPaused());
    EXPECT_TRUE(control->Paused());
    int requester = 0;
    // The address serves as the requester's identity, so EndPause must be given the same one. The
    // game runs again only when no requester is left.
    Game::Ui::BeginPause(&requester);
    // Closing ends the window's own pause and leaves the other requester's in place.
    Window().CloseOptions();
    EXPECT_FALSE(Window().IsPaused());
    EXPECT_TRUE(control->Paused()) << "another requester still holds a pause";
    Game::Ui::EndPause(&requester);
    EXPECT_FALSE(control->Paused());

    // From here the game is shared, and neither the window nor another requester can pause it. The
    // session outlives the window, so Done() has to end it before the next test.
    Game::Multiplayer::Init("Alice", eCRC(), "", "", "1", nullptr);
    Window().OpenOptions();
    Game::Ui::BeginPause(&requester);
    EXPECT_FALSE(control->Paused()) << "no peer stops a shared game on its own";
    EXPECT_FALSE(Window().IsPaused());
    Window().CloseOptions();
    Game::Multiplayer::Done();
}

}  // namespace

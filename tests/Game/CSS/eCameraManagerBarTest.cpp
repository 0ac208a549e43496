// The level editor's camera tool and bar: a trajectory selected switches on its buttons, a
// preview without key frames does nothing, the time scale answered through the input box (a number
// above 0 or nothing), a deselected key frame switching "Update" off, the camera stored into a key
// frame, and the tool's one marker on the ground however often it is switched on.
#include "Game/CSS/eCameraManagerBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CSSFixture.h"
#include "Game/CSS/LinkedCameraPlayer.h"
#include "Game/CSS/Trajectories.h"
#include "Game/CameraControl/CameraEvents.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/RawId.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/entity/World.h"
#include "engine/scene/SceneEvents.h"
#include "engine/ui/Box.h"
#include "engine/ui/DDAEditor.h"
#include "engine/ui/InputBox.h"
#include "engine/ui/SceneControl.h"
#include "engine/ui/Widgets.h"

namespace {

using Game::TrajectoryNamed;
using xSceneControl::eCameraManagerBar;
using xSceneControl::ZQCameraManager;

// Works the bar the way a user does, through list choices, button notifications and the input box,
// then reads the result from the tool, the trajectories and the camera player. A trajectory chosen
// in the first list reaches the tool, which holds what is edited, and fills the key frame list; a
// key frame chosen there sets the tool's selected index. The fixture owns the trajectories and
// makes them the current instance before the bar is created, because the bar binds its list to
// that instance.
class CameraManagerBarTest : public CSSTest::CSSFixture {
protected:
    void SetUp() override {
        CSSFixture::SetUp();
        Game::Trajectories::SetInstance(&trajectories);
        TrajectoryNamed& path = trajectories.Insert(0, "intro");
        // Three key frames at uneven times, 0, 1 and 2.5, so that scaling shows on each one but
        // the first.
        path.Update({{0.0f, -20.0f, 20.0f}, {0.0f, 0.0f, 0.0f}, 0.7f, 0.0f});
        path.Update({{0.0f, -20.0f, 20.0f}, {4.0f, 0.0f, 0.0f}, 0.7f, 1.0f});
        path.Update({{0.0f, -20.0f, 20.0f}, {8.0f, 0.0f, 0.0f}, 0.7f, 2.5f});
        trajectories.Insert(1, "empty");
        bar = std::make_unique<eCameraManagerBar>();
        bar->SetPlace(0, 0, 220, 700);
        bar->Create();
    }
    void TearDown() override {
        // The bar goes first, then the controls, and only then is the instance taken back: the
        // trajectories are a member of this fixture, and a pointer left behind would outlive them.
        bar.reset();
        xSceneControl::DestroyControls();
        Game::Trajectories::SetInstance(nullptr);
        CSSFixture::TearDown();
    }
    void SelectTrajectory(const char* name) { bar->TrajectoriesList()->Choose({name}); }
    // A button that does not exist counts as switched off.
    bool Enabled(const char* button) const { return bar->Button(button) && bar->Button(button)->Enable(); }
    // The name must be one that SetUp inserted, as the result of Find is used unchecked.
    std::vector<float> Times(const char* name) const {
        std::vector<float> times;
        for (const auto& frame : trajectories.Find(name)->Frames()) times.push_back(frame.time);
        return times;
    }
    // Null both when there is no player and when the player has no trajectory, so a stopped
    // preview passes either way.
    static const xHelper::xCamera::eTrajectory* Playing() {
        const xHelper::xCamera::ePlayer* player = xHelper::xCamera::ePlayer::Get();
        return player ? player->Trajectory() : nullptr;
    }

    Game::Trajectories trajectories;
    std::unique_ptr<eCameraManagerBar> bar;
};

TEST_F(CameraManagerBarTest, SelectingATrajectorySwitchesItsButtonsOnAndShowsItsKeyFrames) {
    ASSERT_NE(bar->Manager(), nullptr) << "the bar finds its tool";
    EXPECT_EQ(bar->TrajectoriesList()->Object(), &trajectories);
    EXPECT_EQ(bar->TrajectoriesList()->Mode(), 5);
    EXPECT_EQ(bar->KeyFramesList()->Mode(), 15);
    EXPECT_EQ(bar->KeyFramesList()->Height(), 240);
    EXPECT_EQ(bar->KeyFramesList()->Object(), nullptr);
    EXPECT_EQ(bar->Button("kf_update")->Hint(), "Store camera to selected key frame");
    for (const char* button : {"preview", "timescale", "kf_update"}) EXPECT_FALSE(Enabled(button)) << button;

    SelectTrajectory("intro");
    EXPECT_TRUE(Enabled("preview"));
    EXPECT_TRUE(Enabled("timescale"));
    EXPECT_FALSE(Enabled("kf_update"));
    EXPECT_EQ(bar->Manager()->Trajectory(), trajectories.Find("intro"));
    EXPECT_EQ(bar->KeyFramesList()->Object(), trajectories.Find("intro"));

    const xSceneControl::ePanelEditorInfo* page = xSceneControl::FindPanelEditor("mission_editor/camera");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->name, "camera");
    EXPECT_EQ(page->order, 9.0f);
}

TEST_F(CameraManagerBarTest, APreviewPlaysFromTheFirstKeyFrameAndNothingWithoutKeyFrames) {
    bar->OnNotify(eCameraManagerBar::NOTIFY_PREVIEW);
    EXPECT_EQ(Playing(), nullptr) << "no trajectory edited";
    SelectTrajectory("empty");
    // Captured only after the selection, so any text found comes from the preview request itself.
    xConsole::eCapture console;
    bar->OnNotify(eCameraManagerBar::NOTIFY_PREVIEW);
    EXPECT_EQ(Playing(), nullptr);
    EXPECT_TRUE(bar->KeyFramesList()->Selected().empty());
    EXPECT_TRUE(console.Text().empty()) << "nothing is even tried";

    SelectTrajectory("intro");
    bar->OnNotify(eCameraManagerBar::NOTIFY_PREVIEW);
    EXPECT_EQ(Playing(), trajectories.Find("intro"));
    // Key frames are listed under their index as text, so "0" is the first of the path.
    EXPECT_EQ(bar->KeyFramesList()->Selected(), (std::vector<std::string>{"0"}));
    EXPECT_FALSE(bar->KeyFramesList()->ListLock());
    bar->OnNotify(eCameraManagerBar::NOTIFY_STOP);
    EXPECT_EQ(Playing(), nullptr);
}

TEST_F(CameraManagerBarTest, TheTimeScaleMultipliesEveryTimeByANumberAboveZeroOnly) {
    SelectTrajectory("intro");
    bar->OnNotify(eCameraManagerBar::NOTIFY_TIMESCALE);
    // The pointer is kept for the whole test: closing the box only hides it, and later requests
    // show the same one again.
    auto* box = dynamic_cast<xUi::eInputBox*>(bar->GetDialog(xUi::eInputBox::NAME));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Title(), "Scale times of whole path");
    EXPECT_EQ(box->Answer(), "1");
    EXPECT_TRUE(box->Modal());
    box->Line()->Type("2");
    ASSERT_TRUE(box->Press("ok"));
    EXPECT_FALSE(box->Visible());
    // Times 0, 1 and 2.5 multiplied by 2.
    EXPECT_EQ(Times("intro"), (std::vector<float>{0.0f, 2.0f, 5.0f}));

    // Each is refused for its own reason: no number at all, not above 0, not finite, or a number
    // with text after it. The times must stay as the first answer left them, since a partly
    // applied scale could not be told from a valid edit.
    for (const char* answer : {"abc", "0", "-1", "inf", "nan", "2x", ""}) {
        xConsole::eCapture console;
        bar->OnNotify(eCameraManagerBar::NOTIFY_TIMESCALE);
        box->Line()->Type(answer);
        // Enter in the line answers the box just as the "ok" button does.
        box->Line()->Enter();
        EXPECT_EQ(Times("intro"), (std::vector<float>{0.0f, 2.0f, 5.0f})) << '"' << answer << "\" changes nothing";
        EXPECT_NE(console.Text().find("no number above 0"), std::string::npos) << answer;
    }

    bar->OnNotify(eCameraManagerBar::NOTIFY_TIMESCALE);
    // A scale of 3 would turn the times into 0, 6 and 15.
    box->Line()->Type("3");
    box->Press("cancel");
    EXPECT_EQ(Times("intro"), (std::vector<float>{0.0f, 2.0f, 5.0f})) << "a cancelled box answers nothing";
}

TEST_F(CameraManagerBarTest, AKeyFrameSelectedTakesTheCameraAndDeselectedSwitchesUpdateOff) {
    SelectTrajectory("intro");
    bar->KeyFramesList()->Choose({"1"});
    EXPECT_EQ(bar->Manager()->SelectedKeyFrame(), 1);
    EXPECT_TRUE(Enabled("kf_update"));

    // An eye away from the stored one at (0, -20, 20), so an update that did nothing would be
    // noticed.
    xRender::cameraPerspective.SetView({3.0f, 4.0f, 5.0f}, {3.0f, 8.0f, 0.0f});
    bar->OnNotify(eCameraManagerBar::NOTIFY_STORE_CAMERA);
    const auto& frame = trajectories.Find("intro")->Frames()[1];
    // Only the view is replaced; the key frame keeps its time and so its place in the path.
    EXPECT_EQ(frame.time, 1.0f);
    EXPECT_NEAR((frame.a - Vec3{3.0f, 4.0f, 5.0f}).Length(), 0.0f, 1e-4f) << "the key frame's eye is the camera's";

    // An empty choice is a deselection, which the tool keeps as index -1.
    bar->KeyFramesList()->Choose({});
    EXPECT_EQ(bar->Manager()->SelectedKeyFrame(), -1);
    EXPECT_FALSE(Enabled("kf_update"));
    // A folder row is no key frame, so choosing one must not switch the button on even though
    // something is selected.
    bar->KeyFramesList()->Choose({"frames"}, xUi::eDDAEditor::FLAG_FOLDER);
    EXPECT_FALSE(Enabled("kf_update"));

    // Sent to the bar alone, yet the tool's trajectory is cleared too: the bar has to pass the
    // change on.
    eEvent(xScene::EV_SCENE_RELOADED).Send(bar.get());
    EXPECT_EQ(bar->KeyFramesList()->Object(), nullptr);
    EXPECT_EQ(bar->Manager()->Trajectory(), nullptr) << "nothing is edited once the lists are bound anew";
}

TEST_F(CameraManagerBarTest, SwitchingTheToolOnTwiceLeavesOneMarker) {
    // The marker is an entity made from this definition, so it has to be installed before the tool
    // is switched on.
    auto definition = xIo::xSdl::eReader::FromText("{skeleton {bone \"root\"}}", "[flag].def");
    ASSERT_NE(xEntity::xRaw::Install(xEntity::xRaw::eId("[flag]"), definition), nullptr);
    ZQCameraManager* tool = bar->Manager();
    CSSTest::EventRecorder glides{Game::Camera::EV_GLIDE_TO};
    tool->Activate(true);
    xEntity::eEntity* first = tool->Marker();
    ASSERT_NE(first, nullptr);
    // Switching on again replaces the marker instead of keeping it. The old one is marked deleted
    // but can still be asked, which is why the count below skips deleted entities.
    tool->Activate(true);
    EXPECT_NE(tool->Marker(), nullptr);
    EXPECT_NE(tool->Marker(), first);
    EXPECT_TRUE(first->Deleted());
    int markers = 0;
    // Counted in the world by raw id, because the tool's own pointer would not show a stray marker
    // it had forgotten.
    for (const xEntity::eEntity* entity : xScene::eScene::the->World().Entities())
        if (entity && !entity->Deleted() && entity->RawId() == xEntity::xRaw::eId("[flag]")) ++markers;
    EXPECT_EQ(markers, 1);
    // Each switching on also sends the camera gliding, even when the tool was on already.
    EXPECT_EQ(glides.received.size(), 2u);

    // Told to the tool alone: the trajectories data base would store its file on an editor save.
    eEvent(xScene::EV_SCENE_STORE).Send(tool);
    EXPECT_NE(tool->Marker(), nullptr) << "a save while the tool is on puts a new marker";
    // The start of an editor save takes the marker away while the tool stays on; the store event
    // is what puts one back.
    eEvent(xScene::EV_EDITOR_SAVE_BEGIN).Send(tool);
    EXPECT_EQ(tool->Marker(), nullptr);
    tool->Activate(true);
    // Leaves the tool off, so the store event that follows must not bring a marker back.
    tool->Activate(false);
    EXPECT_EQ(tool->Marker(), nullptr);
    eEvent(xScene::EV_SCENE_STORE).Send(tool);
    EXPECT_EQ(tool->Marker(), nullptr) << "a save with the tool off puts none";
}

}  // namespace

// The cut scenes' smaller pieces: the data base of cut-scene types and its listing, the curtain's
// fades, the trajectories data base (prefix deletion, renaming, its file's round trip and a
// malformed file) and the camera player linked to an entity.
#include <gtest/gtest.h>

#include "CSSFixture.h"
#include "Game/CSS/LinkedCameraPlayer.h"
#include "Game/CSS/ScreenFader.h"
#include "Game/CSS/Trajectories.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/script/Console.h"
#include "engine/io/ProfileResource.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/SceneEvents.h"
#include "support/SdlRoundTrip.h"
#include "support/TempFolder.h"

namespace {

using CSSTest::CSSFixture;
using Game::Trajectories;
using Game::TrajectoryNamed;

class CSSPiecesTest : public CSSFixture {};

TEST_F(CSSPiecesTest, TheDataBaseHoldsTheCutSceneTypesAndListsThem) {
    EXPECT_TRUE(base.Contains("intro"));
    EXPECT_FALSE(base.Contains("blood_splash")) << "only definitions under /entity/css/";
    EXPECT_FALSE(base.Contains(""));
    xConsole::eCapture console;
    EXPECT_TRUE(xConsole::ExecString("zqEnumAllCSS"));
    // The whole output is compared, so a second cut-scene type in the sample data would fail here.
    EXPECT_EQ(console.Lines(), (std::vector<string>{"css entity {name = intro}"}));
}

TEST_F(CSSPiecesTest, TheCurtainDarkensClearsAndDropsAwayWhenDone) {
    Game::ScreenFader& fader = *Game::ScreenFader::Get();
    EXPECT_TRUE(xConsole::ExecString("zqFadeIn 2.0"));
    EXPECT_TRUE(fader.IsFading());
    // One of the two seconds has passed: alpha is 1.0 / 2.0 = 0.5, and 0.5 * 255 = 127.5 is cut to
    // 127, not rounded to 128.
    fader.Advance(1.0f);
    EXPECT_FLOAT_EQ(fader.Alpha(), 0.5f);
    EXPECT_EQ(fader.PaintLevel(), 127);
    fader.Advance(1.0f);
    EXPECT_FLOAT_EQ(fader.Alpha(), 1.0f);
    fader.Advance(0.5f);  // past black: the curtain vanishes unless something holds it
    fader.Advance(0.0f);
    EXPECT_FALSE(fader.IsFading());
    EXPECT_EQ(fader.PaintLevel(), 0);

    EXPECT_TRUE(xConsole::ExecString("zqFadeOut 10000000"));
    fader.Advance(1.0f);
    // One second out of ten million takes about 0.0000001 off alpha, and the cut to a whole number
    // turns 254.99997 into 254.
    EXPECT_EQ(fader.PaintLevel(), 254) << "a very long clearing keeps the screen black";

    xDebug::eCapture reports;
    EXPECT_FALSE(xConsole::ExecString("zqFadeIn abc"));
    EXPECT_FLOAT_EQ(fader.Duration(), 10000000.0f) << "a wrongly typed time changes nothing";
}

// With a duration of zero, progress cannot be worked out as elapsed time over duration, so a
// single short step has to finish the fade and leave nothing painted.
TEST_F(CSSPiecesTest, AFadeWithoutDurationEndsAtOnce) {
    Game::ScreenFader& fader = *Game::ScreenFader::Get();
    fader.Start(0.0f, 0.0f, +1);
    fader.Advance(0.016f);
    EXPECT_FALSE(fader.IsFading());
    EXPECT_EQ(fader.PaintLevel(), 0);
}

class TrajectoriesTest : public CSSFixture {
protected:
    // Returns the names in list order, so comparing them checks the order as well as the contents.
    static std::vector<std::string> Names(const Trajectories& list) {
        std::vector<std::string> names;
        for (size_t i = 0; i < list.Count(); ++i) names.push_back(list.At(i).Name());
        return names;
    }
    Trajectories list;
};

TEST_F(TrajectoriesTest, APrefixDeletesTheMatchingPathsAndKeepsTheOrder) {
    // Three of the six go: both copies of "intro" and "intro_2". The names "in" and "intr" are
    // shorter than the prefix and stay, which shows that the name must begin with the prefix and
    // not the other way round.
    for (const char* name : {"intro", "intro_2", "outro", "in", "intr", "intro"}) list.Insert(list.Count(), name);
    // The event does not name the list; the list receives it because it exists and listens.
    eEvent(Trajectories::EV_DELETE_PREFIXED, new Game::TrajectoryPrefixEventData("intro")).Send();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"outro", "in", "intr"}));
    eEvent(Trajectories::EV_DELETE_PREFIXED, new Game::TrajectoryPrefixEventData("")).Send();
    EXPECT_EQ(list.Count(), 0u) << "an empty prefix clears the list";
}

TEST_F(TrajectoriesTest, RenamingANewPathSendsNothing) {
    CSSTest::EventRecorder renamed{Trajectories::EV_RENAMED};
    TrajectoryNamed& path = list.Insert(0, "");
    // The first name given to a fresh path is silent; the next Rename replaces a real name and
    // sends one event.
    list.Rename(path, "first");
    EXPECT_TRUE(renamed.received.empty());
    list.Rename(path, "second");
    EXPECT_EQ(renamed.received.size(), 1u);
    // Renaming works in place: the reference from Insert still denotes the same path, now found
    // under its new name alone.
    EXPECT_EQ(list.Find("second"), &path);
    EXPECT_EQ(list.Find("first"), nullptr);
}

TEST_F(TrajectoriesTest, TheFileFormPassesStoreLoadStore) {
    // One path is switched off and has two frames, the other has none, so the round trip covers
    // the flag, the frames and an empty path.
    TrajectoryNamed& path = list.Insert(0, "flyover");
    path.SetOff(true);
    path.Update({{0.0f, 0.0f, 40.0f}, {32.0f, 32.0f, 0.0f}, 0.785f, 0.0f});
    path.Update({{64.0f, 0.5f, 40.0f}, {32.0f, 32.0f, 0.0f}, 0.5f, 5.0f});
    list.Insert(1, "startview");
    Trajectories fresh;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        list, fresh, [](Trajectories& t, xIo::xSdl::eWriter& w) { t.StoreTo(w); },
        [](Trajectories& t, xIo::xSdl::eReader& r) { t.LoadFrom(r); }));
    ASSERT_EQ(fresh.Count(), 2u);
    EXPECT_TRUE(fresh.At(0).IsOff());
    EXPECT_EQ(fresh.At(0).Frames().size(), 2u);
}

TEST_F(TrajectoriesTest, TheEditorsSaveWritesTheProfilesCopyAndNeverTheShippedFile) {
    // Set up before the save event, so that the copy is written to the test's own profile folder.
    TestSupport::ScopedProfileFolder profile;
    list.Load();
    list.Insert(list.Count(), "added");
    // The scene has to leave game mode before the editor's save event is sent.
    if (xScene::eScene::the) xScene::eScene::the->GameMode(false);
    eEvent(xScene::EV_EDITOR_SAVE_BEGIN).Send();
    const std::string written = xIo::ProfileResource("/editor" + std::string(Trajectories::FILE), true);
    ASSERT_FALSE(written.empty());
    Trajectories copy;
    xIo::xSdl::eReader reader(written);
    copy.LoadFrom(reader);
    EXPECT_EQ(Names(copy), (std::vector<std::string>{"startview", "intro_flyover", "added"}));
    // A separate list loads the shipped file again; finding the two original names without "added"
    // shows that the save did not touch it.
    Trajectories shipped;
    shipped.Load();
    EXPECT_EQ(Names(shipped), (std::vector<std::string>{"startview", "intro_flyover"}));
}

TEST_F(TrajectoriesTest, TheSampleFileLoadsAndAMalformedOneIsRefusedKeepingTheList) {
    list.Load();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"startview", "intro_flyover"}));
    // The "nan" among the key's numbers makes the text malformed. A count still at 2 after the
    // throw means that the old paths were kept and the half-read "bad" was not added.
    auto reader = xIo::xSdl::eReader::FromText("{trajectory \"bad\" {key {a 1 2 nan}}}", "/gameData/CSS/bad.set");
    EXPECT_THROW(list.LoadFrom(reader), xIo::xSdl::EFormat);
    EXPECT_EQ(list.Count(), 2u) << "nothing loaded before is lost";
}

// StartTrajectory is static and is given a path without frames; it reports one warning and returns
// instead of throwing.
TEST_F(TrajectoriesTest, AnEmptyPathIsNotStarted) {
    xDebug::eCapture reports;
    Trajectories::StartTrajectory(TrajectoryNamed("empty"), 0);
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_EQ(reports.Warnings()[0].text, "Start camera trajectory: trajectory is empty! Not starting.");
}

}  // namespace

namespace {

using LinkedPlayerTest = CSSTest::CSSFixture;

// The manager enters cut-scene mode through the player here, not through a spawned cut-scene type,
// since the data base does not hold "blood_splash".
TEST_F(LinkedPlayerTest, APathPlaysAroundTheEntityInCutSceneModeUntilItsEnd) {
    Game::LinkedCameraPlayer* player = Game::LinkedCameraPlayer::Get();
    ASSERT_NE(player, nullptr);
    xEntity::eEntity* splash =
        xEntity::eSpawn(xEntity::xRaw::eId("blood_splash")).Position({10.0f, 5.0f, 0.0f}).World(&xScene::eScene::the->World());
    ASSERT_NE(splash, nullptr);
    // Read back from the entity, so the expected camera follows where it really stands. The name
    // hides the fixture's data base within this test.
    const Vec3 base = splash->Position();
    TrajectoryNamed path("around");
    path.Update({{0.0f, -20.0f, 20.0f}, {0.0f, 0.0f, 0.0f}, 0.7f, 0.0f});
    // Between the two frames the second vector moves 4 along x in one second, and the last number
    // is the frame's time.
    path.Update({{0.0f, -20.0f, 20.0f}, {4.0f, 0.0f, 0.0f}, 0.7f, 1.0f});
    CSSTest::EventRecorder frames{Game::LinkedCameraPlayer::EV_FRAME_PLAYED};
    player->StartLinked(&path, 0, splash);
    EXPECT_EQ(Manager().GetState(), Game::CSSManager::STATE_PLAYING);
    frames.received.clear();  // the start shows the first frame
    // Half of the second has passed, so the camera stands at the entity's position plus 4 * 0.5 =
    // 2 along x.
    player->Quant(500);
    EXPECT_NEAR((xRender::cameraPerspective.Origin() - (base + Vec3{2.0f, 0.0f, 0.0f})).Length(), 0.0f, 1e-3f);
    EXPECT_TRUE(player->Playing());
    // 500 + 600 = 1100 ms passes the last frame at 1000 ms, so this step ends the path.
    player->Quant(600);
    EXPECT_FALSE(player->Playing());
    EXPECT_EQ(Manager().GetState(), Game::CSSManager::STATE_IDLE) << "the end of the path ends the cut-scene mode";
    // One event for each Quant, including the step that runs past the end.
    EXPECT_EQ(frames.received.size(), 2u);
}

}  // namespace

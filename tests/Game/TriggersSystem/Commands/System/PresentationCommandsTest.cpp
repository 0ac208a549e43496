// "camera.linked_trajectory", "css.play", "game.set_speed" and "gui.lock_item" on the sample
// level: their script texts and labels, the entity the camera follows, the wait while the game is
// paused (none in a multiplayer game), the cut scene spawned or reported, and the controls locked
// and unlocked.
#include <gtest/gtest.h>

#include <algorithm>

#include "Game/CSS/CSSCommands.h"
#include "Game/CSS/CSSDataBase.h"
#include "Game/CSS/CSSManager.h"
#include "Game/CSS/LinkedCameraPlayer.h"
#include "Game/CSS/RegisterCSS.h"
#include "Game/CSS/Trajectories.h"
#include "Game/TriggersSystem/Commands/Entity/EntityCommandsFixture.h"
#include "Game/TriggersSystem/Commands/System/LockGUITrigger.h"
#include "Game/TriggersSystem/Commands/System/SC_LinkedCameraTrajectory.h"
#include "Game/TriggersSystem/Commands/System/SC_PlayCSS.h"
#include "Game/TriggersSystem/Commands/System/SC_SetGameSpeed.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/Entity.h"
#include "engine/entity/ScriptContext.h"
#include "engine/entity/Tags.h"
#include "engine/scene/QuantControl.h"
#include "engine/script/Stack.h"

namespace {

using namespace Game::TriggerSystem;

// Runs presentation calls on a loaded level and reads the result from the linked camera, the cut
// scene manager and the control groups. The fixture owns the trajectory list and the cut scene
// data and publishes both as global instances, which the calls need before they run. Run() serves
// the tests that want a call carried out, while Held() steps a call on a stack of its own to see
// whether it waits. The item tests go from a page to script text and label without running the
// text.
class PresentationCommandsTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    void SetUp() override {
        EntityCommandsFixture::SetUp();
        Game::RegisterCSS();
        // A level that fails to load ends SetUp() here and skips the test body; TearDown() still
        // runs and clears the two instances.
        ASSERT_TRUE(LoadLevel("single_missions/sample:sample"));
        trajectories.Load();
        Game::Trajectories::SetInstance(&trajectories);
        css.Rebuild();
        Game::CSSDataBase::SetInstance(&css);
    }
    // The instances point at members of this fixture, so they are taken back before those members
    // are destroyed.
    void TearDown() override {
        Game::CSSDataBase::SetInstance(nullptr);
        Game::Trajectories::SetInstance(nullptr);
        EntityCommandsFixture::TearDown();
    }
    // Null while the camera is linked to no entity. The player itself must exist, as it is used
    // unchecked.
    static xEntity::eEntity* Followed() { return Game::LinkedCameraPlayer::Get()->Linked(); }
    // Runs the call as a stack's code: true when the stack is held on it.
    static bool Held(const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, "script");
        // The stack gets a bare pointer to the atom. The atom is declared first and so destroyed
        // last, after the stack that points at it. A call still held on return is thrown away with
        // its stack.
        std::unique_ptr<xScript::eAtom> atom = xScript::LoadCall(reader, xScript::StaticBase());
        std::unique_ptr<xScript::eStack> stack = xScript::eStack::Create();
        stack->SetCode(atom.get());
        return stack->Step();
    }

    Game::Trajectories trajectories;
    Game::CSSDataBase css;
};

TEST_F(PresentationCommandsTest, ScriptTextsAndLabels) {
    SC_LinkedCameraTrajectory camera;
    EXPECT_EQ(camera.Variants().Selector(), TRAJECTORY_TAG) << "\"tag\" at first";
    EXPECT_EQ(Compiled(camera), R"({sc_linked_camera_trajectory_tag "" ""})");
    // Both parts begin with T: here, the first for the entity tag and the second for the
    // trajectory.
    EXPECT_EQ(camera.DDA_Export(), "T: ; T: ");
    LoadProperties(camera, R"({type "raw"} {entities "hero_warrior tavern"} {trajectory "intro_flyover"})");
    EXPECT_EQ(Compiled(camera), R"({sc_linked_camera_trajectory_raw "hero_warrior tavern" "intro_flyover"})");
    EXPECT_EQ(camera.DDA_Export(), "R: hero_warrior tavern; T: intro_flyover");
    // The script variant takes no entity argument: the text carries the trajectory alone, and the
    // label begins with the separator because the part before it is empty.
    LoadProperties(camera, R"({type "script"} {trajectory "startview"})");
    EXPECT_EQ(Compiled(camera), R"({sc_linked_camera_trajectory_script "startview"})");
    EXPECT_EQ(camera.DDA_Export(), "; T: startview");

    SC_PlayCSS play;
    play.Css() = "intro";
    // The two blanks before the argument belong to the text and are compared as such, here and for
    // the speed and lock items.
    EXPECT_EQ(Compiled(play), R"({sc_play_css  "intro"})");
    EXPECT_EQ(play.DDA_Export(), "CSS: intro");
    SC_SetGameSpeed speed;
    EXPECT_EQ(Compiled(speed), "{sc_set_game_speed  1.0}");
    speed.Speed() = 2.0f;
    EXPECT_EQ(Compiled(speed), "{sc_set_game_speed  2.0}");
    EXPECT_EQ(speed.DDA_Export(), "");
    // A page's speed that is no number reaches the script as it stands: the atom ignores it.
    LoadProperties(speed, "{speed nan}");
    EXPECT_EQ(Compiled(speed), "{sc_set_game_speed  nan}");
    LockGUITrigger lock;
    lock.Buttons() = "~g c";
    // Mode 0 in the text is "lock" in the label. The ~ that marks a group passes through both
    // unchanged.
    EXPECT_EQ(Compiled(lock), R"({sc_lock_gui_item  "~g c" 0})");
    EXPECT_EQ(lock.DDA_Export(), "M: lock; C: ~g c");

    xDda::eBrowseItems names;
    Game::GetAllCameraTrajectories(names, nullptr, xDda::GIR_SHOW);
    EXPECT_EQ(names, (xDda::eBrowseItems{"startview", "intro_flyover"}));
    std::unique_ptr<xScript::eAtom> atom(xScript::StaticBase().Create("sc_set_game_speed"));
    EXPECT_NE(dynamic_cast<xConsole::eAtom_zqSetGameSpeed*>(atom.get()), nullptr) << "the console's body serves both";
}

TEST_F(PresentationCommandsTest, TheCameraFollowsTheFirstCandidateOnly) {
    std::vector<xEntity::eEntity*> trio;
    for (float x : {20.0f, 30.0f, 40.0f}) {
        trio.push_back(SpawnOf("hero_warrior", "k1", x, 50.0f));
        xEntity::Tagged(trio.back(), eTag("trio"), true);
    }
    Run(R"({sc_linked_camera_trajectory_tag "trio" "intro_flyover"})");
    // Compared with the front of the tag's own list and not with trio[0], so the test does not
    // depend on the order in which tagged entities are kept.
    EXPECT_EQ(Followed(), xEntity::GetEntitiesByTag(eTag("trio")).front());
    EXPECT_EQ(Game::GetCutSceneManager()->GetState(), Game::CSSManager::STATE_PLAYING);
    // Stopped between the calls, so that what Followed() returns next is the work of the next
    // call.
    Game::LinkedCameraPlayer::Get()->StopLinked();

    // A building's type before a unit's: units are tried first.
    Run(R"({sc_linked_camera_trajectory_raw "tavern hero_warrior" "intro_flyover"})");
    // Entity 2 is the level's own warrior. It wins over the tavern named before it and over the
    // three spawned ones of the same type.
    EXPECT_EQ(Followed(), Entity(2));
    Game::LinkedCameraPlayer::Get()->StopLinked();
    // The capital in "Tavern" does not matter for a type name, unlike for the name of a cut scene.
    Run(R"({sc_linked_camera_trajectory_raw "Tavern" "intro_flyover"})");
    EXPECT_EQ(Followed(), Entity(1));

    // Nothing to play: the camera keeps the tavern it followed last, and nothing is said.
    for (const char* silent : {R"({sc_linked_camera_trajectory_tag "trio" "no_such_path"})",
                               R"({sc_linked_camera_trajectory_tag "nobody" "intro_flyover"})",
                               R"({sc_linked_camera_trajectory_script "intro_flyover"})"}) {
        // A new capture for each round, so a line printed by one call is not blamed on another.
        xConsole::eCapture console;
        Run(silent);
        EXPECT_EQ(Followed(), Entity(1)) << silent;
        EXPECT_TRUE(console.Lines().empty()) << silent;
    }
    // Makes trio[2] the script's entity until the test ends. The call that did nothing in the loop
    // above now has something to follow.
    xEntity::eScriptContext context(trio[2]);
    Run(R"({sc_linked_camera_trajectory_script "intro_flyover"})");
    EXPECT_EQ(Followed(), trio[2]);
}

TEST_F(PresentationCommandsTest, CameraAndCutSceneWaitWhilePausedThenStartOnce) {
    xScene::eQuantControl* quant = xScene::eQuantControl::Get();
    // The pause is known by the address of its requester, so BeginPause() and EndPause() must be
    // given the same variable.
    int requester = 0;
    quant->BeginPause(&requester);
    for (const char* text : {R"({sc_linked_camera_trajectory_tag "hero" "intro_flyover"})", R"({sc_play_css "intro"})"}) {
        EXPECT_TRUE(Held(text)) << text;
    }
    // The held calls did nothing before waiting: no camera is linked and no cut scene spawned.
    EXPECT_EQ(Followed(), nullptr);
    EXPECT_EQ(Game::GetCutSceneManager()->CutSceneEntity(), nullptr);

    // Spelled out instead of using Held(), which discards its stack after one step; the wait can
    // be followed only on a stack that lives through the end of the pause.
    auto reader = xIo::xSdl::eReader::FromText(R"({sc_linked_camera_trajectory_tag "hero" "intro_flyover"})", "script");
    std::unique_ptr<xScript::eAtom> atom = xScript::LoadCall(reader, xScript::StaticBase());
    std::unique_ptr<xScript::eStack> stack = xScript::eStack::Create();
    stack->SetCode(atom.get());
    EXPECT_TRUE(stack->Step());
    EXPECT_TRUE(stack->Step()) << "still paused";
    quant->EndPause(&requester);
    EXPECT_FALSE(stack->Step()) << "the game runs: it starts and completes";
    EXPECT_EQ(Followed(), Entity(2));

    // From here on the game is a multiplayer one, and the cut scene call held above completes on
    // its first step although the pause is on again.
    Game::Multiplayer::Init("Alice", eCRC(), "", "", "1", nullptr);
    quant->BeginPause(&requester);
    EXPECT_FALSE(Held(R"({sc_play_css "intro"})")) << "no peer waits on its own pause";
    quant->EndPause(&requester);
}

TEST_F(PresentationCommandsTest, ACutSceneIsSpawnedByItsExactName) {
    xConsole::eCapture console;
    Run(R"({sc_play_css "Intro"})");
    const std::vector<std::string>& lines = console.Lines();
    // Counts the exact line, so other output is allowed but a second report of the same failure is
    // not.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Can not execute PLAY CSS script command. CSS {name = Intro} not found"), 1)
        << "the letter case counts";
    EXPECT_EQ(Game::GetCutSceneManager()->CutSceneEntity(), nullptr);
    Run(R"({sc_play_css "intro"})");
    // Fatal on null, since the next check reads the name of this entity.
    ASSERT_NE(Game::GetCutSceneManager()->CutSceneEntity(), nullptr);
    EXPECT_EQ(xEntity::Name(Game::GetCutSceneManager()->CutSceneEntity()), "intro");
    EXPECT_EQ(Game::GetCutSceneManager()->GetState(), Game::CSSManager::STATE_PLAYING);
}

TEST_F(PresentationCommandsTest, LockModesRecordAndDropTheControlsOnce) {
    GUI::Dynamic::ControlGroupManager& manager = GUI::Dynamic::ControlGroupManager::Instance();
    // The manager is a shared instance, so names blocked elsewhere could still be in it. It is
    // emptied before the first check and again at the end for the tests that follow.
    manager.UnblockAll(Game::Ui::MainGameWindow::kWindowName);
    const auto blocked = [&] { return manager.BlockedNames(); };
    using Names = std::vector<std::string>;
    // Splitting at single blanks gives "a", "", "b" and "~no_group": the empty piece is passed
    // over and the group matches no control, which leaves a and b.
    Run(R"({sc_lock_gui_item "a  b ~no_group" 0})");
    EXPECT_EQ(blocked(), (Names{"a", "b"})) << "empty pieces skipped; a group nobody has touches nothing";
    Run(R"({sc_lock_gui_item "b c" 0})");
    EXPECT_EQ(blocked(), (Names{"a", "b", "c"})) << "locked twice, recorded once";
    Run(R"({sc_lock_gui_item "a b c" 2})");
    EXPECT_EQ(blocked(), (Names{"a", "b", "c"})) << "mode 2 changes nothing";
    // Mode 1 unlocks. From a, b, c it takes a and c away, finds no d to remove, and b remains.
    Run(R"({sc_lock_gui_item "a c d" 1})");
    EXPECT_EQ(blocked(), (Names{"b"})) << "unlocking one never locked is harmless";
    manager.UnblockAll(Game::Ui::MainGameWindow::kWindowName);
}

}  // namespace

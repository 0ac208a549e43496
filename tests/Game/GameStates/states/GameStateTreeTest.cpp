// The routes through the whole tree: every screen reached the way the game reaches it, every
// container left and entered again without a stale child, the options and credits returning to
// where they were opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Game/GameStates/states/GameStateTreeFixture.h"
#include "support/EventRecorder.h"

namespace GameStatesTest {
namespace {

using namespace GameStates;

// One step of a route: an event (or a frame tick, or a mission load) and the active leaf after it.
struct RouteStep {
    // Selects how the step is driven: by its event, by a frame tick, or by loading the sample
    // mission.
    enum class eKind { Event, Tick, Load } kind;
    // Set for Event steps and null for the other two kinds. The step does not own it.
    const StateEvent* event;
    // The complete path from the root as Active gives it, compared for equality.
    std::string expected;
};

// Keeps the address of the event, so it must be given one that outlives the route, as the named
// events do, and not a temporary.
RouteStep On(const StateEvent& event, std::string expected) { return {RouteStep::eKind::Event, &event, std::move(expected)}; }
RouteStep AfterTick(std::string expected) { return {RouteStep::eKind::Tick, nullptr, std::move(expected)}; }
// Names no mission: the loop loads the same sample level for every step of this kind, single
// mission or campaign.
RouteStep OnLoad(std::string expected) { return {RouteStep::eKind::Load, nullptr, std::move(expected)}; }

// The container's own path, without a separator at the end. Active returns it when the container
// has been left without an active child, as after evBack in the campaign.
const char* const kCampaignContainer = ".\\GameStateMain\\GameStateCampaignGame";
// This and the next three helpers put the parent's path before a leaf, so the routes below stay
// readable while the comparison uses full paths.
std::string RootLeaf(const char* leaf) { return std::string(".\\GameStateMain\\") + leaf; }
std::string Single(const char* leaf) { return std::string(kSingle) + leaf; }
std::string Intermission(const char* leaf) { return CampaignState("GameStateCampaignIntermission\\") + leaf; }
std::string Playing(const char* leaf) { return CampaignState("GameStatePlayCampaignGame\\") + leaf; }

// The routes are tables, and one loop plays them. Several enter the same container two or three
// times on purpose: a child left active from the first visit would show as a wrong leaf on the
// second.
TEST_F(GameStateTree, EveryRouteLeavesAndReentersItsContainersWithoutAStaleChild) {
    // Each step states the leaf after it, so a load from inside a level takes three steps: the
    // mission event leads to the unload state, one tick to the load state and another to the
    // level.
    const std::vector<std::pair<const char*, std::vector<RouteStep>>> routes = {
        {"options, credits and profiles of the main menu",
         {On(evOptions, RootLeaf("GameStateOptions")), On(evBack, kMainMenu), On(evCredits, RootLeaf("GameStateCredits")),
          On(evBackToMainMenu, kMainMenu), On(evProfiles, RootLeaf("GameStateProfile")), On(evBackToMainMenu, kMainMenu),
          On(evCampaignNewSelectProfile, RootLeaf("GameStateProfile")), On(evBackToMainMenu, kMainMenu)}},
        {"a single mission chosen in the dialog, played, its options, back to the main menu",
         {On(evSingleGame, Single("GameStateSelectMission")),
          On(evOpenSingleSelectMission, Single("GameStateSelectMissionDialog")), On(evBack, Single("GameStateSelectMission")),
          On(evOpenSingleSelectMission, Single("GameStateSelectMissionDialog")), OnLoad(Single("GameStateLoadLevel")),
          AfterTick(Single("GameStateLevel")), On(evOptions, Single("GameStateOptions")), On(evBack, Single("GameStateLevel")),
          On(evLoadMissionDlg, Single("GameStateSelectSingleMissionSave")), On(evBack, Single("GameStateLevel")),
          On(evAftermath, Single("GameStateAftermath")), On(evDone, Single("GameStateUnloadLevel")),
          AfterTick(Single("GameStateSelectMission")), OnLoad(Single("GameStateLoadLevel")), AfterTick(Single("GameStateLevel")),
          OnLoad(Single("GameStateUnloadLevel")), AfterTick(Single("GameStateLoadLevel")), AfterTick(Single("GameStateLevel")),
          On(evBackToMainMenu, Single("GameStateUnloadLevel")), AfterTick(kMainMenu)}},
        {"the single missions entered again after leaving from the menu",
         {On(evSingleGame, Single("GameStateSelectMission")), On(evBackToMainMenu, kMainMenu),
          On(evSingleGame, Single("GameStateSelectMission")), On(evLoadMissionDlg, Single("GameStateSelectSingleMissionSave")),
          On(evSelectMission, Single("GameStateSelectMission")), On(evBackToMainMenu, kMainMenu)}},
        {"back to the menu while a mission loads goes through the level and its unloading",
         {On(evSingleGame, Single("GameStateSelectMission")), OnLoad(Single("GameStateLoadLevel")),
          On(evBackToMainMenu, Single("GameStateUnloadLevel")), AfterTick(kMainMenu),
          On(evSingleGame, Single("GameStateSelectMission")), On(evBackToMainMenu, kMainMenu)}},
        {"the campaign: map, its options, a level, its options, the after-match screen with the credits, the next map",
         {On(evCampaign, Intermission("GameStateCampaignMissionSelect")), On(evOptions, Intermission("GameStateOptions")),
          On(evBack, Intermission("GameStateCampaignMissionSelect")), OnLoad(CampaignState("GameStateLoadLevel")),
          AfterTick(Playing("GameStateLevel")), On(evOptions, Playing("GameStateOptions")), On(evBack, Playing("GameStateLevel")),
          On(evAftermath, Playing("GameStateAftermath")), On(evCredits, Playing("GameStateCredits")),
          On(evBackToMainMenu, Playing("GameStateAftermath")), On(evDone, CampaignState("GameStateUnloadCampaignLevel")),
          AfterTick(Intermission("GameStateCampaignMissionSelect")), On(evBackToMainMenu, kMainMenu),
          On(evCampaign, Intermission("GameStateCampaignMissionSelect")),
          // evBack leaves the campaign's children; the root moves on the evBackToPreviousState that
          // the saved-game list sends after it.
          On(evBack, kCampaignContainer), On(evBackToPreviousState, kMainMenu)}},
        {"a level's victory message closed while the level runs: through the after-match state, no stale level",
         {On(evSingleGame, Single("GameStateSelectMission")), OnLoad(Single("GameStateLoadLevel")),
          AfterTick(Single("GameStateLevel")), On(evDone, Single("GameStateUnloadLevel")),
          AfterTick(Single("GameStateSelectMission")), OnLoad(Single("GameStateLoadLevel")),
          AfterTick(Single("GameStateLevel")), On(evBackToMainMenu, Single("GameStateUnloadLevel")), AfterTick(kMainMenu),
          On(evCampaign, Intermission("GameStateCampaignMissionSelect")), OnLoad(CampaignState("GameStateLoadLevel")),
          AfterTick(Playing("GameStateLevel")), On(evDone, CampaignState("GameStateUnloadCampaignLevel")),
          AfterTick(Intermission("GameStateCampaignMissionSelect")), OnLoad(CampaignState("GameStateLoadLevel")),
          AfterTick(Playing("GameStateLevel")), On(evBackToMainMenu, CampaignState("GameStateUnloadCampaignLevel")),
          AfterTick(kMainMenu)}},
        {"the campaign's saves from the map, from a level and from the main menu",
         {On(evCampaign, Intermission("GameStateCampaignMissionSelect")),
          On(evLoadMissionDlg, CampaignState("GameStateSelectCampaignSave")),
          On(evSelectCampaignMission, Intermission("GameStateCampaignMissionSelect")), OnLoad(CampaignState("GameStateLoadLevel")),
          AfterTick(Playing("GameStateLevel")), On(evLoadMissionDlg, CampaignState("GameStateSelectCampaignSave")),
          On(evBackToGame, Playing("GameStateLevel")), OnLoad(CampaignState("GameStateUnloadCampaignLevel")),
          AfterTick(CampaignState("GameStateLoadLevel")), AfterTick(Playing("GameStateLevel")),
          On(evBackToMainMenu, CampaignState("GameStateUnloadCampaignLevel")), AfterTick(kMainMenu),
          On(evLoadCampaignDlg, CampaignState("GameStateSelectCampaignSave")), On(evBack, kCampaignContainer),
          On(evBackToPreviousState, kMainMenu), On(evCampaignNew, Intermission("GameStateCampaignMissionSelect")),
          On(evBackToMainMenu, kMainMenu)}},
        {"the editor and its simulation",
         {}},
    };
    for (const auto& [name, steps] : routes) {
        SCOPED_TRACE(name);
        // A route starts on a tree of its own, so a failure cannot come from transitions or
        // children of the route before.
        NewTree();
        // An empty list of steps marks the editor's route, which starts at another state and is
        // therefore written out here.
        if (steps.empty()) {
            StartToEditor();
            EXPECT_EQ(Active(), RootLeaf("GameStateEditor\\GameStateEditorMain"));
            Send(evGameModeSet);
            EXPECT_EQ(Active(), RootLeaf("GameStateEditor\\GameStatePlayGameSimulation\\GameStateEditorSimulation"));
            // The after-match event and evDone together end the simulation's play. The leaf
            // between them is not checked, only the finishing state they lead to.
            Send(evAftermath);
            Send(evDone);
            EXPECT_EQ(Active(), RootLeaf("GameStateEditor\\GameStatePlayGameSimulation\\GameStateFinishEditorSimulation"));
            // The simulation does not return to the editor by itself; resetting the game mode does
            // it.
            Send(evGameModeReset);
            EXPECT_EQ(Active(), RootLeaf("GameStateEditor\\GameStateEditorMain"));
            Send(evDone);
            EXPECT_EQ(root->ActiveChild(), nullptr) << "the editor's evDone leaves the tree";
            continue;
        }
        StartToMainMenu();
        ASSERT_EQ(Active(), kMainMenu);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const RouteStep& step = steps[i];
            switch (step.kind) {
                // The pointer is valid here, because a step of this kind is built by On from a
                // reference.
                case RouteStep::eKind::Event: Send(*step.event); break;
                case RouteStep::eKind::Tick: Tick(); break;
                case RouteStep::eKind::Load: LoadMission(kSampleLevel); break;
            }
            // Stops at the first wrong leaf, since the later steps assume the tree stands where
            // this one expected. The failure also ends the test, so the routes after it are not
            // run. The event's name is added only where there is one; ticks and loads are told by
            // their number.
            ASSERT_EQ(Active(), step.expected) << "step " << i << (step.event ? std::string(" ") + step.event->name : "");
        }
        // Holds for each route above because their last step ends in the main menu. A new route
        // must end there too.
        Send(evQuit);
        EXPECT_EQ(root->ActiveChild(), nullptr) << "evQuit from the main menu leaves the tree";
    }
}

// Checks the tree's layout before entering it, then the log line of one activation.
TEST_F(GameStateTree, ChildrenAreStoredUnderTheirParentsPathAndTheLevelLogsItsActivation) {
    // Picked by position: index 3 is the fourth child, the single game, in the order listed below.
    // Inserting a state before it moves the index, and the assertion or the name check would fail.
    const auto* single = dynamic_cast<const StateContainer*>(root->Children()[3].get());
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->GetName(), ".\\GameStateMain\\GameStateSingleGame");
    // The stored name is the path of the parent alone. GetName adds the state's own class name to
    // it, which is why both are compared for the same child.
    EXPECT_EQ(single->Children()[5]->StoredName(), ".\\GameStateMain\\GameStateSingleGame");
    EXPECT_EQ(single->Children()[5]->GetName(), ".\\GameStateMain\\GameStateSingleGame\\GameStateLevel");
    std::vector<std::string> names;
    for (const auto& child : root->Children()) names.push_back(child->StateClassName());
    EXPECT_EQ(names, (std::vector<std::string>{"GameStateInitEngine", "GameStateEditor", "GameStateMainMenu", "GameStateSingleGame",
                                               "GameStateMultiplayer", "GameStateCampaignGame", "GameStateOptions",
                                               "GameStateCredits", "GameStateProfile"}));
    // Has to be counted before StartToMainMenu, which registers an entry transition of the test's
    // own on the root and would make it 29.
    EXPECT_EQ(root->Transitions().size(), 28u);
    EXPECT_EQ(root->Transitions()[0].eventName, "evStartup");
    StartToMainMenu();
    Send(evSingleGame);
    LoadMission(kSampleLevel);
    // Recording starts between the mission event and the tick, because the level is activated by
    // the evDone that the tick brings about.
    log.Record(0);
    Tick();
    bool found = false;
    for (const std::string& line : LogMessages())
        found = found || line.find(".\\GameStateMain\\GameStateSingleGame\\GameStateLevel activated on \"evDone\"") != std::string::npos;
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace GameStatesTest

namespace GameStatesTest {
namespace {

using namespace GameStates;

// The application releases the interface before it deletes the state manager: no state touches
// a window on its way out (the sanitizer would report it).
TEST_F(GameStateTree, ShutDownFromEachTopLevelStateFreesTheTreeAfterTheInterfaceIsGone) {
    // The events lead from the main menu to the place. A null pointer among them means loading the
    // sample mission and ticking once, and an empty list stays at the menu.
    const std::vector<std::pair<const char*, std::vector<const StateEvent*>>> places = {
        {"main menu", {}},
        {"options", {&evOptions}},
        {"credits", {&evCredits}},
        {"profiles", {&evProfiles}},
        {"single missions", {&evSingleGame}},
        {"single level", {&evSingleGame, nullptr}},
        {"campaign map", {&evCampaign}},
        {"campaign level", {&evCampaign, nullptr}},
        {"campaign saves", {&evLoadCampaignDlg}},
    };
    // The first place uses the setup that the test framework has already made; the later ones call
    // SetUp themselves.
    bool first = true;
    for (const auto& [name, events] : places) {
        SCOPED_TRACE(name);
        // Each place in a fresh game: the interface comes up once per process run of the fixture.
        // Its profiles are this run's own too: a list left by the place before would fill the slots.
        if (!first) {
            std::filesystem::remove_all(profileFolder.Folder() / "profiles");
            SetUp();
        }
        first = false;
        StartToMainMenu();
        for (const StateEvent* event : events) {
            if (event) {
                Send(*event);
            } else {
                LoadMission(kSampleLevel);
                // Completes the load, so the shut-down finds a running level and not a load state
                // still waiting.
                Tick();
            }
        }
        // This order is what is being tested: the interface goes first, then the tree gets its
        // last event, and only then is it deleted.
        Game::ReleaseGUI();
        Send(evDone);  // the application's shut-down
        // Deletes the whole tree while the interface is already gone, so a state's destructor must
        // not reach for a window.
        manager.reset();
        // A plain pointer into the tree just deleted. Clearing it keeps it from dangling until
        // NewTree sets it again.
        root = nullptr;
        // Called by hand to close this place's setup. It resets the manager once more, which does
        // nothing on an empty pointer.
        TearDown();
    }
    // The loop ends torn down, but the test framework will call TearDown again after the body.
    // This last setup gives it something to undo: with nine places there are ten of each.
    SetUp();
}

}  // namespace
}  // namespace GameStatesTest

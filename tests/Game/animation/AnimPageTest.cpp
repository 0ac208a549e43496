// The animation page: what it shows of one selected entity's machine and of several, its three
// buttons, the lists' selection, and the two histories of at most ten lines.
#include "Game/animation/AnimPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimationFixture.h"
#include "Game/animation/AnimationsFSM.h"
#include "engine/core/Event.h"
#include "engine/ui/EntityManager.h"
#include "engine/ui/SceneControl.h"
#include "engine/ui/Selection.h"
#include "engine/ui/Widgets.h"

namespace {

using namespace AnimationTest;
using Game::Animation::AnimPage;
using Strings = std::vector<std::string>;

// PANIC is a request tag of walk and also the name of a subset, so the page's request list can be
// checked for leaving subset names out.
constexpr const char* PAGE_UNIT = R"(
{skeleton {bone "root"}}
{properties {"speed_property"}}
{animations {clip "idle" {length 1.0}} {clip "walk" {length 1.0}}}
{fsm
    {state "idle" {active} {requests "idle" "stand"} {next "walk"}}
    {state "walk" {active} {requests "walk" "PANIC"} {next "idle"}}
    {subset "DEFAULT" "idle" "walk"}
    {subset "PANIC" "idle"}
    {start "idle"}
}
{extenders {"anim_log"} {"fsm.animationsfsm" {statework "idle" {looped} {animname "idle"}}
                                          {statework "walk" {looped} {animname "walk"}}}})";

// The page reads the entity manager's selection, so the tests fill that selection directly and
// then create the page or send it an event. Results are read from the page's lists and from the
// unit's own machine and log, which shows that the buttons act on the real unit.
class AnimPageTest : public AnimationFixture {
protected:
    void SetUp() override {
        AnimationFixture::SetUp();
        // The last window position is static and outlives a page, so one left by an earlier test
        // is cleared here.
        AnimPage::ResetLastPosition();
        Define("unit", PAGE_UNIT);
        unit = Spawn("unit");
        GameMode(true);
        Quant();
        // The scene control owns this selection; the fixture merely keeps a pointer to it, which
        // must not be used after the reset in TearDown.
        selection = static_cast<xSceneControl::eSelectionEntity*>(xSceneControl::Current("entity_manager")->Selection());
    }
    void TearDown() override {
        xSceneControl::ResetForTests();
        AnimationFixture::TearDown();
    }
    // Replaces the whole selection and sends no event, so a page that already exists shows the
    // change only after a refresh event.
    void Select(std::initializer_list<xEntity::eEntity*> entities) {
        selection->items.clear();
        for (xEntity::eEntity* entity : entities) selection->items.emplace_back(entity);
    }
    xEntity::eEntity* unit = nullptr;
    xSceneControl::eSelectionEntity* selection = nullptr;
};

TEST_F(AnimPageTest, OneSelectedEntityShowsItsMachineAndSeveralNothing) {
    Select({unit});
    AnimPage page;
    page.Create();
    EXPECT_EQ(page.Title(), "Animation workspace.");
    EXPECT_EQ(page.Entity(), unit);
    char id[8];
    // The format pads the id to at least four hexadecimal digits, and the buffer holds up to seven
    // and the terminator.
    std::snprintf(id, sizeof id, "%04x", static_cast<unsigned>(unit->Id().Value()));
    EXPECT_EQ(page.Status(), std::string(" id(") + id + ") name(unit)");
    EXPECT_EQ(page.States()->Rows(), (Strings{"idle", "walk"}));
    EXPECT_EQ(page.States()->SelectedText(), "walk") << "the last state";
    EXPECT_EQ(page.Subsets()->Rows(), (Strings{"DEFAULT", "PANIC"}));
    EXPECT_EQ(page.Subsets()->SelectedText(), "DEFAULT");
    EXPECT_EQ(page.Requests()->Rows(), (Strings{"idle", "stand", "walk"})) << "no repeats, no subset names";
    EXPECT_EQ(page.States()->Label(), "aviable states:");

    Select({unit, Spawn("unit")});
    // The page still shows the single unit until this event reaches it. The empty selection below
    // goes through the other refresh event, so both are covered.
    eEvent(AnimPage::EV_REFRESH_A).Send();
    EXPECT_EQ(page.Entity(), nullptr);
    EXPECT_EQ(page.Status(), "multiple \\ none objects selected");
    EXPECT_EQ(page.States()->Count(), 0);
    EXPECT_EQ(page.Requests()->Count(), 0);
    Select({});
    eEvent(AnimPage::EV_REFRESH_B).Send();
    EXPECT_EQ(page.Status(), "multiple \\ none objects selected");
}

TEST_F(AnimPageTest, TheButtonsDriveTheMachineAndTheHistoriesKeepTenLines) {
    Select({unit});
    AnimPage page;
    page.Create();
    auto* machine = Game::Animation::GetAnimationsFSM(unit);
    auto* log = xEntity::Extender<AnimLog>(unit);

    // "to": the request (54), carried out on the next tick.
    page.Requests()->Select(page.Requests()->Find("walk"));
    EXPECT_EQ(page.Requests()->Hint(), "walk");
    EXPECT_EQ(page.StateHistory()->Rows(), Strings{"idle"}) << "emptied, then the current state";
    ASSERT_TRUE(page.Press("to"));
    // The button leaves a request pending, and the machine changes its state in a later quantum.
    EXPECT_EQ(machine->PendingRequest(), eTag("walk"));
    EXPECT_TRUE(QuantUntil([&] { return machine->CurrentState()->name == eTag("walk"); }));

    // "switch": the subset request (57).
    page.Subsets()->SetSelected(page.Subsets()->Find("PANIC"));
    ASSERT_TRUE(page.Press("switch"));
    // Unlike the request above, the subset has changed as soon as the button returns, with no
    // quantum in between.
    EXPECT_EQ(machine->Subset(), eTag("PANIC"));
    EXPECT_EQ(log->lines.back(), "58 DEFAULT PANIC");

    // "set state": the machine starts on the path of that one state.
    page.States()->SetSelected(page.States()->Find("idle"));
    ASSERT_TRUE(page.Press("set state"));
    EXPECT_EQ(machine->Path(), std::vector<int>{machine->FindState(eTag("idle"))});

    // Histories: each change at the top, at most ten lines.
    page.StateHistory()->Clear();
    page.AnimHistory()->Clear();
    // Even rounds set walk and odd ones idle, so the last round, 11, ends in idle. Twelve rounds
    // are more than the ten lines kept, so the oldest must drop out.
    for (int i = 0; i < 12; ++i) {
        machine->SetCurrent(machine->FindState(eTag(i % 2 ? "idle" : "walk")));
        eEvent(AnimPage::EV_GAME_STEP).Send();
        eEvent(AnimPage::EV_GAME_STEP).Send();  // the same state again adds nothing
    }
    EXPECT_EQ(page.StateHistory()->Count(), AnimPage::HISTORY_LINES);
    EXPECT_EQ(page.StateHistory()->Row(0), machine->CurrentState()->name.str());
    // The number of animation lines is only bounded here, while the state history must be exactly
    // full.
    EXPECT_LE(page.AnimHistory()->Count(), AnimPage::HISTORY_LINES);
    ASSERT_GT(page.AnimHistory()->Count(), 0);
    EXPECT_NE(page.AnimHistory()->Row(0).find(" s1.0;"), std::string::npos) << page.AnimHistory()->Row(0);
}

TEST_F(AnimPageTest, TheWindowReopensWhereItWasClosed) {
    int x = 0;
    int y = 0;
    AnimPage::LastPosition(x, y);
    // After the reset in SetUp, -1 stands for no remembered place.
    EXPECT_EQ(x, -1);
    auto page = std::make_unique<AnimPage>();
    page->Create();
    // The window is moved but keeps its size, and 40 and 50 must then outlast the Destroy call and
    // be taken up by the next page.
    page->SetPlace(40, 50, page->Width(), page->Height());
    page->Destroy();
    AnimPage::LastPosition(x, y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 50);
    AnimPage again;
    again.Create();
    EXPECT_EQ(again.X(), 40);
    EXPECT_EQ(again.Y(), 50);
}

}  // namespace

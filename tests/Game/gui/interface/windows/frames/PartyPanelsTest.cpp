// The party panels of the main game window over the lords fixture, with a red "tavern" that
// gathers parties: the hero party panel's rows, member clicks and disbanding; the party buttons'
// checks through a gathering; the party manager panel's pool radius, pending heroes, OK button
// and hint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/AI/Parts/PartsBuilder.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/gui/interface/ui_controls/PartyControl.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/frames/PartyManagerPanel.h"
#include "Game/gui/interface/windows/frames/PartyPanel.h"
#include "Game/gui/interface/windows/frames/PartyUserActions.h"
#include "GUI/StdControls/ControlsListWrap.h"
#include "engine/core/DebugCapture.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/UserActionFactory.h"

namespace MainGameWindowTest {

using Game::Ui::PartyManagerPanel;

// Adds a building that can gather parties and the party commands to the lords fixture. Commands
// are queued and take effect only when Flush runs, so a test can look at the panels both before
// and after a command.
class PartyPanelsTest : public LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        Define("party_tavern", R"({extenders {"entitynationality"} {"entityclasses" "building"} {"health" {value_new {max 600.0}}}
            {"building" {building_value 40.0}} {"ideath.buildingdeath"} {"parts_builder"}})");
        // The factory may not exist yet, so it is tested for null before it is asked. One of the
        // commands stands for the whole group, and the flag records that this fixture registered
        // them and so has to remove them.
        if (!Game::REGISTER_USER_ACTION_BaseRegistrator::userActionFactory ||
            !Game::REGISTER_USER_ACTION_BaseRegistrator::userActionFactory->Has("GatherPartyUserAction")) {
            Game::Ui::RegisterPartyUserActions();
            registered = true;
        }
        ASSERT_TRUE(Window().OpenInGame());
        // The rank counter is static and would otherwise carry its value over from an earlier
        // test.
        Game::Ui::PartyControl::ResetRankCounter();
    }
    void TearDown() override {
        // The panel is a single shared instance, so it is closed here by hand. What is still
        // queued then runs while the window, the entities and the command registrations are all in
        // place; taking those away first would leave the commands without them.
        PartyManagerPanel::Instance().Close();
        Flush();
        if (Window().GetPartyControl().IsActive()) Window().GetPartyControl().Deactivate(false);
        Window().CloseInGame();
        if (registered)
            for (const char* name : {"GatherPartyUserAction", "ApprovePartyUserAction", "AddPartyMemberUserAction",
                                     "RemovePartyMemberUserAction", "ClearPartyUserAction", "RandomFillPartyUserAction",
                                     "DisbandPartyUserAction"})
                Game::UnregisterUserAction(name);
        LordsFixture::TearDown();
    }
    // The queued commands run (single play executes them at the next update).
    static void Flush() { Game::Multiplayer::Update(16, 16); }
    // The pointer is dereferenced unchecked, so the entity must have a parts_builder extender, as
    // party_tavern does.
    static Game::AI::PartsBuilder& Builder(xEntity::eEntity* tavern) { return *Game::FindExtender<Game::AI::PartsBuilder>(tavern); }
    // The own tavern, selected, gathering, with the heroes answering.
    xEntity::eEntity* GatheringTavern(std::vector<xEntity::eEntity*> heroes) {
        // The tavern stands at the origin, so a hero's distance can be read straight from its
        // coordinates.
        xEntity::eEntity* tavern = Place("party_tavern", "red", Vec3(0.0f, 0.0f, 0.0f));
        Window().SelectEntityRef(tavern);
        Run("GatherPartyAction");
        // The gather command must run before heroes are added, because they answer a gathering
        // that has already started.
        Flush();
        for (xEntity::eEntity* hero : heroes) Builder(tavern).AddHero(hero);
        return tavern;
    }
    // The results come back through references because gtest's fatal assertions need a function
    // that returns void. Every check writes to the same button, so the values must be read before
    // the next check replaces them. If an assertion fails, only this helper ends and the caller
    // keeps its former values.
    static void CheckButton(const char* action, bool& active, bool& visible) {
        GUI::BaseComponent* button = GUI::Application::Instance().FindComponent(Game::Ui::MainGameWindow::kWindowName, "BUTTON_cancel");
        ASSERT_NE(button, nullptr);
        GUI::Action* check = GUI::ActionsManager::Instance().FindRegisteredAction(action);
        ASSERT_NE(check, nullptr) << action;
        check->ActionExecute(nullptr, nullptr, button, nullptr);
        active = button->GetPropertyValue<bool>("active");
        visible = button->GetPropertyValue<bool>("visible");
    }
    static bool Active(const char* control) { return Property(Game::Ui::MainGameWindow::kWindowName, control, "active").GetBool(); }
    static std::string Hint() { return Property(Game::Ui::MainGameWindow::kWindowName, "v_party_hint", "caption").GetString(); }
    static int Items(const char* list) { return ControlsListWrap(Game::Ui::MainGameWindow::kWindowName, list, false).GetItemsCount(); }

    bool registered = false;
};

TEST_F(PartyPanelsTest, ThePartyPanelShowsTheOccupiedSlotsAndDisbandingForgetsTheParty) {
    xEntity::eEntity* leader = PlaceLord("m1");
    xEntity::eEntity* member = Place("hero_lord", "red");
    xEntity::eEntity* gone = Place("hero_lord", "red");
    Game::Health* health = Game::FindExtender<Game::Health>(member);
    health->SetMax(50.0f);
    health->SetValue(37.0f);
    Game::AI::PartyData slots;
    slots.AddMember(leader, 0);
    slots.AddMember(member, 1);
    slots.AddMember(gone, 2);
    // The entity stays in the slot but the rank marks it as empty, so a slot must be judged by its
    // rank and not by its entity.
    slots.Slot(2).rank = -1;  // a slot with rank -1 is empty
    const int id = Game::AI::PartsObserver::Get()->CreateParty(red, slots);
    Game::Ui::PartyPanel& panel = Window().GetPartyPanel();
    panel.Fill(slots, id);
    EXPECT_TRUE(panel.IsVisible());
    // Three slots were filled: slot 0 is the leader's, slot 2 was emptied by its rank, and slot 1
    // alone is left for the list.
    EXPECT_EQ(Items(Game::Ui::PartyPanel::kListName), 1) << "the leader has his own panel; rank -1 is not shown";
    const ControlsListWrap list(Game::Ui::MainGameWindow::kWindowName, Game::Ui::PartyPanel::kListName, false);
    GUI::BaseComponent* row = GUI::Application::Instance().FindComponent(Game::Ui::MainGameWindow::kWindowName, "panel_party_LIST");
    ASSERT_NE(row, nullptr);
    GUI::BaseComponent* bar = row->FindChild("v_party_unit_hp_value", true);
    ASSERT_NE(bar, nullptr);
    // The bar takes whole percent: 37 / 50 = 0.74, shown as 74.
    EXPECT_EQ(bar->GetPropertyValue<int>("value"), 74) << "37 of 50";

    Window().SelectEntityRef(leader);
    // Disbanding is a queued command, so the party is gone from the observer only after the flush.
    panel.DisbandShownParty();
    Flush();
    EXPECT_EQ(panel.GetPartyId(), -1);
    EXPECT_EQ(Game::AI::PartsObserver::Get()->FindParty(id, red), nullptr) << "the disband command ran";

    // The party was disbanded above, so 5 is just an id to show the same slots under. The member's
    // row is needed again for the click.
    panel.Fill(slots, 5);
    panel.SelectMember(member);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_FALSE(panel.IsMemberSelected()) << "the info panel showed the picked member's own header and took the pick";
    // Started after the valid pick, so the list compared below holds just the complaint about the
    // null member.
    xDebug::eCapture capture;
    panel.SelectMember(nullptr);
    EXPECT_EQ(capture.Texts(), std::vector<string>{"attempt to select party NULL-member"});
}

TEST_F(PartyPanelsTest, ThePartyButtonsFollowTheGathering) {
    xEntity::eEntity* first = Place("hero_lord", "red", Vec3(3.0f, 0.0f, 0.0f));
    xEntity::eEntity* second = Place("hero_lord", "red", Vec3(0.0f, 4.0f, 0.0f));
    xEntity::eEntity* tavern = Place("party_tavern", "red");
    Window().SelectEntityRef(tavern);
    // Both start as true, so the false values expected next must have been written by the check.
    bool active = true, visible = true;
    CheckButton("CheckGatherPartyAction", active, visible);
    EXPECT_FALSE(visible) << "no \"Parties\" invented: no gather button";
    EXPECT_FALSE(active);

    Game::AI::PartsBuilder& builder = Builder(tavern);
    // The gathering is started on the builder directly, without the action or the command queue,
    // so no flush is needed and the button checks can follow at once.
    builder.ActivateCasting();
    builder.AddHero(first);
    builder.AddHero(second);
    struct Case {
        const char* check;
        bool active;
        bool visible;
    };
    // Runs each check and compares both flags. The name of the check and the stage are added to a
    // failure, since the same check is repeated at several stages.
    auto expect = [&](std::initializer_list<Case> cases, const char* when) {
        for (const Case& c : cases) {
            CheckButton(c.check, active, visible);
            EXPECT_EQ(active, c.active) << c.check << " " << when;
            EXPECT_EQ(visible, c.visible) << c.check << " " << when;
        }
    };
    expect({{"CheckDisbandPartyAction", true, true}, {"CheckApprovePartyAction", false, true},
            {"CheckAddPartyMemberAction", true, true}, {"CheckRndAddPartyMemberAction", true, true}},
           "gathering, nobody picked");
    // While the control is active, adding a member is greyed out but stays visible. It is switched
    // off again before the members are added, so that it does not affect the later checks.
    Window().GetPartyControl().Activate();
    expect({{"CheckAddPartyMemberAction", false, true}}, "while the party control is active");
    Window().GetPartyControl().Deactivate(false);
    // Members are added by actor id and slot. Approval was refused with nobody picked and is open
    // with slots 0 and 1 filled.
    builder.AddMember(first->ActorId(), 0);
    builder.AddMember(second->ActorId(), 1);
    expect({{"CheckApprovePartyAction", true, true}}, "with two members");
    // Once the gathering has ended the three buttons are hidden as well as inactive, whereas
    // during it an unusable one was only greyed.
    builder.DeactivateCasting(true);
    expect({{"CheckDisbandPartyAction", false, false}, {"CheckApprovePartyAction", false, false},
            {"CheckAddPartyMemberAction", false, false}},
           "after the approval");

    xDebug::eCapture capture;
    // Running this action does no more here than report itself as obsolete; the approval that
    // works goes through the manager panel's Approve.
    Run("ApprovePartyAction");
    EXPECT_EQ(capture.Texts(), std::vector<string>{"obsolete GUI action 'ApprovePartyAction' executed"});
}

TEST_F(PartyPanelsTest, ThePoolKeepsHeroesWithinTheRadiusAndAddsShowBeforeTheyRun) {
    // The pool's radius is 15 and includes its edge: a hero at exactly 15 is in, one at 15.01 is
    // out.
    xEntity::eEntity* atRadius = Place("hero_lord", "red", Vec3(15.0f, 0.0f, 0.0f));
    xEntity::eEntity* beyond = Place("hero_lord", "red", Vec3(0.0f, 15.01f, 0.0f));
    xEntity::eEntity* near = Place("hero_lord", "red", Vec3(0.0f, 0.0f, 2.0f));
    xEntity::eEntity* tavern = GatheringTavern({atRadius, beyond, near});
    // The vectors are compared in order. The hero at the edge comes before the nearer one, so the
    // pool keeps the order in which the heroes answered and does not sort by distance.
    EXPECT_EQ(PartyManagerPanel::BuildPool(tavern), (std::vector<xEntity::eEntity*>{atRadius, near}));
    PartyManagerPanel& panel = PartyManagerPanel::Instance();
    ASSERT_EQ(panel.GetBuilding(), tavern) << "gathering opened the panel";
    panel.Update();
    EXPECT_EQ(Hint(), Localized("#uiPartyAddLeader"));

    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 150.0f);
    // The panel takes the hero's entity id as text. Two adds are queued in a row without a flush,
    // so the second must allow for the first, which has not run yet.
    panel.AddMember(std::to_string(near->Id().Value()));
    panel.AddMember(std::to_string(atRadius->Id().Value()));
    EXPECT_TRUE(panel.IsWaitingForAction());
    EXPECT_FALSE(Active("BUTTON_OK")) << "greyed until the adds run";
    // The builder has not changed at this point, so the lists are filled from the pending adds:
    // one leader and one member.
    EXPECT_EQ(Items(PartyManagerPanel::kLeaderList), 1) << "pending heroes show as members";
    EXPECT_EQ(Items(PartyManagerPanel::kMembersList), 1);
    EXPECT_EQ(Items(PartyManagerPanel::kPoolList), 2) << "and stay in the pool";
    Flush();
    EXPECT_FALSE(panel.IsWaitingForAction());
    // The slot follows the order of the adds, not the order of the pool, so the hero added first
    // gets slot 0 with rank 0.
    EXPECT_EQ(Builder(tavern).Data().Slot(0).Owner(), near) << "the first add leads";
    EXPECT_EQ(Builder(tavern).Data().Slot(0).rank, 0);
    EXPECT_EQ(Builder(tavern).Data().Slot(1).rank, 1);
    // The button and the hint are worked out in Update, so it has to run after the adds have been
    // carried out and after each change of gold.
    panel.Update();
    EXPECT_TRUE(Active("BUTTON_OK")) << "150 gold and two members";
    EXPECT_EQ(Hint(), Localized("#uiGatherPartyCost") + " $150");
    // One gold below the cost of 150, to show that the exact amount is enough and anything less is
    // not.
    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 149.0f);
    panel.Update();
    EXPECT_FALSE(Active("BUTTON_OK")) << "149 gold";

    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 150.0f);
    panel.Approve();
    // The approval is queued too. After the flush the cost is taken, 150 - 150 = 0, the panel is
    // hidden and the rank counter is back at -1.
    Flush();
    EXPECT_FLOAT_EQ(Gold(), 0.0f);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_EQ(Game::Ui::PartyControl::RankCounter(), -1);
}

}  // namespace MainGameWindowTest

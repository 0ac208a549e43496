// The spell cast control in the main game window, red's player holding "bolt" (100 gold, 10 s,
// priced from red's castle "keep": twice beyond 40 units) and the global "crown": choosing a spell
// takes the mouse, a cast pays the price times the multiplier on every peer and cools the spell
// down, the cast effect goes after 10 s of quant time.
#include "Game/gui/interface/ui_controls/SpellCastControl.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Utility/StringEventData.h"
#include "Game/Magic/CostCache.h"
#include "Game/Magic/CulldownManager.h"
#include "Game/Magic/SpellCastEventData.h"
#include "Game/Magic/WandHolder.h"
#include "Game/gui/interface/ui_controls/SpellCastUserAction.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "Game/gui/interface/windows/frames/MagicPanelFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/ui/SceneControl.h"
#include "support/EventRecorder.h"
#include "txml/Document.h"

namespace {

using Game::Ui::SpellCastControl;
namespace Loopback = Game::Multiplayer::Loopback;

// Follows a spell from the choice to the payment. An event chooses the spell, the control aims it,
// CastAtPoint puts a command on the loopback wire, and the gold is taken only when RunCommands
// executes that command. The tests therefore look at the wire before RunCommands and at the
// treasure after it. Cost ranges, cast effects and mouse locks are shared state outside the
// fixture, so TearDown clears them, and it also ends the multiplayer game that some tests start.
class SpellCastControlTest : public MainGameWindowTest::MagicPanelFixture {
protected:
    void SetUp() override {
        MagicPanelFixture::SetUp();
        Game::Ui::RegisterSpellCastUserAction();
        // Only bolt names a class its cost depends on, so its price changes with the distance to a
        // castle. The crown names none and costs its plain 50; being instant, it is cast by the
        // choice itself.
        LoadSpells(R"(<Magic><spells>
            <Spell><s_name>bolt</s_name><s_icon>bolt</s_icon><i_cost_money>100</i_cost_money><s_player_spell_gfx>bolt_fx</s_player_spell_gfx>
                   <conditions><s_target>any</s_target><f_culldownTime>10</f_culldownTime></conditions>
                   <cost_dependees><s_class>castle</s_class></cost_dependees></Spell>
            <Spell><s_name>crown</s_name><s_icon>crown</s_icon><i_cost_money>50</i_cost_money><b_special>true</b_special><b_instant>true</b_instant>
                   <conditions><s_target>any</s_target><f_culldownTime>20</f_culldownTime></conditions></Spell>
        </spells></Magic>)");
        // With these ranges a cast of bolt at x = 50 falls between 40 and 80 and costs 100 * 2 =
        // 200, while one at x = 10 falls below 40 and costs 100 * 1 = 100.
        TestSupport::NamedMemoryStream ranges(R"(<Magic><ranges>
            <Range><f_min>0</f_min><f_max>40</f_max><f_multi>1</f_multi></Range>
            <Range><f_min>40</f_min><f_max>80</f_max><f_multi>2</f_multi></Range></ranges></Magic>)", "spells.xml");
        TXML::Document document;
        document.LoadFromStream(ranges, TXML::Document::FormatAuto, "spells.xml");
        // Cleared before loading, so that the multipliers a cast may carry are just the 1 and the
        // 2 from above.
        Game::Magic::CostCache::Instance().ClearRanges();
        Game::Magic::CostCache::Instance().LoadRangesFrom(document.GetRoot());
        Define("bolt_fx", "{radius 0.1}");
        Define("keep", R"({extenders {"building" {castlecashmachine {base}}} {"entitynationality"}
            {"entityclasses" "building" "castle"} {"ideath.buildingdeath"} {"health" {value_new {max 100.0} {current 100.0}}}}
            {skeleton {bone "root"}})");
        Place("keep", "red");
        xScene::eScene::the->GameMode(true);
        ASSERT_NE(xSceneControl::Current(Game::GameEntitySelectionControl::NAME), nullptr);
        ASSERT_TRUE(Window().OpenInGame());
        Update();
    }
    void TearDown() override {
        // Only the multiplayer tests call Init, so Done has to depend on it.
        if (Game::Multiplayer::Initialized()) Game::Multiplayer::Done();
        // The effects are counted in a static of the control. One left over would make the next
        // test's count start above zero.
        SpellCastControl::ClearCastEffects();
        Game::Magic::CostCache::Instance().ClearRanges();
        Game::Magic::CostCache::Instance().Reset();
        Game::Ui::MouseLocks::Instance().Reset();
        xSceneControl::DestroyControls();
        MagicPanelFixture::TearDown();
    }
    static SpellCastControl& Control() { return *Window().GetInteractionControls().GetSpellCastControl(); }
    // Goes through the event and not through the control, so the window's part in choosing is
    // tested too. For an instant spell this call already issues the cast.
    static void Choose(const char* spell) { eEvent(7000155, new Game::StringEventData(spell)).Send(); }
    // Executes the commands waiting on the wire. It serves the tests without a multiplayer game as
    // well, where a cast takes the same way.
    static void RunCommands() { Game::Multiplayer::Update(16, 16); }
};

TEST_F(SpellCastControlTest, ChoosingASpellTakesTheMouse) {
    // Set up before the choice, because it must already be listening when the lock is taken; a
    // single event shows that the control locks the mouse once.
    TestSupport::EventRecorder locks{Game::Ui::MouseLocks::EV_LOCK};
    Choose("bolt");
    EXPECT_TRUE(Control().IsActive());
    ASSERT_EQ(locks.received.size(), 1u) << "(\"SpellCastControl\", 3)";
    ASSERT_NE(Control().Wand().Held(), nullptr);
    Control().HandleInput(512, 0, 0);
    EXPECT_FALSE(Control().IsActive());
    EXPECT_EQ(Control().Wand().Held(), nullptr) << "released";
    EXPECT_FALSE(Window().IsCooldownOver()) << "a right click cancels with the control pause";
}

TEST_F(SpellCastControlTest, ACastBeyondTheFirstRangeCostsDoubleOnExecutionAndCoolsTheSpell) {
    Choose("bolt");
    ASSERT_TRUE(Control().IsActive());
    const std::size_t sent = Loopback::Wire().size();
    ASSERT_TRUE(Control().CastAtPoint(Vec3(50.0f, 0.0f, 0.0f)));
    ASSERT_EQ(Loopback::Wire().size(), sent + 1);
    EXPECT_NE(Loopback::Wire().back().find("SpellCastUserAction"), std::string::npos) << Loopback::Wire().back();
    EXPECT_TRUE(Control().IsActive()) << "the player may cast again";
    EXPECT_EQ(SpellCastControl::CastEffectCount(), 1u) << "shown at once";

    // Created only after the choice and the cast, so it hears just what the execution sends and
    // not the earlier lock events.
    TestSupport::EventRecorder ends{Game::Ui::MouseLocks::EV_UNLOCK, Game::SpellCastEventData::EV_SPELL_CAST};
    RunCommands();
    // Red starts with 500, and 500 - 100 * 2 leaves 300.
    EXPECT_FLOAT_EQ(Kingdom()->Get(Game::TreasureKeeper::MONEY), 300.0f) << "100 times 2";
    // 7200031, then 7200041; the window hears 7200041 first and chooses the spell again, whose
    // restart of the running control gives up its lock (another 7200031) before the recorder hears it.
    ASSERT_FALSE(ends.received.empty());
    // Only the first event, the last one and the number of casts are fixed; how many unlocks lie
    // between them is left open.
    EXPECT_EQ(ends.received.front(), Game::Ui::MouseLocks::EV_UNLOCK);
    EXPECT_EQ(ends.received.back(), Game::SpellCastEventData::EV_SPELL_CAST);
    EXPECT_EQ(std::count(ends.received.begin(), ends.received.end(), Game::SpellCastEventData::EV_SPELL_CAST), 1);

    xConsole::eCapture console;
    // The control is still active, so it is the cool-down that refuses: the call returns false,
    // names the reason on the console and leaves the wire at sent + 1.
    EXPECT_FALSE(Control().CastAtPoint(Vec3(50.0f, 0.0f, 0.0f)));
    EXPECT_NE(console.Text().find("your global culldown is active to cast this spell"), std::string::npos);
    EXPECT_EQ(Loopback::Wire().size(), sent + 1);

    // Tests the border of the effect's life: after 9999 ms it is still there, and one more makes
    // 10000, at which it goes. The step event follows each wait to let the effects be looked at.
    Wait(9999);
    eEvent(SpellCastControl::EV_MULTIPLAYER_STEP).Send();
    EXPECT_EQ(SpellCastControl::CastEffectCount(), 1u);
    Wait(1);
    eEvent(SpellCastControl::EV_MULTIPLAYER_STEP).Send();
    EXPECT_EQ(SpellCastControl::CastEffectCount(), 0u) << "10 s of quant time";
    // Ends the aiming as completed, not cancelled, so no control pause is started.
    Control().Deactivate(false);
}

// In a multiplayer game the cast runs steps after it was issued, and the cool-downs are world state
// every peer keeps alike: the issuing peer leaves the cool-down to the cast, which starts it on
// every peer in the same step.
TEST_F(SpellCastControlTest, InAMultiplayerGameTheCastStartsTheCoolDownWhenItRuns) {
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    // Peer 0 must play red here, since the execution refuses a cast for a kingdom that the sending
    // peer does not play.
    Loopback::SetClientKingdom(0, "red");
    Choose("bolt");
    // Ten units lie in the first range, so the multiplier is 1 and 500 - 100 leaves the 400
    // checked below.
    ASSERT_TRUE(Control().CastAtPoint(Vec3(10.0f, 0.0f, 0.0f)));
    Game::Magic::CulldownManager& culldowns = *Game::Magic::CulldownManager::Get();
    EXPECT_EQ(culldowns.GetCulldownFraction(eTag("bolt")), 0.0f) << "not before the cast runs";
    RunCommands();
    EXPECT_FLOAT_EQ(Kingdom()->Get(Game::TreasureKeeper::MONEY), 400.0f) << "the cast ran";
    // A fraction of 1 is a cool-down that has just begun, and 0 above means that none runs.
    EXPECT_EQ(culldowns.GetCulldownFraction(eTag("bolt")), 1.0f);
    Control().Deactivate(false);
}

// Until its cast runs, the issuing peer of a multiplayer game may not cast the spell again: a mark
// of its own, which no peer's world holds (the cool-downs stay as they were), stands for the
// cool-down the cast will start. The mark goes when the cast runs, and when it is refused.
TEST_F(SpellCastControlTest, InAMultiplayerGameTheIssuerCannotCastTheSpellAgainBeforeItsCastRuns) {
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    Loopback::SetClientKingdom(0, "red");
    const eTag red = Kingdom()->GetName();
    Game::Magic::CulldownManager& culldowns = *Game::Magic::CulldownManager::Get();
    Choose("bolt");
    const std::size_t sent = Loopback::Wire().size();
    ASSERT_TRUE(Control().CastAtPoint(Vec3(10.0f, 0.0f, 0.0f)));
    // The mark is looked up by kingdom and spell together, so a pending bolt says nothing about
    // red's other spells.
    EXPECT_TRUE(SpellCastControl::IsCastPending(red, eTag("bolt")));
    {
        xConsole::eCapture console;
        // Aimed at another point than the first cast: the mark blocks the spell as such, whatever
        // it is aimed at.
        EXPECT_FALSE(Control().CastAtPoint(Vec3(12.0f, 0.0f, 0.0f))) << "the first cast has not run";
        EXPECT_NE(console.Text().find("your global culldown is active to cast this spell"), std::string::npos);
    }
    EXPECT_EQ(Loopback::Wire().size(), sent + 1) << "nothing more sent";
    EXPECT_EQ(culldowns.GetCulldownFraction(eTag("bolt")), 0.0f) << "the world is as it was";
    // Stronger than the fraction of 0 before it: the manager holds no entry for the spell at all.
    EXPECT_EQ(culldowns.Find(eTag("bolt")), nullptr);
    RunCommands();
    EXPECT_FALSE(SpellCastControl::IsCastPending(red, eTag("bolt"))) << "the cast ran";
    EXPECT_FLOAT_EQ(Kingdom()->Get(Game::TreasureKeeper::MONEY), 400.0f) << "once";
    Control().Deactivate(false);

    // A cast its execution refuses (the gold spent meanwhile) lifts the mark: the spell may be cast again.
    Choose("crown");
    // The choice alone issued the crown, with no call of CastAtPoint; the bolt was the first
    // command after sent and this is the second.
    ASSERT_EQ(Loopback::Wire().size(), sent + 2);
    EXPECT_TRUE(SpellCastControl::IsCastPending(red, eTag("crown")));
    // The 400 at the time of issuing covered the price of 50, and 10 does not. The refusal
    // therefore happens in the execution and not at the choice.
    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 10.0f);
    RunCommands();
    EXPECT_FALSE(SpellCastControl::IsCastPending(red, eTag("crown")));
    // Brought back to a known sum, so that the final 350 = 400 - 50 comes from the second crown
    // alone.
    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 400.0f);
    Choose("crown");
    EXPECT_EQ(Loopback::Wire().size(), sent + 3) << "issued again";
    RunCommands();
    EXPECT_FLOAT_EQ(Kingdom()->Get(Game::TreasureKeeper::MONEY), 350.0f);
}

TEST_F(SpellCastControlTest, TooLittleGoldKeepsTheControlIdleAndAGlobalSpellCastsAtOnce) {
    // One gold below the bolt's plain price of 100. The refusal comes at the choice, before a
    // point is aimed at and so before a multiplier could apply.
    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 99.0f);
    xConsole::eCapture console;
    Choose("bolt");
    EXPECT_FALSE(Control().IsActive());
    EXPECT_NE(console.Text().find("you have not enough money to cast this spell"), std::string::npos);
    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 500.0f);
    const std::size_t sent = Loopback::Wire().size();
    Choose("crown");
    EXPECT_FALSE(Control().IsActive()) << "nothing to aim";
    EXPECT_EQ(Loopback::Wire().size(), sent + 1);
    RunCommands();
    // 500 - 50 leaves 450: no range multiplies a spell without cost dependees.
    EXPECT_FLOAT_EQ(Kingdom()->Get(Game::TreasureKeeper::MONEY), 450.0f) << "the plain price";
}

TEST_F(SpellCastControlTest, AnUnknownMultiplierOrASpellOutsideTheBookIsRefusedAtExecution) {
    Game::Magic::SpellCastContext context(red, 0, Vec3(50.0f, 0.0f, 0.0f));
    // The commands are built by hand and applied past the control, whose own checks would
    // otherwise come first. That leaves the execution as the one to refuse them. No range gives 7,
    // while the spell itself is in the book.
    Game::Ui::SpellCastUserAction seven(eTag("bolt"), context, 7.0f);
    Game::ApplyUserAction(seven);
    // Here the multiplier of 1 is a valid one, and the spell missing from the book is the only
    // ground for the refusal.
    Game::PlayerManager::Get()->GetCurrentPlayer()->GetSpellBook().RemoveSpell(eTag("crown"));
    Game::Ui::SpellCastUserAction unknown(eTag("crown"), context, 1.0f);
    Game::ApplyUserAction(unknown);
    TestSupport::EventRecorder casts{Game::SpellCastEventData::EV_SPELL_CAST};
    RunCommands();
    EXPECT_FLOAT_EQ(Kingdom()->Get(Game::TreasureKeeper::MONEY), 500.0f);
    EXPECT_TRUE(casts.received.empty());
    // Same spell and same context as the refused command, only with a multiplier that a range does
    // give: 500 - 100 * 2 leaves 300.
    Game::Ui::SpellCastUserAction two(eTag("bolt"), context, 2.0f);
    Game::ApplyUserAction(two);
    RunCommands();
    EXPECT_FLOAT_EQ(Kingdom()->Get(Game::TreasureKeeper::MONEY), 300.0f) << "a range's multiplier is taken";
}

TEST_F(SpellCastControlTest, AClickOnTheCardOfTheHoveredTargetCastsAndAnyOtherClickEndsTheAiming) {
    xEntity::eEntity* target = Place("keep", "red");
    // Selected first, because the enter action run below takes the selected entity as the hovered
    // target.
    Window().Select(Game::EntitySelect::MakeItem(target), 0, false, false);
    // A control of the window that works on the selection, as the selected entity's card does.
    GUI::BaseComponent* card = GUI::Application::Instance().FindComponent(Game::Ui::MainGameWindow::kWindowName, "but_build_sell");
    ASSERT_NE(card, nullptr);
    card->SetEventAction(Game::Ui::MainGameWindow::MT_MOUSELCLICK, "FocusCameraOnSelectionAction", true);
    Choose("bolt");
    ASSERT_TRUE(Control().IsActive());

    Run("SelectedEntityMouseEnterAction");
    ASSERT_TRUE(Control().IsHoveredTarget(target));
    const std::size_t sent = Loopback::Wire().size();
    card->FireEvent(Game::Ui::MainGameWindow::MT_MOUSELCLICK);
    EXPECT_EQ(Loopback::Wire().size(), sent + 1) << "the click casts at the card's entity";
    EXPECT_TRUE(Control().IsActive());

    // Leaving the card clears the hovered target, while the card, its action and the selection
    // stay as they were. The same click now ends the aiming and sends nothing, so hovering alone
    // decides between the two outcomes.
    Run("SelectedEntityMouseExitAction");
    card->FireEvent(Game::Ui::MainGameWindow::MT_MOUSELCLICK);
    EXPECT_FALSE(Control().IsActive()) << "a click on the interface with nothing hovered ends the aiming";
    EXPECT_EQ(Loopback::Wire().size(), sent + 1);
}

}  // namespace

// The main game window: opened and closed with its periodic update, the delayed events and the
// control cool-down of that update, its pause rule (another window on top, the focus with
// "auto_pause"), the day, gold and flags counter, and what the update may not do to a
// multiplayer game.
#include "Game/gui/interface/windows/MainGameWindow.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "Game/EntitySelect/SelectionType.h"
#include "Game/Flags/FlagEvents.h"
#include "Game/Flags/FlagUserActions.h"
#include "Game/Flags/QuietFlagOrders.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/SaveLoad/GameSpecificOptions.h"
#include "Game/Kingdoms/MultiplayerGameOptions.h"
#include "Game/SceneExtenders/DaysCounter.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/interface/windows/GamePauseFlag.h"
#include "Game/gui/interface/windows/IngameMenuWindow.h"
#include "Game/gui/interface/windows/MainGameWindowFixture.h"
#include "engine/app/Window.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/net/PeerScenes.h"
#include "engine/platform/Clock.h"
#include "engine/scene/SceneEvents.h"

namespace {

using Game::Ui::MainGameWindow;
using MainGameWindowTest::MainGameWindowFixture;

// Drives the main game window through whole life cycles: each test opens it with OpenInGame, feeds
// it engine events or option changes, and steps it with Update before reading its state. The
// helpers supply what the fixture does not: a look into the infrequent-update sections, focus
// events, and flag orders keyed in one way for both marking and placing. Flags are plain spawned
// entities, so a test can delete one between the event that queues it and the update that would
// select it. That gap of two updates is what the flag tests turn on.
class MainGameWindowUpdateTest : public MainGameWindowFixture {
protected:
    // Searches the real-time sections for the window and lets the first section that holds it
    // decide, so it returns false both when the window is in no section and when it sits in one
    // with a different period. A missing manager also counts as not subscribed.
    static bool Subscribed() {
        const Game::InfrequentQuantManager* manager = Game::InfrequentQuantManager::Instance();
        if (!manager) return false;
        for (const auto& section : manager->Sections(true)) {
            const auto& members = section->GetMembers();
            for (int i = 0; i < members.Size(); ++i)
                if (members[i] == &Window()) return section->SamePeriod(MainGameWindow::UPDATE_PERIOD);
        }
        return false;
    }
    // Event 18 carries 1 for focus gained and 0 for focus lost. It is sent straight to the
    // listeners, so a test can see what changes before any update runs.
    static void Focus(bool focused) { eEvent(18, new xApp::eActiveEventData(focused ? 1 : 0)).Send(); }
    // The bot's attack order of red on the entity, as its execution knows it.
    Game::Flags::FlagOrderKey BotsOrder(const xEntity::eEntity* target) const {
        // A mark is found again by its key, so MarkQuietFlagOrder and PlaceMarked must be given
        // equal keys. Building both here from the kingdom name, the order kind, the target's actor
        // id and a zero position keeps them equal.
        return {red.GetName(), Game::Flags::KIND_ATTACK, target->ActorId(), Vec3()};
    }
    // The order's execution as the flag commands run it, placing its order on the entity (is-new:
    // the kingdom's first order there).
    void PlaceMarked(const Game::Flags::FlagOrderKey& order, xEntity::eEntity* entity, bool isNew) const {
        // The settling object has to be named: it then lives until the function returns and so
        // spans the Send below. An unnamed temporary would be destroyed at the end of its own
        // statement, before the event went out.
        const Game::Flags::QuietFlagOrderSettling settling(order);
        eEvent(7000389, new Game::Flags::OrderPlacedEventData(red, entity, isNew)).Send();
    }
    // Installs an empty "flag_pole" definition the first time it is needed and reuses it
    // afterwards, so a test may call this repeatedly. The returned entity is not deleted here; the
    // tests that need it gone delete it themselves.
    static xEntity::eEntity* SpawnFlagPole() {
        if (!xEntity::xRaw::Definition(xEntity::xRaw::eId("flag_pole"))) {
            auto reader = xIo::xSdl::eReader::FromText("{}", "flag_pole.def");
            xEntity::xRaw::Install(xEntity::xRaw::eId("flag_pole"), reader);
        }
        return xEntity::eSpawn(xEntity::xRaw::eId("flag_pole")).World(&xScene::eScene::the->World());
    }
};

// Subscription and the pending first update are checked before any update has run, so they come
// from opening alone. The speed counter is different: it is bound by the first update, which is
// why its text is read only after that.
TEST_F(MainGameWindowUpdateTest, OpenedOnLayerTwoItUpdatesInRealTimeUntilClosed) {
    ASSERT_TRUE(Window().OpenInGame());
    EXPECT_EQ(Window().GetStackEntry().layer, 2);
    EXPECT_TRUE(Game::Ui::IsMainGameWindowOnTop());
    EXPECT_TRUE(Subscribed()) << "a real-time section of 0.2 s";
    EXPECT_TRUE(Window().IsFirstUpdatePending());

    Update();
    EXPECT_FALSE(Window().IsFirstUpdatePending());
    EXPECT_TRUE(Window().GetSpeedSwitcher().IsActive()) << "the first update binds the speed counter";
    EXPECT_EQ(Property("GAME_WINDOW", "COUNTER_game_speed", "value").GetString(), "1x");

    Window().CloseInGame();
    EXPECT_FALSE(Window().IsOpened());
    EXPECT_FALSE(Subscribed());
}

TEST_F(MainGameWindowUpdateTest, AFlagPlacedToBeSelectedWaitsForTheSecondUpdateAndAKilledOneIsWarned) {
    ASSERT_TRUE(Window().OpenInGame());
    xEntity::eEntity* flag = SpawnFlagPole();
    ASSERT_NE(flag, nullptr);
    // The same flag is reported twice, first as not new and then as new. Only the second report
    // queues a delayed event, so the queue holds 1 and not 2.
    eEvent(7000389, new Game::Flags::OrderPlacedEventData(red, flag, false)).Send();
    eEvent(7000389, new Game::Flags::OrderPlacedEventData(red, flag, true)).Send();
    EXPECT_EQ(Window().GetDelayedEvents().Size(), 1u) << "only a flag to select waits";
    xEntity::Delete(flag);
    // The capture starts after the deletion, so it holds just what the two updates report. The
    // first update must stay silent because the event is still waiting; the second takes it from
    // the queue, finds the entity gone and warns once.
    xDebug::eCapture reports;
    Update();
    EXPECT_TRUE(reports.Warnings().empty());
    Update();
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_EQ(reports.Texts()[0], "the flag owner entity was kelled during the flag selection");
    EXPECT_EQ(Window().GetSelection().GetEntity(), nullptr);
    EXPECT_EQ(Window().GetDelayedEvents().Size(), 0u);
}

// The kingdom bot flags units in a fight: its flag gone before the selection is passed over
// quietly, and the mark serves that one order only (a player's next flag keeps the warning).
TEST_F(MainGameWindowUpdateTest, TheKingdomBotsFlaggedUnitFallenBeforeTheSelectionIsPassedOverQuietly) {
    ASSERT_TRUE(Window().OpenInGame());
    xEntity::eEntity* flag = SpawnFlagPole();
    ASSERT_NE(flag, nullptr);
    // The mark is set before the order is placed, as the placement has to find it. The player's
    // flag that follows is of the same kingdom and also new, so the mark is the one thing that
    // sets the two orders apart.
    Game::Flags::MarkQuietFlagOrder(BotsOrder(flag));
    PlaceMarked(BotsOrder(flag), flag, true);
    xEntity::eEntity* players = SpawnFlagPole();
    eEvent(7000389, new Game::Flags::OrderPlacedEventData(red, players, true)).Send();
    xEntity::Delete(flag);
    xEntity::Delete(players);
    // Both flags are gone by now and both orders wait in the queue. Two updates empty it, and of
    // the two lost flags one gives a warning, which shows that the mark was not carried over to
    // the player's order.
    xDebug::eCapture reports;
    Update();
    Update();
    ASSERT_EQ(reports.Warnings().size(), 1u) << "the player's flag only";
    EXPECT_EQ(reports.Texts()[0], "the flag owner entity was kelled during the flag selection");
    EXPECT_EQ(Window().GetSelection().GetEntity(), nullptr);
    EXPECT_EQ(Window().GetDelayedEvents().Size(), 0u);
}

// In a multiplayer game several of the bot's flag orders are on their way at once, and the other
// players' flags arrive too: each mark serves one of the bot's orders, another kingdom's flag gone
// is passed over quietly (it is never selected), and only the current kingdom's unmarked order warns.
TEST_F(MainGameWindowUpdateTest, EachOfTheBotsFlagOrdersOnTheirWayAtOnceIsPassedOverQuietly) {
    ASSERT_TRUE(Window().OpenInGame());
    const Game::KingdomDescriptor blue{eTag("blue")};
    std::vector<xEntity::eEntity*> flags;
    for (int i = 0; i < 4; ++i) {
        flags.push_back(SpawnFlagPole());
        ASSERT_NE(flags.back(), nullptr);
    }
    // Both marks are outstanding before either order is placed. A store that remembered a single
    // mark would lose the one for flags[0] here, and the test would then count two warnings
    // instead of one.
    Game::Flags::MarkQuietFlagOrder(BotsOrder(flags[0]));
    Game::Flags::MarkQuietFlagOrder(BotsOrder(flags[2]));
    PlaceMarked(BotsOrder(flags[0]), flags[0], true);
    // Blue's order comes between the two marked ones and has no mark of its own. It must neither
    // use up red's remaining mark nor warn. Of the four flags, 0 and 2 are marked, 1 is blue's,
    // and 3 is left to give the single warning.
    eEvent(7000389, new Game::Flags::OrderPlacedEventData(blue, flags[1], true)).Send();
    PlaceMarked(BotsOrder(flags[2]), flags[2], true);
    eEvent(7000389, new Game::Flags::OrderPlacedEventData(red, flags[3], true)).Send();
    for (xEntity::eEntity* flag : flags) xEntity::Delete(flag);
    xDebug::eCapture reports;
    Update();
    Update();
    EXPECT_EQ(reports.Warnings().size(), 1u) << "the two marked orders and blue's pass quietly, red's third warns";
    EXPECT_EQ(Window().GetDelayedEvents().Size(), 0u);
    // No mark may outlive its order. One left behind could silence the warning for a later flag
    // with the same key.
    EXPECT_EQ(Game::Flags::QuietFlagOrderMarks(), 0u);
}

// A bot's order that places no new flag - it raises a flag that stands (is-new false), or it is
// refused (its target gone before its quant) - takes its mark back all the same: the player's next
// flag of the kingdom, gone before its selection, keeps its warning.
TEST_F(MainGameWindowUpdateTest, ABotsOrderThatPlacesNoNewFlagKeepsNoMarkFromAPlayersFlag) {
    ASSERT_TRUE(Window().OpenInGame());
    // Both ways of placing no new flag run in one opened window. The second pass therefore relies
    // on the first having emptied the delayed events, or its warning count would be off.
    for (const bool raised : {true, false}) {
        SCOPED_TRACE(raised ? "raised" : "refused");
        xEntity::eEntity* target = SpawnFlagPole();
        ASSERT_NE(target, nullptr);
        if (raised) {
            Game::Flags::MarkQuietFlagOrder(BotsOrder(target));
            PlaceMarked(BotsOrder(target), target, false);
        } else {
            // The order is built and its key taken while the target still lives; the target is
            // deleted only afterwards. Execute then meets a missing target and places nothing, yet
            // the mark has to be gone when it returns.
            Game::Flags::SetOrderFlagAction order(Game::Flags::KIND_ATTACK, target, red);
            Game::Flags::MarkQuietFlagOrder(order.Key());
            xEntity::Delete(target);
            order.Execute();
        }
        EXPECT_EQ(Game::Flags::QuietFlagOrderMarks(), 0u);
        xEntity::eEntity* players = SpawnFlagPole();
        eEvent(7000389, new Game::Flags::OrderPlacedEventData(red, players, true)).Send();
        xEntity::Delete(players);
        // In the raised case the target is still alive and is deleted here, next to the player's
        // flag. Its placement was not new and queued nothing, so its loss must not add a second
        // warning.
        if (raised) xEntity::Delete(target);
        xDebug::eCapture reports;
        Update();
        Update();
        ASSERT_EQ(reports.Warnings().size(), 1u) << "the player's flag keeps its warning";
        EXPECT_EQ(reports.Texts()[0], "the flag owner entity was kelled during the flag selection");
    }
}

TEST_F(MainGameWindowUpdateTest, ARemovedFlagDropsTheSelectionOnlyWhenItConcernsIt) {
    ASSERT_TRUE(Window().OpenInGame());
    xEntity::eEntity* flag = SpawnFlagPole();
    xEntity::eEntity* other = SpawnFlagPole();
    Window().SelectDescriptor(Game::EntitySelect::MakeItem(flag), false, false);
    // Neither entity is deleted in this test, so what happens to the selection follows from the
    // removal event alone. The event for the other flag comes first, to show that the window
    // compares the entity before it clears anything.
    eEvent(7000393, new Game::Flags::FlagEntityEventData(other)).Send();
    EXPECT_EQ(Window().GetSelection().GetEntity(), flag) << "another flag";
    eEvent(7000393, new Game::Flags::FlagEntityEventData(flag)).Send();
    EXPECT_EQ(Window().GetSelection().GetEntity(), nullptr);
    EXPECT_FALSE(Window().GetSelection().IsZoneOrEntitySelected());
}

TEST_F(MainGameWindowUpdateTest, TheCooldownFallsByAFifthOfASecondPerUpdateToZero) {
    ASSERT_TRUE(Window().OpenInGame());
    Window().SetControlCooldown(0.5f);
    EXPECT_FALSE(Window().IsCooldownOver());
    // Starting from 0.5, each update takes off 0.2: 0.3, then 0.1, then 0.0 because the remaining
    // 0.1 is less than a full step. The fourth value repeats 0.0 to show that the figure stays
    // there and does not go negative.
    const float expected[] = {0.3f, 0.1f, 0.0f, 0.0f};
    for (float left : expected) {
        Update();
        EXPECT_NEAR(Window().GetControlCooldown(), left, 1e-6f);
    }
    EXPECT_TRUE(Window().IsCooldownOver());
}

// Two separate states are followed here: the pause of the game control, and the window's own pause
// flag, which is refreshed in its update. They differ between the menu's opening and the next
// update, so code that reads the window's flag can be one update behind.
TEST_F(MainGameWindowUpdateTest, AWindowOnTopPausesSinglePlayAtTheNextUpdateAndClosingItResumes) {
    ASSERT_TRUE(Window().OpenInGame());
    Update();
    EXPECT_FALSE(Control()->Paused());
    Game::Ui::IngameMenuWindow& menu = *Game::Ui::IngameMenuWindow::Instance();
    ASSERT_TRUE(menu.Open(2, 0));
    ASSERT_FALSE(Window().IsOnTop());
    EXPECT_TRUE(Control()->Paused()) << "the in-game menu pauses as it opens";
    EXPECT_FALSE(Window().IsPaused()) << "the main window notices only at its next update";
    Update();
    EXPECT_TRUE(Control()->Paused());
    EXPECT_TRUE(Window().IsPaused());
    EXPECT_TRUE(WindowBool("PANEL_PAUSE_vis"));
    EXPECT_TRUE(Game::Ui::IsGamePaused());

    // Closing the menu is not checked by itself; the update after it finds the window on top
    // again, lifts the pause and hides the panel.
    menu.Close();
    Update();
    EXPECT_FALSE(Control()->Paused());
    EXPECT_FALSE(WindowBool("PANEL_PAUSE_vis"));
    EXPECT_FALSE(Game::Ui::IsGamePaused());

    // Reopening closes the in-game menu first.
    ASSERT_TRUE(menu.Open(2, 0));
    ASSERT_TRUE(Window().OpenInGame());
    EXPECT_FALSE(menu.IsOpened());
}

TEST_F(MainGameWindowUpdateTest, NothingPausesAMultiplayerGame) {
    // The multiplayer game starts before the window opens, so the first update already runs under
    // its rules. The test then tries the pause sources in turn: a menu on top, lost focus, the
    // speed switcher and event 13083.
    StartMultiplayer();
    ASSERT_TRUE(Window().OpenInGame());
    ASSERT_TRUE(Game::Ui::IngameMenuWindow::Instance()->Open(2, 0));
    Update(3);
    Focus(false);
    Update();
    EXPECT_FALSE(Control()->Paused());
    EXPECT_FALSE(Window().IsPaused());
    // The switcher is called directly, past any button or key, so the refusal has to come from the
    // switcher or from what it calls. A speed of 3 must be refused as well, leaving the control at
    // 1.
    Window().GetSpeedSwitcher().TogglePause();
    Window().GetSpeedSwitcher().SetSpeed(3.0f);
    EXPECT_FALSE(Control()->Paused());
    EXPECT_FLOAT_EQ(Control()->Speed(), 1.0f);
    eEvent(13083, new xScene::eByteEventData(1)).Send();
    EXPECT_FALSE(WindowBool("PANEL_PAUSE_vis"));
    EXPECT_FALSE(Game::Ui::IsGamePaused());
}

TEST_F(MainGameWindowUpdateTest, FocusPausesOnlyWithAutoPause) {
    ASSERT_TRUE(Window().OpenInGame());
    Update();
    // The default has to be on for the first half to mean anything, hence the assertion. Focus
    // changes act at once in both directions, without waiting for an update.
    ASSERT_TRUE(Options().GameSpecific().AutoPause());
    Focus(false);
    EXPECT_TRUE(Control()->Paused()) << "focus lost pauses at once";
    EXPECT_FALSE(Window().IsFocused());
    Update();
    EXPECT_TRUE(Control()->Paused()) << "the update keeps the pause while unfocused";
    Focus(true);
    EXPECT_FALSE(Control()->Paused());

    // Focus was given back above, so the second half starts focused and running. With the option
    // off, the loss is not even recorded: IsFocused stays true, so it cannot be read as the real
    // state of the application window.
    ASSERT_TRUE(Game::ZQOptions::Set("game_specific/auto_pause", xDda::eValue::Of(false)));
    ASSERT_FALSE(Options().GameSpecific().AutoPause());
    Focus(false);
    Update(2);
    EXPECT_FALSE(Control()->Paused()) << "switching to another application never pauses";
    EXPECT_TRUE(Window().IsFocused());
}

TEST_F(MainGameWindowUpdateTest, TheGoldIsTheTruncatedTurnoverAndTheDayFollowsTheNewDay) {
    ASSERT_TRUE(Window().OpenInGame());
    // AdjustSpendableMoney takes a change, not a total, so the current turnover is subtracted to
    // arrive at 1234.9 whatever the kingdom started with. Rounding would show 1235; truncation
    // gives 1234. Taking off 5000 then leaves about -3765, which is shown as 0.
    Kingdom()->AdjustSpendableMoney(Game::TreasureKeeper::MONEY, 1234.9f - Kingdom()->GetTreasureTurnover(0));
    Update();
    EXPECT_EQ(WindowText("player_gold_text"), "1234");
    Kingdom()->AdjustSpendableMoney(Game::TreasureKeeper::MONEY, -5000.0f);
    Update();
    EXPECT_EQ(WindowText("player_gold_text"), "0") << "a negative figure shows 0";
    // The day caption changes with the event itself; no update runs between the event and the
    // check.
    eEvent(7000178, new Game::NewDayEventData(7)).Send();
    EXPECT_EQ(Property("GAME_WINDOW", "game_day_text", "caption").GetString(), "7");
}

TEST_F(MainGameWindowUpdateTest, TheFlagsCounterShowsInMultiplayerOnly) {
    ASSERT_TRUE(Window().OpenInGame());
    Update();
    EXPECT_FALSE(WindowBool("LABEL_flags_counter_vis"));
    EXPECT_EQ(WindowText("LABEL_flags_counter_caption"), "");

    StartMultiplayer();
    // The limit of 20 lies on the middle case, so the three cases cover below, exactly at and
    // above it. Each has its own colour tag, which makes reaching the limit different from
    // exceeding it.
    Game::MultiplayerGameOptions::SetFlagLimit(20);
    const struct {
        int placed;
        const char* caption;
    } cases[] = {{0, "<0xff00ff00>0</>"}, {20, "<0xffff0000>20</>"}, {25, "<0xffffff00>25</>"}};
    for (const auto& c : cases) {
        // AddFlagCount also takes a change: going from 20 placed flags to 25 adds 5. The caption
        // is rebuilt in the update, so one has to run before it is read.
        Kingdom()->AddFlagCount(c.placed - Kingdom()->GetFlagCount());
        Update();
        EXPECT_TRUE(WindowBool("LABEL_flags_counter_vis"));
        EXPECT_EQ(WindowText("LABEL_flags_counter_caption"), c.caption) << c.placed;
    }
}

TEST_F(MainGameWindowUpdateTest, OptionsAppliedWithANonZeroByteLeaveTheInfoPanelSides) {
    ASSERT_TRUE(Window().OpenInGame());
    {
        GUI::AutoChangeProperty batch(&Window());
        batch.SetBool("infopanel_sides_vis", true);
    }
    eEvent(7000074, new Game::OptionsAppliedEventData(true)).Send();
    EXPECT_TRUE(WindowBool("infopanel_sides_vis"));
    eEvent(7000074, new Game::OptionsAppliedEventData(false)).Send();
    EXPECT_FALSE(WindowBool("infopanel_sides_vis")) << "the headless screen is 1024 wide";
}

}  // namespace

namespace {

// Two loopback peers; the main window updates on the first only, through the infrequent-update
// manager's real-time sections as the interface tick runs them.
TEST_F(MainGameWindowUpdateTest, TheUpdateOnOnePeerDrawsNothingSynchronised) {
    Game::Multiplayer::Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(Window().OpenInGame());
    // The clock source captures this variable by reference, so the variable must outlive the
    // source. That is why the source is replaced before the test ends.
    uint64_t nowNs = 1'000'000'000;
    xPlatform::SetClockSource([&nowNs] { return nowNs; });
    // Twelve steps of 0.25 s make 3 s. One step is longer than the update period of 0.2 s, so the
    // window's section can fall due at each of them without the test waiting in real time.
    for (int i = 0; i < 12; ++i) {
        nowNs += 250'000'000;
        peers.With(0, [] { Game::InfrequentQuantManager::Instance()->Process(true); });
    }
    xPlatform::SetClockSource({});
    EXPECT_FALSE(Window().IsFirstUpdatePending()) << "the update ran";
    EXPECT_TRUE(Window().GetSpeedSwitcher().IsActive());
    // Peer 1 never runs the update. A synchronised draw made inside it would raise the counter of
    // peer 0 alone, and the two peers would no longer agree.
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));
}

}  // namespace

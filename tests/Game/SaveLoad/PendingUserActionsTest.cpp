// The user actions a save catches between their issue and the next update: the loaded game
// executes them as the saved one did, a load leaves none of the closed game's, and a damaged block
// refuses the save while the running game goes on with what waited in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Game/EntityTrading/Management/ProductionUserActions.h"
#include "Game/Flags/FlagUserActions.h"
#include "Game/GameStates/AfterMatchUserAction.h"
#include "Game/Kingdoms/KingdomSettingsAction.h"
#include "Game/SaveLoad/PendingUserActions.h"
#include "Game/SaveLoad/SaveEntryPoints.h"
#include "Game/SaveLoad/SaveFixture.h"
#include "Game/engine_control/SetKingdomTreasureUserAction.h"
#include "Game/engine_control/SpawnCrowdUserAction.h"
#include "Game/gui/interface/ui_controls/SpellCastUserAction.h"
#include "engine/core/DebugCapture.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/net/ActionQueue.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/UserActionFactory.h"
#include "engine/scene/State.h"
#include "support/EntityUserAction.h"
#include "support/TempFolder.h"

namespace {

namespace Queue = Game::Multiplayer::ActionQueue;

// Records what each execution was given: its value and the sender the queue stamped.
class Noted : public TestSupport::EntityAction {
public:
    string ClassName() const override { return "Noted"; }
    void Execute() override { Executed().push_back({m_value, Sender()}); }
    static std::vector<std::pair<int, uint32_t>>& Executed() {
        static std::vector<std::pair<int, uint32_t>> executed;
        return executed;
    }
};

void Issue(int value) { TestSupport::Issue<Noted>(0, value); }

// The game's own actions the saves below hold, registered as the game registers them; true when
// this call registered it.
template <class T>
bool RegisterGameAction(const char* name) {
    const auto* factory = Game::REGISTER_USER_ACTION_BaseRegistrator::userActionFactory;
    if (factory && factory->Has(name)) return false;
    Game::RegisterUserAction<T>(name);
    return true;
}

void IssueCrowd(const char* kingdom, int count, float x) {
    xConsole::SpawnCrowdUserAction crowd("crowd_unit", kingdom, count);
    crowd.SetPosition(Vec3(x, 30.0f, 0.0f));
    Game::ApplyUserAction(crowd);
}

// One queued action of the block as the game writes it, its line end too.
std::string Queued(const std::string& action, uint32_t sender = 0) {
    std::string escaped;
    for (char c : action) {
        if (c == '"') escaped += '\\';
        escaped += c;
    }
    return "{queued " + std::to_string(sender) + " \"" + escaped + "\n\"}";
}

std::string Crowd(const char* kingdom, int count, const char* x) {
    return Queued(std::string("{action \"SpawnCrowdUserAction\" \"crowd_unit\" \"") + kingdom + "\" " + std::to_string(count) + " " + x + " 30.0}");
}

// The action's written form, as the game writes it when it issues the action.
std::string Written(Game::UserAction& action) { return Game::WriteUserAction(action); }

std::string Repeated(const std::string& item, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += item + "\n";
    return text;
}

class PendingUserActionsTest : public SaveLoadTest::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        Game::RegisterUserAction<Noted>("Noted", "Noted");
        if (RegisterGameAction<xConsole::SpawnCrowdUserAction>(xConsole::SpawnCrowdUserAction::NAME))
            registered.push_back(xConsole::SpawnCrowdUserAction::NAME);
        if (RegisterGameAction<Game::AfterMatchUserAction>(Game::AfterMatchUserAction::NAME))
            registered.push_back(Game::AfterMatchUserAction::NAME);
        Register<Game::Flags::SetExploreFlagAction>();
        Register<Game::Flags::SetOrderFlagAction>();
        Register<Game::Flags::ChangeOrderAction>();
        Register<Game::Ui::BuildingUserAction>();
        Register<Game::Ui::DeleteProductionRequestUserAction>();
        Register<Game::Ui::SpellCastUserAction>();
        Register<Game::ChangeFlagDefCostUserAction>();
        Register<Game::ChangeMinDutyMoneyUserAction>();
        Register<xConsole::SetKingdomTreasureUserAction>();
        Noted::Executed().clear();
        ASSERT_TRUE(PlaySample());
    }
    void TearDown() override {
        Queue::Clear();
        Game::UnregisterUserAction("Noted");
        for (const char* name : registered) Game::UnregisterUserAction(name);
        SaveFixture::TearDown();
    }
    template <class T>
    void Register() {
        if (RegisterGameAction<T>(T::NAME)) registered.push_back(T::NAME);
    }
    std::vector<const char*> registered;
    std::string State(const std::string& folder) const { return Disk("profiles/0/saves/singles/" + folder + "/state.sav"); }
    // The save "caught" (as `saved` holds it) with its action `written` replaced by `block`: the
    // load queues `queued` actions when no message is given; else it is refused with the message,
    // naming the file and the block, and the running game keeps the action that waited in it.
    void ExpectLoad(const std::string& saved, const std::string& written, const std::string& block, const char* message,
                    std::size_t queued) {
        std::string text = saved;
        text.replace(text.find(written), written.size(), block);
        std::ofstream(State("save0"), std::ios::binary | std::ios::trunc) << text;
        Queue::Clear();
        Issue(8);
        xDebug::eCapture reports;
        if (*message == '\0') {
            EXPECT_TRUE(Game::SaveLoad::LoadGameByName("caught"));
            EXPECT_TRUE(reports.Errors().empty()) << reports.Errors()[0].text;
            EXPECT_EQ(Queue::Size(), queued);
            return;
        }
        xConsole::eCapture console;
        EXPECT_FALSE(Game::SaveLoad::LoadGameByName("caught"));
        ExpectRefused(console, message);
        EXPECT_NE(ErrorLines(console)[0].find("user_actions"), std::string::npos);
        EXPECT_EQ(Waiting(), std::vector<int>{8});
    }
    // The load's refusal in one line: the state file as it stands on the disk, and the cause.
    void ExpectRefused(const xConsole::eCapture& console, const std::string& message) const {
        const std::vector<std::string> said = ErrorLines(console);
        ASSERT_EQ(said.size(), 1u) << console.Text();
        EXPECT_TRUE(said[0].starts_with("Cannot load game caught: " + State("save0") + "(")) << said[0];
        EXPECT_NE(said[0].find(message), std::string::npos) << said[0];
    }
    static std::vector<int> Waiting() {
        std::vector<int> values;
        for (const Queue::ePending& pending : Queue::Pending()) {
            auto reader = xIo::xSdl::eReader::FromText(pending.bytes, "<pending>");
            reader.EnterBlock();
            reader.GetString();
            reader.GetInt();
            values.push_back(reader.GetInt());
        }
        return values;
    }
};

}  // namespace

// A command and a save in one frame (the player buys back a hero and saves): the action waits in
// the queue, outside the world. The loaded game executes it at its next update, with its sender,
// as the saved game did; and it is saved again as it was.
TEST_F(PendingUserActionsTest, AnActionIssuedJustBeforeTheSaveIsExecutedByTheLoadedGame) {
    Issue(5);
    Issue(7);
    ASSERT_TRUE(Game::SaveLoad::SaveGame("caught", 2));
    const std::string saved = TestSupport::TempFolder::Read(State("save0"));
    EXPECT_NE(saved.find("{user_actions"), std::string::npos) << saved;
    Queue::Flush();
    const auto straight = Noted::Executed();
    ASSERT_EQ(straight.size(), 2u);
    Issue(9);  // the closed game's: the load leaves it out
    ASSERT_TRUE(Game::SaveLoad::LoadGameByName("caught"));
    EXPECT_EQ(Waiting(), (std::vector<int>{5, 7}));
    ASSERT_TRUE(Game::SaveLoad::SaveGame("again", 2));
    EXPECT_EQ(TestSupport::TempFolder::Read(State("save1")), saved);
    Noted::Executed().clear();
    Queue::Flush();
    EXPECT_EQ(Noted::Executed(), straight);
}

// Most saves catch no action: they hold no block, and their load empties the queue.
TEST_F(PendingUserActionsTest, ASaveWithNothingWaitingHoldsNoBlockAndItsLoadLeavesTheQueueEmpty) {
    ASSERT_TRUE(Game::SaveLoad::SaveGame("quiet", 2));
    EXPECT_EQ(TestSupport::TempFolder::Read(State("save0")).find("user_actions"), std::string::npos);
    Issue(3);
    ASSERT_TRUE(Game::SaveLoad::LoadGameByName("quiet"));
    EXPECT_EQ(Queue::Size(), 0u);
    Queue::Flush();
    EXPECT_TRUE(Noted::Executed().empty());
}

// A block the load could not put back is refused before the running game closes, naming the file
// and the block; the running game goes on with the action that waited in it.
TEST_F(PendingUserActionsTest, ADamagedBlockRefusesTheSaveAndTheRunningGameKeepsItsWaitingAction) {
    Issue(5);
    ASSERT_TRUE(Game::SaveLoad::SaveGame("caught", 2));
    const std::string saved = TestSupport::TempFolder::Read(State("save0"));
    // The action's written form as the transport carries it, its line end too.
    const std::string written = "{queued 0 \"{action \\\"Noted\\\" 0 5}\n\"}";
    ASSERT_NE(saved.find(written), std::string::npos) << saved;
    Queue::Clear();
    Issue(8);
    const struct {
        const char* to;
        const char* message;
    } damages[] = {
        {"{queued 0 \"{action \\\"Unheard\\\" 0 5}\n\"}", "user action \"Unheard\" is not registered"},
        {"{queued 0 \"{action \\\"Noted\\\" 0 5 6}\"}", "left fields unread"},
        {"{queued 0 \"{action \\\"Noted\\\" 0 five}\"}", "a queued user action that cannot be rebuilt"},
        {"{queued -1 \"{action \\\"Noted\\\" 0 5}\n\"}", "-1"},
        {"{queued 0}", "user_actions"},
        {"{queued 0 \"{action \\\"Noted\\\" 0 5}\" 1}", "user_actions"},
        {"{queue 0 \"{action \\\"Noted\\\" 0 5}\n\"}", "unknown key \"queue\""},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.to);
        std::string text = saved;
        text.replace(text.find(written), written.size(), damage.to);
        std::ofstream(State("save0"), std::ios::binary | std::ios::trunc) << text;
        xConsole::eCapture console;
        EXPECT_FALSE(Game::SaveLoad::LoadGameByName("caught"));
        ExpectRefused(console, damage.message);
        EXPECT_TRUE(xScene::state.GameMode());
        EXPECT_EQ(Waiting(), std::vector<int>{8});
    }
}

// A save's queue is read as a single-play game queues it: the sender single play stamps, numbers
// each action's own bounds pass, and the step's bound of the queue. What passes loads (a crowd for
// another kingdom too: the bots and the console queue such actions); what does not is refused,
// naming the file and the block, and the running game keeps what waited in it.
TEST_F(PendingUserActionsTest, ASavesQueueHoldsOnlyWhatASinglePlayGameQueues) {
    Issue(5);
    ASSERT_TRUE(Game::SaveLoad::SaveGame("caught", 2));
    const std::string saved = TestSupport::TempFolder::Read(State("save0"));
    const std::string written = Queued("{action \"Noted\" 0 5}");
    ASSERT_NE(saved.find(written), std::string::npos) << saved;
    const struct {
        const char* name;
        std::string block;
        const char* message;  // empty: the save loads with the block's actions queued
        std::size_t queued;
    } cases[] = {
        {"the single-play sender", Queued("{action \"Noted\" 0 5}", 0), "", 1},
        {"another sender", Queued("{action \"Noted\" 0 5}", 99), "sender 99", 0},
        {"a crowd for another kingdom, a lost match", Crowd("k2", 5, "30.0") + Queued("{action \"AfterMatchUserAction\" 4294967295 1}"), "", 2},
        {"an after-match result of 7", Queued("{action \"AfterMatchUserAction\" 4294967295 7}"), "the result 7 is neither 0 (won) nor 1 (lost)", 0},
        {"a crowd far outside the world", Crowd("k1", 3, "1e30"), "the point is no finite number inside the world", 0},
        {"a crowd whose spread leaves the world", Crowd("k1", 3, "1048570.0"), "the point is no finite number inside the world", 0},
        {"a crowd past its count", Crowd("k1", 1001, "30.0"), "a crowd of 1001 is more than 1000", 0},
        {"crowds up to the step's bound", Crowd("k1", 600, "30.0") + Crowd("k1", 400, "30.0"), "", 2},
        {"three crowds of a thousand", Repeated(Crowd("k1", 1000, "30.0"), 3), "would bring the step's crowds to 2000, more than 1000", 0},
        {"three hundred crowds of a thousand", Repeated(Crowd("k1", 1000, "30.0"), 300), "more than 1000", 0},
        {"actions up to the step's bound", Repeated(written, 1024), "", 1024},
        {"an action past the step's bound", Repeated(written, 1025), "the step holds 1024 actions already", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectLoad(saved, written, c.block, c.message, c.queued);
    }
}

// Every action a save's queue can hold is read within the bounds its execution applies, family
// by family: a point that is no finite point inside the world, a prize, amount or multiplier that
// is no finite number (or below zero where the game pays it), a kind outside the command's own.
// The first block of each family is sound and loads; each other is refused with its reason.
TEST_F(PendingUserActionsTest, EachQueuedActionIsReadWithinTheBoundsItsExecutionApplies) {
    Issue(5);
    ASSERT_TRUE(Game::SaveLoad::SaveGame("caught", 2));
    const std::string saved = TestSupport::TempFolder::Read(State("save0"));
    const std::string written = Queued("{action \"Noted\" 0 5}");
    ASSERT_NE(saved.find(written), std::string::npos) << saved;
    const std::string k1 = " {kingdomdescriptor \"k1\"} {humanplayer true}";
    const auto flag = [&](const std::string& name, const std::string& fields) {
        return Queued("{action \"" + name + "\" " + fields + k1 + "}");
    };
    const auto raise = [&](const char* prize, const char* reserved) {
        return Queued(std::string("{action \"ChangeOrderAction\" ") + prize + "\n0xffff\n" + k1 + "\n" + reserved +
                      " 0 {kingdom" + k1 + "}}");
    };
    const auto building = [](float x, float y, float z) {
        Game::Ui::BuildingUserAction action(eTag("b_tower"), Vec3(x, y, z), nullptr, 0);
        return Queued(Written(action));
    };
    const auto spell = [](float factor, const Vec3& point) {
        Game::Ui::SpellCastUserAction action(eTag("no_spell"), Game::Magic::SpellCastContext(Game::KingdomDescriptor(eTag("k1"), true), 1, point),
                                             factor);
        return Queued(Written(action));
    };
    const auto flagCost = [](int kind, float cost) {
        Game::ChangeFlagDefCostUserAction action;
        action.flagKind = kind;
        action.cost = cost;
        action.kingdom = Game::KingdomDescriptor(eTag("k1"), true);
        return Queued(Written(action));
    };
    const auto duty = [](float value) {
        Game::ChangeMinDutyMoneyUserAction action;
        action.value = value;
        action.kingdom = Game::KingdomDescriptor(eTag("k1"), true);
        return Queued(Written(action));
    };
    const auto treasure = [](float amount) {
        xConsole::SetKingdomTreasureUserAction action("k1", "money", amount);
        return Queued(Written(action));
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Block {
        const char* name;
        std::string block;
        const char* message;  // empty: it loads
    };
    const struct {
        const char* family;
        std::vector<Block> blocks;
    } families[] = {
        {"planted flags", {
             {"sound", flag("SetExploreFlagAction", "20.0 20.0 0.0 5.0"), ""},
             {"a prize below zero", flag("SetExploreFlagAction", "20.0 20.0 0.0 -5.0"), "the prize -5.0 is not a finite number of 0 or more"},
             {"a prize of no number", flag("SetExploreFlagAction", "20.0 20.0 0.0 nan"), "is not a finite number of 0 or more"},
             {"a position outside the world", flag("SetExploreFlagAction", "20.0 1e30 0.0 5.0"), "is no finite point inside the world"},
             {"an infinite height", flag("SetExploreFlagAction", "20.0 20.0 inf 5.0"), "is no finite point inside the world"},
         }},
        {"orders", {
             {"sound", flag("SetOrderFlagAction", "0 5.0 0xffff"), ""},
             {"a planted flag's kind", flag("SetOrderFlagAction", "3 5.0 0xffff"), "the kind 3 is neither an attack (0) nor a protect (1) order"},
             {"a kind past the kinds", flag("SetOrderFlagAction", "7 5.0 0xffff"), "the kind 7"},
             {"a prize below zero", flag("SetOrderFlagAction", "1 -1.0 0xffff"), "the prize -1.0 is not a finite number of 0 or more"},
             {"a prize of no number", flag("SetOrderFlagAction", "1 inf 0xffff"), "is not a finite number of 0 or more"},
         }},
        {"raises", {
             {"sound", raise("50.0", "20.0"), ""},
             {"a prize below zero", raise("-50.0", "0.0"), "the prize -50.0 is not a finite number of 0 or more"},
             {"a prize of no number", raise("nan", "0.0"), "is not a finite number of 0 or more"},
             {"a reservation past its bound", raise("50.0", "2e9"), "a cost record's amount is no bounded number"},
         }},
        {"buildings", {
             {"sound", building(120.0f, 80.0f, 3.0f), ""},
             {"a point outside the world", building(2.0e6f, 80.0f, 3.0f), "is no finite point inside the world"},
             {"a point of no number", building(nan, 80.0f, 3.0f), "is no finite point inside the world"},
             {"an infinite height", building(120.0f, 80.0f, -inf), "is no finite point inside the world"},
         }},
        {"spell casts", {
             {"sound", spell(1.5f, Vec3(10.0f, 20.0f, 0.0f)), ""},
             {"a multiplier of no number", spell(nan, Vec3(10.0f, 20.0f, 0.0f)), "the multiplier is not a finite number"},
             {"an infinite multiplier", spell(inf, Vec3(10.0f, 20.0f, 0.0f)), "the multiplier is not a finite number"},
             {"a point outside the world", spell(1.0f, Vec3(10.0f, 3.0e6f, 0.0f)), "must be from"},
         }},
        {"kingdom settings", {
             {"sound", flagCost(2, 30.0f) + duty(250.0f), ""},
             {"a flag kind past the kinds", flagCost(4, 30.0f), "the flag kind 4 is none of 0 to 3"},
             {"a flag kind below zero", flagCost(-1, 30.0f), "the flag kind -1 is none of 0 to 3"},
             {"a cost of no number", flagCost(1, nan), "is not a number"},
             {"a duty of no number", duty(inf), "is not a number"},
         }},
        {"treasury", {
             {"sound", treasure(0.0f) + treasure(250.0f), ""},
             {"an amount below zero", treasure(-5.0f), "the amount -5.0 is not a finite number of 0 or more"},
             {"an amount of no number", treasure(nan), "is not a finite number of 0 or more"},
         }},
    };
    for (const auto& family : families) {
        for (const Block& b : family.blocks) {
            SCOPED_TRACE(std::string(family.family) + ": " + b.name);
            std::size_t items = 0;
            for (std::size_t at = b.block.find("{queued"); at != std::string::npos; at = b.block.find("{queued", at + 1)) ++items;
            ExpectLoad(saved, written, b.block, b.message, *b.message == '\0' ? items : 0);
        }
    }
}

// A multiplayer game's queue holds its peers' actions from a step's arrival to the next update
// that plays time (a frame of 0 ms plays none): a save made then names the game's clients before
// them. It loads in single play (a multiplayer game loads no save) with each action as its peer
// sent it, and saves again as it was. A block naming no clients holds single play's sender alone;
// one naming them otherwise than the game writes them is refused.
TEST_F(PendingUserActionsTest, AMultiplayerGamesSaveWithItsPeersActionsLoadsInSinglePlay) {
    namespace Loopback = Game::Multiplayer::Loopback;
    Loopback::SetPeers(3);
    Issue(5);
    Noted peer;
    peer.m_value = 6;
    ASSERT_TRUE(Queue::Push(1, Written(peer)));
    peer.m_value = 7;
    ASSERT_TRUE(Queue::Push(2, Written(peer)));
    const bool saved = Game::SaveLoad::SaveGame("caught", 2);
    Loopback::SetPeers(1);
    ASSERT_TRUE(saved);
    const std::string text = TestSupport::TempFolder::Read(State("save0"));
    const std::string clients = "{clients 0 1 2}";
    ASSERT_NE(text.find(clients), std::string::npos) << text;
    Queue::Clear();
    ASSERT_TRUE(Game::SaveLoad::LoadGameByName("caught"));
    EXPECT_EQ(Waiting(), (std::vector<int>{5, 6, 7}));
    std::vector<uint32_t> senders;
    for (const Queue::ePending& pending : Queue::Pending()) senders.push_back(pending.sender);
    EXPECT_EQ(senders, (std::vector<uint32_t>{0, 1, 2}));
    ASSERT_TRUE(Game::SaveLoad::SaveGame("again", 2));
    EXPECT_EQ(TestSupport::TempFolder::Read(State("save1")), text);

    std::string many = "{clients";
    for (int client = 0; client <= 32; ++client) many += " " + std::to_string(client);
    const struct {
        const char* name;
        std::string block;
        const char* message;
    } cases[] = {
        {"the clients named", clients, ""},
        {"more clients than the senders", "{clients 0 1 2 9}", ""},
        {"no clients named", "", "sender 1, which neither single play stamps nor the block names among its clients"},
        {"a sender the clients leave out", "{clients 0 1}", "sender 2"},
        {"clients out of order", "{clients 2 1 0}", "ascending"},
        {"a client named twice", "{clients 0 1 1 2}", "ascending"},
        {"a client below zero", "{clients -1 1 2}", "-1"},
        {"thirty-three clients", many + "}", "more than 32 clients"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectLoad(text, clients, c.block, c.message, 3);
    }
}

// The queueing side takes the same bounds: an action past them is refused with its reason and
// never queued, so the game never writes a queue its reader refuses - a queue filled to the bound
// saves and loads back whole.
TEST_F(PendingUserActionsTest, TheQueueRefusesWhatASaveCouldNotHoldAndSavesWhatItTook) {
    const struct {
        const char* name;
        std::function<void()> issue;
        const char* message;
        std::size_t queued;
    } cases[] = {
        {"an after-match result of 7", [] {
             Game::AfterMatchUserAction result(0, 7);
             Game::ApplyUserAction(result);
         }, "the result 7", 0},
        {"a crowd outside the world", [] { IssueCrowd("k1", 3, 1.0e30f); }, "inside the world", 0},
        {"a crowd past its count", [] { IssueCrowd("k1", 1001, 30.0f); }, "a crowd of 1001 is more than 1000", 0},
        {"crowds past the step's bound", [] { IssueCrowd("k1", 600, 30.0f); IssueCrowd("k2", 600, 30.0f); },
         "its 600 creatures would bring the step's crowds to 1200, more than 1000", 1},
        {"actions past the step's bound", [] { for (int i = 0; i < 1030; ++i) Issue(i); }, "the step holds 1024 actions already", 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Queue::Clear();
        xDebug::eCapture reports;
        c.issue();
        ASSERT_FALSE(reports.Errors().empty());
        EXPECT_NE(reports.Errors()[0].text.find(c.message), std::string::npos) << reports.Errors()[0].text;
        EXPECT_EQ(Queue::Size(), c.queued);
        if (c.queued == 0) continue;
        const std::string name = "full" + std::to_string(c.queued);
        ASSERT_TRUE(Game::SaveLoad::SaveGame(name, 2));
        Queue::Clear();
        ASSERT_TRUE(Game::SaveLoad::LoadGameByName(name));
        EXPECT_EQ(Queue::Size(), c.queued);
    }
    // A flush begins the next step's count (the crowds' kingdom is none: nothing spawns).
    Queue::Clear();
    IssueCrowd("nowhere", 1000, 30.0f);
    Queue::Flush();
    IssueCrowd("nowhere", 1000, 30.0f);
    EXPECT_EQ(Queue::Size(), 1u);
}

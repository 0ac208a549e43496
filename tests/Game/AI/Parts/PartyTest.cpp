// A party: its four slots ordered by rank with the lowest leading, the fifth member refused, a new
// leader when the leader goes, the soldiers' guard orders and their speed boost, and its saved form.
#include "Game/AI/Parts/Party.h"

#include "Game/AI/Parts/PartiesFixture.h"
#include "Game/AI/Parts/PartyTunables.h"
#include "engine/render/DrawLog.h"
#include "engine/scene/Scene.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "support/SdlRoundTrip.h"

namespace AITest {
namespace {

using Game::AI::Party;
using Game::AI::PartyData;

class PartyTest : public PartiesFixture {};

// The ranks go in as 2, 0, 1, so slots that merely kept the order of adding would fail: b with
// rank 0 must move to slot 0, c to slot 1 and a to slot 2. The leader flag belongs to slot 0
// alone.
TEST_F(PartyTest, MembersSortByRankTheLowestLeadsAndVacanciesComeLast) {
    xEntity::eEntity* a = Knight();
    xEntity::eEntity* b = Knight();
    xEntity::eEntity* c = Knight();
    PartyData data;
    ASSERT_TRUE(data.AddMember(a, 2));
    ASSERT_TRUE(data.AddMember(b, 0));
    ASSERT_TRUE(data.AddMember(c, 1));
    // The entity is the reason for the refusal: rank 3 is unused and one slot is still vacant.
    EXPECT_FALSE(data.AddMember(c, 3)) << "already a member";
    const std::vector<std::pair<xEntity::eEntity*, int>> expected{{b, 0}, {c, 1}, {a, 2}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(data.Slot(i).Owner(), expected[static_cast<std::size_t>(i)].first) << i;
        EXPECT_EQ(data.Slot(i).rank, expected[static_cast<std::size_t>(i)].second) << i;
        EXPECT_EQ(data.Slot(i).isLeader, i == 0) << i;
    }
    EXPECT_FALSE(data.Slot(3).IsOccupied());
    EXPECT_EQ(data.GetLeader()->Owner(), b);

    // With both ranks at 1 the order of adding decides, so the sort must not swap equal ranks.
    // Otherwise the choice of leader would change.
    PartyData equal;
    equal.AddMember(a, 1);
    equal.AddMember(b, 1);
    EXPECT_EQ(equal.GetLeader()->Owner(), a) << "equal ranks: the first placed leads";
}

TEST_F(PartyTest, AFifthMemberIsRefusedWithoutAnEvent) {
    const int id = PartyOf({Knight(), Knight(), Knight(), Knight()});
    Party* party = Parts().FindParty(id, Red());
    ASSERT_NE(party, nullptr);
    // Created only after the party is full, so the joins of its four members do not count. A
    // refused member must announce neither a join nor a departure.
    TestSupport::EventRecorder events{Party::EV_MEMBER_JOINED, Party::EV_MEMBER_LEFT};
    EXPECT_FALSE(party->AddMember(Knight(), 5));
    EXPECT_TRUE(events.received.empty());
    EXPECT_EQ(party->Data().CountOccupied(), 4);
}

TEST_F(PartyTest, TheMembersAreBoundAndTheNextRankTakesOverFromALeaderWhoLeaves) {
    xEntity::eEntity* leader = Knight();
    xEntity::eEntity* second = Knight();
    xEntity::eEntity* third = Knight();
    const int id = PartyOf({leader, second, third});
    // PartyOf gives ranks in list order from 0. Joining writes the party's id and rank into each
    // knight's mind and turns its lock safety mode on.
    for (auto [knight, rank] : {std::pair{leader, 0}, std::pair{second, 1}, std::pair{third, 2}}) {
        EXPECT_EQ(Mind(knight).partyId, id);
        EXPECT_EQ(Mind(knight).partyRank, rank);
        EXPECT_TRUE(Mind(knight).IsLockSafetyMode());
    }
    EXPECT_EQ(Heard(leader), (std::vector<unsigned>{Game::AI::PartsBuilder::NC_CASTING_ENDED})) << "the leader ends its gathering";
    // The protect task's target belongs to the type, not to one soldier. It names the leader here
    // and must have changed to the second knight once the leader has left.
    EXPECT_EQ(ProtectTask::target, leader) << "the soldiers guard the leader: " << ProtectTask::given;
    EXPECT_EQ(Mind(third).CurrentStrategy(), Game::AI::Behaviour::GOLEM);

    TestSupport::EventRecorder events{Party::EV_MEMBER_LEFT};
    // After this the third knight is the only soldier left, so the guard order checked below
    // concerns that knight.
    Parts().LeaveParty(id, Red(), leader);
    // The party is looked up again by its id: losing its leader must neither end it nor change its
    // id.
    Party* party = Parts().FindParty(id, Red());
    ASSERT_NE(party, nullptr);
    ASSERT_NE(party->GetLeader(), nullptr);
    EXPECT_EQ(party->GetLeader()->Owner(), second);
    EXPECT_EQ(Mind(second).CurrentStrategy(), Game::AI::Behaviour::EVERYDAY) << "the new leader chooses for itself";
    EXPECT_EQ(ProtectTask::target, second) << "the soldier left guards the new leader";
    // Only the first 13 characters are compared, which is exactly the length of "protect 10 12";
    // whatever follows in the order is left open.
    EXPECT_EQ(ProtectTask::given.substr(0, 13), "protect 10 12");
    EXPECT_EQ(events.received, (std::vector<int>{Party::EV_MEMBER_LEFT}));
}

// The boost starts and ends at different distances, so a soldier near one limit does not switch at
// every step. Between 10 and 15 the present state stays: 12 keeps the boost when reached from 15,
// but does not bring it back when reached from 10. Only 16 starts it again.
TEST_F(PartyTest, ASoldierIsBoostedAtFifteenKeepsItAtTwelveAndLosesItAtTen) {
    xEntity::eEntity* leader = Knight();
    xEntity::eEntity* soldier = Knight("red", Vec3(15.0f, 0.0f, 0.0f));
    const int id = PartyOf({leader, soldier});
    // The boost shows in the lock of the speed factor: unlocked while boosted, locked otherwise.
    // Slot 1 is the soldier, since the leader with rank 0 holds slot 0.
    const auto boosted = [&] { return !Parts().FindParty(id, Red())->Data().Slot(1).speedFactor.IsLocked(); };
    Parts().Quant(1);
    EXPECT_TRUE(boosted());
    for (const auto& [x, expected] : {std::pair{12.0f, true}, std::pair{10.0f, false}, std::pair{12.0f, false}, std::pair{16.0f, true}}) {
        const Vec3 at(x, 0.0f, 0.0f);
        soldier->SetPlacement(&at, nullptr);
        Later(0.8f);
        Parts().Quant(1);
        EXPECT_EQ(boosted(), expected) << x;
    }
    // Ending the party must undo what joining set in the minds. A soldier that kept the id would
    // point at a party that can no longer be found.
    Parts().DestroyParty(id, Red());
    EXPECT_EQ(Parts().FindParty(id, Red()), nullptr);
    EXPECT_EQ(Mind(soldier).partyId, -1) << "disbanded";
    EXPECT_FALSE(Mind(soldier).IsLockSafetyMode());
}

TEST_F(PartyTest, APartyStoresAndLoadsItsMembersFlagsAndBuilding) {
    xEntity::eEntity* tavern = Tavern();
    const int id = PartyOf({Knight(), Knight(), Knight()});
    Party& party = *Parts().FindParty(id, Red());
    // Entered before storing, so that the saved form has a building to carry and not just the
    // state of a new party.
    party.EnterBuilding(tavern);
    Party fresh;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(party, fresh));
    // The loaded party is also asked directly: a field that was never written would be absent from
    // both stored texts and so could not show up as a difference between them.
    EXPECT_TRUE(fresh.InBuilding());
    EXPECT_EQ(fresh.Building(), tavern);
    EXPECT_EQ(fresh.Data().CountOccupied(), 3);
}

// The game writes each of the four slots once, with its index: any other index, or one given again
// (a second member put over the first), is damage.
TEST_F(PartyTest, ASlotIndexOutsideZeroToThreeOrGivenTwiceIsRefusedWithItsPlace) {
    struct Case {
        const char* members;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"\n {4 {rank 0}}", 2, "a member slot index must lie in 0 to 3 in block \"members\""},
        {"\n {-1 {rank 0}}", 2, "a member slot index must lie in 0 to 3 in block \"members\""},
        {"\n {0 {rank 0}}\n {1}\n {0 {rank 1}}", 4, "member slot 0 given twice in block \"members\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        PartyData data;
        auto reader = xIo::xSdl::eReader::FromText(std::string("{members") + c.members + "}", "party.sav");
        try {
            data.Load(reader);
            ADD_FAILURE() << "accepted";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), "party.sav");
            EXPECT_EQ(error.Line(), c.line);
            // The place is that of the index itself: a space in column 1, the brace in column 2,
            // the index in column 3.
            EXPECT_EQ(error.Column(), 3);
            EXPECT_EQ(error.Message(), c.says);
        }
    }
}

TEST_F(PartyTest, ASavedCounterBelowAPartysIdOrAnIdOrKingdomSavedTwiceIsRefused) {
    // Any of these would let the counter hand out an id a loaded party already has.
    const int first = PartyOf({Knight()});
    const int second = PartyOf({Knight()});
    ASSERT_EQ(second, first + 1);
    auto store = [](Game::AI::PartsObserver& p, xIo::xSdl::eWriter& w) { p.Store(w, nullptr); };
    const std::string text = TestSupport::SdlStoreText(Parts(), store);
    const std::string counter = "{party_id " + std::to_string(second) + "}";
    // The opening brace is part of the search text, which keeps "{id 1}" from matching inside
    // "{party_id 1}".
    const std::string secondId = "{id " + std::to_string(second) + "}";
    // From here to the end of the text run the kingdom records. Appending this tail once more
    // gives the kingdom "red" a second record.
    const std::size_t records = text.find("{kingdom_parts");
    ASSERT_NE(text.find(counter), std::string::npos) << text;
    ASSERT_NE(text.find(secondId), std::string::npos) << text;
    ASSERT_NE(records, std::string::npos) << text;
    // Changes the first match in a copy, leaving the stored text whole for the other cases. The
    // assertions above make sure the match exists; without one, replace would throw.
    auto replaced = [&](const std::string& what, const std::string& with) {
        std::string changed = text;
        changed.replace(changed.find(what), what.size(), with);
        return changed;
    };
    struct Case {
        const char* what;
        std::string text;
        std::string says;  // "" when sound
    };
    // The saved counter equals the last id given, so equal or higher is sound. With ids 0 and 1, a
    // counter lowered to 0 is below 1 and is refused, as the next party would get 1 again.
    const Case cases[] = {
        {"as stored", text, ""},
        {"a counter above the ids", replaced(counter, "{party_id 40}"), ""},
        {"a counter below the last id", replaced(counter, "{party_id " + std::to_string(first) + "}"),
         "\"party_id\" " + std::to_string(first) + " is below the id " + std::to_string(second) + " of a saved party"},
        {"an id twice", replaced(secondId, "{id " + std::to_string(first) + "}"), "two parties have the id " + std::to_string(first)},
        {"a kingdom twice", text + text.substr(records), "the parts of kingdom \"red\" are saved twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game::AI::PartsObserver fresh;
        auto reader = xIo::xSdl::eReader::FromText(c.text, "@/saves/s/state.sav");
        try {
            reader.Walk([&](xIo::xSdl::eReaderIterator& it) { fresh.LoadIt(it); });
            // Reached only when loading did not throw, which is right just for the cases with an
            // empty message.
            EXPECT_EQ(c.says, "") << "not refused";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), "@/saves/s/state.sav");
            EXPECT_EQ(error.Message(), c.says + " in block \"(top level)\"");
        }
    }
}

TEST_F(PartyTest, TheDebugViewDrawsTheRadiiAndMembersAroundTheLeaderOnlyWhileSwitchedOn) {
    xEntity::eEntity* leader = Knight("red", Vec3(4.0f, 6.0f, 0.0f));
    PartyOf({leader, Knight()});
    xRender::eDrawLog& log = xRender::eDrawLog::Get();
    // Clears the log before painting, so each call sees one frame. Circles come first in the
    // result and texts after them, whatever order they were drawn in.
    const auto paintedLines = [&] {
        log.Clear();
        xScene::eScene::the->Paint();
        std::vector<std::string> lines = log.LinesStartingWith("circle ");
        for (std::string& text : log.LinesStartingWith("text ")) lines.push_back(text);
        return lines;
    };
    EXPECT_TRUE(paintedLines().empty()) << "off by default";

    Game::AI::ShowPartiesInfo().Set(true);
    const std::vector<std::string> lines = paintedLines();
    // Drawn directly while the switch is still on, so the empty result comes from the missing
    // leader and not from the switch.
    Party leaderless;
    log.Clear();
    leaderless.DrawDebug();
    const std::vector<std::string> leaderlessLines = log.Lines();
    // Switched off before the assertions, because a failing ASSERT leaves the test at once and
    // would keep the view on for later tests.
    Game::AI::ShowPartiesInfo().Set(false);

    ASSERT_EQ(lines.size(), 4u);
    // All three circles are centred on the leader at (4, 6, 0). The radii 15 and 10 are the
    // distances at which a soldier's boost starts and ends.
    EXPECT_EQ(lines[0], "circle debug 4.0 6.0 0.0 1.0 ffffff00");
    EXPECT_EQ(lines[1], "circle debug 4.0 6.0 0.0 15.0 ffff0000");
    EXPECT_EQ(lines[2], "circle debug 4.0 6.0 0.0 10.0 ff00ff00");
    // A search from position 0 backwards can match only at the very start, so this checks the
    // beginning of the text. The text stands 2 above the leader.
    EXPECT_EQ(lines[3].rfind("text 0 dialog 4.0 6.0 2.0 <e(shadow)>my party:\n===", 0), 0u) << lines[3];
    EXPECT_NE(lines[3].find("{1} -> leader, rank 0 ["), std::string::npos) << lines[3];
    EXPECT_NE(lines[3].find("{2} -> soldier, rank 1 ["), std::string::npos) << lines[3];
    EXPECT_NE(lines[3].find("{3} -> vacancy;\n{4} -> vacancy;\n====="), std::string::npos) << lines[3];
    EXPECT_TRUE(leaderlessLines.empty()) << "no leader, nothing drawn";
}

}  // namespace
}  // namespace AITest

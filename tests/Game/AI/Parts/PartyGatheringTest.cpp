// A building's call: candidates, picks with ranks, the party made when it closes with success, the
// candidates released; the observer's destruction that waits for the leader to leave a shop, its
// ids across saves, the console commands, and the empty places a save leaves out of a call.
#include "Game/AI/Parts/PartiesFixture.h"

#include <cstdio>
#include <string>

#include "Game/AI/Parts/PartsObserverCommands.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/script/Console.h"
#include "support/SdlRoundTrip.h"
#include "support/TempFolder.h"

namespace AITest {
namespace {

// Follows a party from a tavern's call for heroes to its end, and checks what a save keeps of
// both. A builder opens a call, lists heroes, takes picks with ranks and closes; on success the
// shared observer makes the party and hands out its id. Parties are kept per kingdom, so lookups
// need both an id and a kingdom. Destruction is asked for first and carried out by the observer's
// Quant, which is why some tests call Quant before looking again.
class PartyGatheringTest : public PartiesFixture {};

TEST_F(PartyGatheringTest, ASuccessfulCallMakesAPartyOfThePicksLedByTheLowestRankAndReleasesTheOthers) {
    xEntity::eEntity* tavern = Tavern();
    Game::AI::PartsBuilder& builder = Builder(tavern);
    ASSERT_TRUE(builder.CanActivateCasting());
    builder.ActivateCasting();
    // A second tavern of the same kingdom, which has to wait until the first one's call is closed.
    xEntity::eEntity* other = Tavern();
    EXPECT_FALSE(Builder(other).CanActivateCasting()) << "one open call per kingdom";
    xEntity::eEntity* a = Knight();
    xEntity::eEntity* b = Knight();
    xEntity::eEntity* left = Knight();
    for (xEntity::eEntity* hero : {a, b, left}) EXPECT_TRUE(builder.AddHero(hero));
    EXPECT_FALSE(builder.AddHero(b)) << "listed once";
    // The second number is the rank. The first hero listed gets the higher number, so leadership
    // cannot come from the order of listing.
    ASSERT_TRUE(builder.AddMember(a->ActorId(), 3));
    ASSERT_TRUE(builder.AddMember(b->ActorId(), 1));
    // A candidate that has been picked reads 0 and one that is only listed reads 1; once in a
    // party it reads 2, as checked at the end.
    EXPECT_EQ(Parts().GetCastingState(a), 0);
    EXPECT_EQ(Parts().GetCastingState(left), 1);
    EXPECT_TRUE(builder.CanCreateParty());

    TestSupport::EventRecorder events{Game::AI::PartsObserver::EV_PARTY_CREATED, Game::AI::PartsObserver::EV_CALL_CLOSED};
    builder.DeactivateCasting(true);
    // The party exists before the call is reported closed, so a listener to the second event can
    // already find it.
    EXPECT_EQ(events.received, (std::vector<int>{Game::AI::PartsObserver::EV_PARTY_CREATED, Game::AI::PartsObserver::EV_CALL_CLOSED}));
    // The first party made gets id 0.
    Game::AI::Party* party = Parts().FindParty(0, Red());
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->GetLeader()->Owner(), b) << "rank 1 leads rank 3";
    EXPECT_EQ(Heard(left), (std::vector<unsigned>{Game::AI::PartsBuilder::NC_CASTING_ENDED})) << "not picked: released";
    EXPECT_EQ(Heard(b), (std::vector<unsigned>{Game::AI::PartsBuilder::NC_CASTING_ENDED})) << "the leader, once, by its party";
    // The picked soldier hears nothing, as the end of the call is told to the leader on the
    // party's behalf.
    EXPECT_TRUE(Heard(a).empty());
    EXPECT_TRUE(builder.Heroes().empty());
    EXPECT_EQ(Parts().GetCastingState(a), 2);
    EXPECT_TRUE(Builder(other).CanActivateCasting());
}

TEST_F(PartyGatheringTest, ACallClosedWithoutSuccessReleasesEveryoneAndMakesNoParty) {
    xEntity::eEntity* tavern = Tavern();
    Builder(tavern).ActivateCasting();
    xEntity::eEntity* a = Knight();
    Builder(tavern).AddHero(a);
    Builder(tavern).AddMember(a->ActorId(), 0);
    Builder(tavern).DeactivateCasting(false);
    // -1 means that no party has been made yet; a failed call must not use up an id.
    EXPECT_EQ(Parts().PartyIdCounter(), -1);
    // Without a party the picked hero is released by the call itself, just like an unpicked one.
    EXPECT_EQ(Heard(a), (std::vector<unsigned>{Game::AI::PartsBuilder::NC_CASTING_ENDED}));
}

TEST_F(PartyGatheringTest, ADestructionWaitsForTheLeaderToLeaveTheShop) {
    xEntity::eEntity* shop = Tavern();
    xEntity::eEntity* leader = Knight();
    xEntity::eEntity* soldier = Knight();
    const int id = PartyOf({leader, soldier});
    // A soldier entering alone must not mark the party as inside.
    Parts().LeaderEntersBuilding(soldier, shop);
    EXPECT_FALSE(Parts().FindParty(id, Red())->InBuilding()) << "only the leader leads the party in";
    Parts().LeaderEntersBuilding(leader, shop);
    // The target is static and holds the last order given through the recording task, here the one
    // sent to the soldier.
    EXPECT_EQ(SafetyTask::target, shop) << "the soldier goes in too";
    TestSupport::EventRecorder events{Game::AI::PartsObserver::EV_PARTY_DISSOLVED};
    // With the party inside, this only marks it. Even the Quant that follows must leave it in
    // place and send no event.
    Parts().DestroyParty(id, Red());
    Parts().Quant(1);
    ASSERT_NE(Parts().FindParty(id, Red()), nullptr);
    EXPECT_TRUE(Parts().FindParty(id, Red())->NeedDestroy());
    EXPECT_TRUE(events.received.empty());
    // Leaving the shop lifts the obstacle, and the next Quant carries out the destruction that was
    // put off.
    Parts().LeaderLeavesBuilding(leader, shop);
    Parts().Quant(1);
    EXPECT_EQ(Parts().FindParty(id, Red()), nullptr);
    EXPECT_EQ(events.received, (std::vector<int>{Game::AI::PartsObserver::EV_PARTY_DISSOLVED}));
    // The member's own record of its party is cleared as well; -1 stands for no party.
    EXPECT_EQ(Mind(leader).partyId, -1);
}

TEST_F(PartyGatheringTest, TheLastMemberLeavingDestroysThePartyAtOnceEvenInABuilding) {
    xEntity::eEntity* leader = Knight();
    const int id = PartyOf({leader, Knight()});
    Parts().LeaderEntersBuilding(leader, Tavern());
    // The soldier, second in the member list, goes first, so that the leader is the last one to
    // leave.
    Parts().LeaveParty(id, Red(), Parts().Members(id, Red())[1].first);
    Parts().LeaveParty(id, Red(), leader);
    // No Quant has run and the leader is still in the building: an empty party does not wait for
    // either.
    EXPECT_EQ(Parts().FindParty(id, Red()), nullptr);
}

TEST_F(PartyGatheringTest, PartyIdsContinueFromTheSavedCounter) {
    xEntity::eEntity* tavern = Tavern();
    // An open call gives the kingdom a builder to save, which is checked after loading.
    Builder(tavern).ActivateCasting();
    PartyOf({Knight(), Knight()});
    PartyOf({Knight(), Knight()});
    Game::AI::PartsObserver loaded;
    auto store = [](Game::AI::PartsObserver& o, xIo::xSdl::eWriter& w) { o.Store(w, nullptr); };
    auto load = [](Game::AI::PartsObserver& o, xIo::xSdl::eReader& r) {
        r.Walk([&](xIo::xSdl::eReaderIterator& it) { o.LoadIt(it); });
    };
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(Parts(), loaded, store, load));
    // Two parties took ids 0 and 1, so the counter holds the last id given and not the number of
    // parties.
    EXPECT_EQ(loaded.PartyIdCounter(), 1);
    EXPECT_EQ(loaded.Kingdoms().size(), 1u);
    EXPECT_EQ(loaded.Kingdoms()[0].parties.size(), 2u);
    EXPECT_EQ(loaded.Kingdoms()[0].builder.Get(), tavern);
    // The next id is 2. Had the counter been lost, the new party would get an id already held by a
    // loaded one.
    EXPECT_EQ(loaded.CreateParty(Red(), Game::AI::PartyData()), 2);
}

TEST_F(PartyGatheringTest, ConsoleMakesPartiesOnlyOfExistingUnitsAndKingdoms) {
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqPartsObserver_CreateParty_3>("zqPartsObserver_CreateParty_3");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqPartsObserver_DestroyParties>("zqPartsObserver_DestroyParties");
    xEntity::eEntity* a = Knight();
    xEntity::eEntity* b = Knight();
    xEntity::eEntity* c = Knight();
    const auto run = [](const std::string& line) { xConsole::ExecString(line); };
    // The units are looked up before a party is made, so one bad id in the last place stops the
    // whole command.
    run("zqPartsObserver_CreateParty_3 red " + std::to_string(a->Id()) + " " + std::to_string(b->Id()) + " 4000");
    EXPECT_EQ(Parts().PartyIdCounter(), -1) << "an unknown id: nothing, counter unchanged";
    {
        // The capture covers just this block, so the lines it holds come from the command with the
        // unknown kingdom.
        xConsole::eCapture console;
        run("zqPartsObserver_CreateParty_3 nowhere " + std::to_string(a->Id()) + " " + std::to_string(b->Id()) + " " + std::to_string(c->Id()));
        EXPECT_EQ(Parts().PartyIdCounter(), -1);
        EXPECT_FALSE(console.Lines().empty()) << "an unknown kingdom is reported";
    }
    // The third knight is named first and becomes the leader, which shows that the order of
    // arguments sets the ranks.
    run("zqPartsObserver_CreateParty_3 red " + std::to_string(c->Id()) + " " + std::to_string(a->Id()) + " " + std::to_string(b->Id()));
    ASSERT_NE(Parts().FindParty(0, Red()), nullptr);
    EXPECT_EQ(Parts().FindParty(0, Red())->GetLeader()->Owner(), c);
    // The party is not in a building, so it is gone right after the command, without a Quant.
    run("zqPartsObserver_DestroyParties red");
    EXPECT_EQ(Parts().FindParty(0, Red()), nullptr);
}

// A hero that leaves a call leaves an empty place, which the next hero to answer takes; a save
// keeps only the candidates, so a loaded call puts that hero last. The dump shows such a place
// where the save cannot, for whoever compares a loaded game with the straight one.
TEST_F(PartyGatheringTest, TheCallsDumpShowsTheEmptyPlacesASaveLeavesOut) {
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqDumpPartyCalls>("zqDumpPartyCalls");
    // The dump is written below the profile folder, so a temporary one is put in its place for the
    // length of the test.
    TestSupport::ScopedProfileFolder profile;
    // Builds the id in the form the dump uses, at least four hexadecimal digits after 0x, to
    // compare whole lines.
    const auto id = [](const xEntity::eEntity* entity) {
        char text[8];
        std::snprintf(text, sizeof text, "0x%04x", static_cast<unsigned>(entity->Id().Value()));
        return std::string(text);
    };
    xEntity::eEntity* tavern = Tavern();
    Builder(tavern).ActivateCasting();
    Tavern();
    xEntity::eEntity* left = Knight();
    xEntity::eEntity* stays = Knight();
    for (xEntity::eEntity* hero : {left, stays}) Builder(tavern).AddHero(hero);
    // The first of the two leaves, so the gap lies in front of the one who stays and shows up in
    // the order.
    Builder(tavern).RemoveHero(left);
    const auto dump = [&] {
        EXPECT_TRUE(xConsole::ExecString("zqDumpPartyCalls calls"));
        return TestSupport::TempFolder::Read((profile.Folder().Path() / "dumps" / "calls.txt").string());
    };
    // The dash marks the empty place.
    EXPECT_EQ(dump(), "tavern " + id(tavern) + ": - " + id(stays) + "\n") << "the other tavern lists nobody";

    Game::AI::PartsBuilder loaded;
    auto store = [](Game::AI::PartsBuilder& b, xIo::xSdl::eWriter& w) { b.Store(w, nullptr); };
    auto load = [](Game::AI::PartsBuilder& b, xIo::xSdl::eReader& r) {
        r.Walk([&](xIo::xSdl::eReaderIterator& it) { b.LoadIt(it); });
    };
    // The comparison passes although the loaded call has lost the gap, because neither save writes
    // it.
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(Builder(tavern), loaded, store, load));
    xEntity::eEntity* next = Knight();
    // The same hero answers both calls: the running one has places [empty, stays] and puts it at
    // 0, while the loaded one has [stays] and puts it at 1.
    Builder(tavern).AddHero(next);
    loaded.AddHero(next);
    EXPECT_EQ(Builder(tavern).Heroes()[0], next) << "the straight call: the empty place";
    EXPECT_EQ(loaded.Heroes()[1], next) << "the loaded call: last";
    // The dump reads the running tavern, where the newcomer has replaced the dash.
    EXPECT_EQ(dump(), "tavern " + id(tavern) + ": " + id(next) + " " + id(stays) + "\n");
}

}  // namespace
}  // namespace AITest

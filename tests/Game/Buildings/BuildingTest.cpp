// The building extender: its construction state and events, attackability, state notifications,
// the removal announced once, guild members, attack points, its saved form and its editor
// functions.
#include "Game/Buildings/Building.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "BuildingFixture.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/BuildingState.h"
#include "Game/Buildings/CastleCashMachine.h"
#include "Game/Buildings/DefaultCashMachine.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/CallRequest.h"
#include "engine/entity/Delete.h"
#include "engine/scene/Manager.h"
#include "engine/scene/State.h"
#include "Game/Death/DeathNotifies.h"
#include "engine/entity/World.h"
#include "engine/entity/Placer.h"
#include "engine/entity/Views.h"
#include "Game/Units/FXAttachment.h"

namespace {

using BuildingsTest::EventRecorder;
using Game::Building;
using Game::BuildingState;

class BuildingTest : public BuildingsTest::BuildingFixture {
protected:
    // The building's block as a saved game stores it (a level's store leaves some keys out).
    static std::string GameSaveOf(Building& building, const Building* prototype) {
        // The flag is added to those already set and the flags are reset straight after the store,
        // since they are shared state: left on, a later plain StoreOf would write the saved game's
        // form.
        xScene::state.StoreFlags().bits |= xScene::STORE_GAME_SAVE;
        std::string saved = StoreOf(building, prototype);
        xScene::state.ResetStoreFlags();
        return saved;
    }
};

TEST_F(BuildingTest, SpawnedWholeIsBuiltBeforeItsFirstEvent) {
    // Recording has to start before the placing, because both events are sent while the building
    // spawns and no quant follows.
    EventRecorder events({Building::EV_SPAWN_STARTED, Building::EV_SPAWN_FINISHED});
    xEntity::eEntity* hall = Place("hall");
    ASSERT_EQ(events.records.size(), 2u);
    EXPECT_EQ(events.records[0].id, Building::EV_SPAWN_STARTED);
    // At the first event the building is already out of construction, so a listener never sees a
    // whole building as a site.
    EXPECT_FALSE(events.records[0].inBuild);
    EXPECT_EQ(events.records[1].id, Building::EV_SPAWN_FINISHED);
    EXPECT_TRUE(Game::EntityClasses::IsBuilding(hall));
}

TEST_F(BuildingTest, ConstructionRisesToCompletionOnceAndAttackabilityStays) {
    EventRecorder events({Building::EV_CONSTRUCTION_FINISHED});
    // A site, unlike a building from Place, starts under construction. Its stored state is still
    // None until the first quant works it out.
    xEntity::eEntity* hall = PlaceSite("hall_site");
    std::vector<std::pair<BuildingState, BuildingState>> changes;
    auto* log = Game::FindExtender<WorldModelTest::NotifyLog>(hall);
    (void)log;
    Building& b = Of(hall);
    EXPECT_TRUE(b.InBuild());
    EXPECT_EQ(b.StoredState(), BuildingState::None);
    Quant();
    EXPECT_EQ(b.StoredState(), BuildingState::Building);
    EXPECT_FALSE(b.CanAttack());

    // The tunable is 30: exactly 30 is refused, 31 accepted.
    HealthOf(hall).SetValue(30.0f);
    Quant();
    EXPECT_FALSE(b.CanAttack()) << "only strictly above the tunable";
    HealthOf(hall).SetValue(31.0f);
    Quant();
    EXPECT_TRUE(b.CanAttack());
    // Attackability latches: once given at 31, a fall to 20 doesn't take it away.
    HealthOf(hall).SetValue(20.0f);
    Quant();
    EXPECT_TRUE(b.CanAttack()) << "never attackable no more";

    HealthOf(hall).SetValue(100.0f);
    // Several quants at full health show that completion is announced on the change and not
    // repeated in each quant.
    Quant(3);
    EXPECT_EQ(events.Count(Building::EV_CONSTRUCTION_FINISHED), 1);
    EXPECT_FALSE(b.InBuild());
    EXPECT_EQ(b.StoredState(), BuildingState::Whole);
}

// Each step moves the health and lets a quant derive the state: 10 while building, 100 completes
// it, 50 is broken, 2 very broken. The extra quants at 10 and at 100 must add no entry.
TEST_F(BuildingTest, TheFirstQuantTellsTheStateFromNone) {
    Define("logged_hall", R"({extenders {"building"} {"notify_log"} {"health" {value_new {max 100.0} {current 10.0}}}})");
    // The log passes on only the codes listed here, and the list is shared by its instances, so it
    // is set before the hall is placed.
    WorldModelTest::NotifyLog::Codes() = {Building::NC_STATE_CHANGED};
    xEntity::eEntity* hall = PlaceSite("logged_hall");
    auto* log = Game::FindExtender<WorldModelTest::NotifyLog>(hall);
    std::vector<std::pair<BuildingState, BuildingState>> changes;
    log->onNotify = [&](xEntity::eNotify& n) {
        // A cast to a reference throws when the notify is of another type, so a wrong type under
        // this code fails the test.
        const auto& state = dynamic_cast<const Game::BuildingStateNotify&>(n);
        changes.emplace_back(state.oldState, state.newState);
    };
    Quant(2);
    HealthOf(hall).SetValue(100.0f);
    Quant(2);
    HealthOf(hall).SetValue(50.0f);
    Quant();
    HealthOf(hall).SetValue(2.0f);
    Quant();
    using S = BuildingState;
    EXPECT_EQ(changes, (std::vector<std::pair<S, S>>{
                           {S::None, S::Building}, {S::Building, S::Whole}, {S::Whole, S::Broken}, {S::Broken, S::VeryBroken}}));
}

// A building can go by losing its health or by being deleted, and both ways lead to the same
// event. Going the first way and then the second must still send it once.
TEST_F(BuildingTest, DestroyedThenDeletedIsAnnouncedOnce) {
    EventRecorder events({Building::EV_REMOVED});
    xEntity::eEntity* hall = Place("hall");
    HealthOf(hall).SetValue(0.0f);
    Quant();
    EXPECT_TRUE(Of(hall).IsDestroyed());
    EXPECT_EQ(events.Count(Building::EV_REMOVED), 1);
    // The removal was announced in the quant above, so the deletion adds nothing to the count.
    xEntity::Delete(hall, 0);
    EXPECT_EQ(events.Count(Building::EV_REMOVED), 1);

    xEntity::eEntity* other = Place("hall");
    xEntity::Delete(other, 0);
    EXPECT_EQ(events.Count(Building::EV_REMOVED), 2) << "a deletion alone announces it too";
}

// The living entities of a definition.
std::vector<xEntity::eEntity*> EntitiesOf(const char* definition) {
    std::vector<xEntity::eEntity*> found;
    for (xEntity::eEntity* e : xScene::eScene::the->World().Entities())
        if (e && !e->Deleted() && e->RawId() == xEntity::xRaw::eId(definition)) found.push_back(e);
    return found;
}

TEST_F(BuildingTest, ABlowWithAnAttackerThrowsDebrisAtTheBuilding) {
    // The debris needs a definition of its own before it can be spawned.
    Define(Building::DEBRIS, R"({skeleton {bone "root"}})");
    // Placed away from the origin, so debris left at a default position would not match the
    // hall's.
    xEntity::eEntity* hall = Place("hall", nullptr, Vec3(5.0f, 6.0f, 0.0f));
    xEntity::eEntity* attacker = Spawn("walker");
    HealthOf(hall).SetValue(60.0f);
    // No attacker is given, so there is no side to throw from and no debris appears.
    Game::HurtNotify(Building::NC_DAMAGED, nullptr, 40.0f).Send(hall);
    EXPECT_TRUE(EntitiesOf(Building::DEBRIS).empty()) << "a blow from nowhere throws nothing";
    Game::HurtNotify(Building::NC_DAMAGED, attacker, 10.0f).Send(hall);
    // Health is brought to zero before the killing notify is sent, and no quant follows.
    // IsDestroyed below can therefore only come from handling the notify itself.
    HealthOf(hall).SetValue(0.0f);
    Game::HurtNotify(Building::NC_KILLED, attacker, 50.0f).Send(hall);
    const std::vector<xEntity::eEntity*> debris = EntitiesOf(Building::DEBRIS);
    // One for the damaging blow and one for the killing one.
    ASSERT_EQ(debris.size(), 2u);
    EXPECT_EQ(debris[0]->Position(), hall->Position());
    EXPECT_EQ(debris[0]->Manager(), 0);
    EXPECT_TRUE(Of(hall).IsDestroyed()) << "the killing blow is processed at once";
}

// Adding a unit twice keeps one entry. When a member is deleted the event comes at once, but the
// list is read after a quant.
TEST_F(BuildingTest, GuildMembersAreKeptOnceAndDeletedOnesLeave) {
    xEntity::eEntity* hall = Place("hall");
    xEntity::eEntity* a = Spawn("walker");
    xEntity::eEntity* b = Spawn("walker");
    EventRecorder events({Building::EV_MEMBER_DELETED});
    Building& building = Of(hall);
    building.AddUnit(a);
    building.AddUnit(a);
    building.AddUnit(b);
    EXPECT_EQ(building.GuildMembers().size(), 2u);
    xEntity::Delete(a, 0);
    EXPECT_EQ(events.Count(Building::EV_MEMBER_DELETED), 1);
    Quant();
    EXPECT_EQ(std::vector<xEntity::eEntity*>(building.GuildMembers().begin(), building.GuildMembers().end()),
              std::vector<xEntity::eEntity*>{b});

    // A building can itself be a member: setting the owner guild also enters the hall in the
    // guild's own list.
    xEntity::eEntity* guild = Place("castle");
    Building::SetOwnerGuild(hall, guild);
    EXPECT_EQ(Building::GetOwnerGuild(hall), guild);
    EXPECT_EQ(Of(guild).GuildMembers().size(), 1u);
    xConsole::eCapture console;
    // "b" is a walker without a building extender, so it can't be a guild and the call ends in a
    // console line.
    Building::SetOwnerGuild(hall, b);
    EXPECT_EQ(console.Lines(), std::vector<string>{"Can't add building in guild. Building extender not found "});
}

// The functions are looked up by their text, so renaming one, or changing a printed line, breaks
// this test. Members are listed by definition name, which is why the two walkers give equal lines.
TEST_F(BuildingTest, TheEditorFunctionsListTheGuildAndDumpTheState) {
    xEntity::eEntity* site = PlaceSite("hall_site");
    Of(site).AddUnit(Spawn("walker"));
    Of(site).AddUnit(Spawn("walker"));
    xConsole::eCapture console;
    ASSERT_TRUE(xDda::CallFunction(Of(site), "Enum guild entities", {}));
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Entity : walker", "Entity : walker"}));
    console.Clear();
    ASSERT_TRUE(xDda::CallFunction(Of(site), "Dump state", {}));
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Is building : 1", "Is built : 0", "Is upgrading: 0",
                                                    "Current upgrade0"}));
}

// The effects the entity shows, by bone.
std::vector<string> ShownEffects(const xEntity::eEntity* entity) {
    std::vector<string> shown;
    for (const xEntity::eView& view : xEntity::Views(entity))
        if (view.visible && view.state == xEntity::eView::STATE_RUNNING) shown.push_back(view.bone.str());
    return shown;
}

// The state changes are sent as notifies, without changing the forge's health, so the test checks
// just how the effects answer to them.
TEST_F(BuildingTest, EffectsGoWhileUnderConstructionAndComeBackWhenWhole) {
    Define("smoke", R"({skeleton {bone "root"}})");
    Define("forge", R"({extenders {"building"} {"health" {value_new {max 100.0}}} {"fxattachment" {attachment "chimney" "smoke"}}}
                       {skeleton {bone "root" {bone "chimney"}}})");
    xEntity::eEntity* forge = Place("forge");
    ASSERT_EQ(ShownEffects(forge), std::vector<string>{"chimney"});
    // The rows share one forge and depend on their order: each starts from what the row before
    // left. Row two stays hidden because row one hid the effect, and the last row stays shown
    // because the fifth brought it back.
    struct Case {
        BuildingState was, now;
        bool shown;
    } cases[] = {
        {BuildingState::Whole, BuildingState::Upgrading, false},
        {BuildingState::Upgrading, BuildingState::Broken, false},  // only whole brings them back
        {BuildingState::Upgrading, BuildingState::Whole, true},
        {BuildingState::Broken, BuildingState::Building, false},
        {BuildingState::Building, BuildingState::Whole, true},
        {BuildingState::VeryBroken, BuildingState::Broken, true},  // other changes leave them
    };
    for (const Case& c : cases) {
        // Only the pair of states in the notify matters here, so any change can be tried without
        // bringing the building into it.
        Game::BuildingStateNotify(c.was, c.now).Send(forge);
        EXPECT_EQ(ShownEffects(forge).size(), c.shown ? 1u : 0u)
            << static_cast<int>(c.was) << " -> " << static_cast<int>(c.now);
    }
}

// Placed pieces are entities of their own, so hiding the building alone would leave them standing
// in view.
TEST_F(BuildingTest, VisibilityGoesToThePlacedPiecesAndTheBuilding) {
    Define("sign", "{}");
    Define("inn", R"({extenders {"building"} {"health" {value_new {max 100.0}}}}
                     {skeleton {bone "root" {bone "sign_p"}}} {placer {structure} {place "sign_p" "sign"}})");
    xEntity::eEntity* inn = Place("inn");
    const auto pieces = xEntity::Placer(inn)->PlacedEntities();
    ASSERT_EQ(pieces.size(), 1u);
    // Hidden first and then shown, so the second pass has to undo the first and can't pass by
    // leaving things alone.
    for (bool visible : {false, true}) {
        Building::SetVisibleWithPlaced(inn, visible);
        EXPECT_EQ(inn->Visible(), visible);
        EXPECT_EQ(pieces[0]->Visible(), visible);
    }
    xEntity::eEntity* plain = Place("hall");
    Building::SetVisibleWithPlaced(plain, false);
    EXPECT_FALSE(plain->Visible()) << "without a placer only the building";
}

// A result is a pair of upgrade level and point index. Each call also locks the point it returns,
// so asking again gives a different answer.
TEST_F(BuildingTest, TheLeastLockedThenNearestPointIsLocked) {
    xEntity::eEntity* hall = Place("hall");
    // Standing at x = 20 makes one point clearly the nearer, which settles the choice when the
    // lock counts are equal.
    xEntity::eEntity* east = xEntity::eSpawn(xEntity::xRaw::eId("walker"))
                                 .World(&xScene::eScene::the->World())
                                 .Position(Vec3(20.0f, 0.0f, 0.0f))
                                 .Entity();
    Building& b = Of(hall);
    ASSERT_EQ(b.GetForcePoints().Count(), 2) << "attack_p_l1 is of level 1 only";
    // The counters go from 0, 0 to 1, 0, then 1, 1, then 2, 1: the nearer point wins the first and
    // third calls, where the counts are equal, and the free one wins the second.
    EXPECT_EQ(b.FindAttackPoint(east), std::make_pair(0, 0)) << "the nearer of two free points";
    EXPECT_EQ(b.FindAttackPoint(east), std::make_pair(0, 1)) << "the free one before the nearer";
    EXPECT_EQ(b.FindAttackPoint(east), std::make_pair(0, 0));
    EXPECT_EQ(b.GetForcePoints().Counter(0), 2);

    EXPECT_TRUE(b.IsCurrentUpgrade(0)) << "a hall without upgrades is at 0";
    EXPECT_FALSE(b.IsCurrentUpgrade(1));
    // A lock taken at one level must not be released at another, where the same index means a
    // different point. The call is ignored and the counter stays at 2.
    b.ReleaseAttackPoint(1, 0);
    EXPECT_EQ(b.GetForcePoints().Counter(0), 2) << "a lock from another level is dropped";
    b.ReleaseAttackPoint(0, 0);
    EXPECT_EQ(b.GetForcePoints().Counter(0), 1);

    xConsole::eCapture console;
    // The first release takes point 1 back to zero. The second finds nothing to release, so it is
    // reported and the counter is not driven below zero.
    b.ReleaseAttackPoint(0, 1);
    b.ReleaseAttackPoint(0, 1);
    EXPECT_EQ(b.GetForcePoints().Counter(1), 0);
    EXPECT_EQ(console.Lines(), std::vector<string>{"ForcePoints: incorrect remove candidate!"});
}

// Without points the search answers with index -1, which a caller must check before using it as a
// point.
TEST_F(BuildingTest, WithoutAttackBonesThereIsNoPoint) {
    xEntity::eEntity* castle = Place("castle");
    xConsole::eCapture console;
    xDebug::eCapture reports;
    EXPECT_EQ(Of(castle).FindAttackPoint(nullptr).second, -1);
    EXPECT_EQ(console.Lines().size(), 1u);
    EXPECT_NE(console.Lines()[0].find("Incorrect sorting data \"attack points\" for building"), string::npos);
    // Reading a position from an empty set is a failed expression, so it goes to the debug reports
    // and not to the console.
    Of(castle).GetForcePoints().GetLogicPointPosition(0);
    ASSERT_EQ(reports.Reports().size(), 1u);
    EXPECT_EQ(reports.Reports()[0].text, "Logic points empty. Expression failed: !mLogicPoints.empty()");
}

// The bone may be missing, as with the castle, and then the answer is null.
TEST_F(BuildingTest, TheDoorIsTheStructureBoneOfTheLevel) {
    const xBone::eBone* door = Of(Place("hall")).GetCurrentStructureBone();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->Name().str(), "door_p");
    EXPECT_EQ(Of(Place("castle")).GetCurrentStructureBone(), nullptr);
}

TEST_F(BuildingTest, SavedBuildingsWithMachinesMembersAndPointsRoundTrip) {
    xEntity::eEntity* hall = PlaceSite("hall_site", "red");
    xEntity::eEntity* castle = Place("castle", "red");
    Of(hall).AddUnit(Spawn("walker"));
    // Locks a point even without a unit to measure from. This lock is the counter of 1 looked for
    // in the stored text below.
    Of(hall).FindAttackPoint(nullptr);
    Of(hall).CashMachine()->GetAccount(0)->SetAmount(Game::TreasureKeeper::MONEY, 25.0f);
    Quant();
    // Covers both kinds of cash machine: the castle's writes its own name into the block, which
    // the last expectation checks.
    for (xEntity::eEntity* e : {hall, castle}) {
        std::string text;
        EXPECT_TRUE(RoundTrip(Of(e), PrototypeOf<Building>(xEntity::Name(e)), &text)) << text;
    }
    const std::string text = StoreOf(Of(hall), PrototypeOf<Building>("hall_site"));
    EXPECT_NE(text.find("{in_build true}"), std::string::npos) << text;
    EXPECT_NE(text.find("{counter 1}"), std::string::npos) << text;
    EXPECT_NE(StoreOf(Of(castle), PrototypeOf<Building>("castle")).find("castlecashmachine"), std::string::npos);
}

// A saved game keeps the state its buildings' last quant worked out: the loaded building goes on
// as the saved one does (its brownie falls in the first quant, and no change of state is told
// that did not happen). A level's buildings start without one.
TEST_F(BuildingTest, ASavedGameGoesOnFromTheStateItsBuildingsWereSavedIn) {
    Define("logged_site", R"({extenders {"building"} {"notify_log"} {"health" {value_new {max 100.0} {current 10.0}}}})");
    WorldModelTest::NotifyLog::Codes() = {Building::NC_STATE_CHANGED};
    GameMode(true);
    xEntity::eEntity* site = PlaceSite("logged_site");
    Quant(2);
    ASSERT_EQ(Of(site).StoredState(), BuildingState::Building);
    const Building* prototype = PrototypeOf<Building>("logged_site");
    // The same building stored without the game save flag leaves the state out, so a level's
    // building works its state out anew.
    EXPECT_EQ(StoreOf(Of(site), prototype).find("{state"), std::string::npos) << "a level's store";
    const std::string saved = GameSaveOf(Of(site), prototype);
    EXPECT_NE(saved.find("{state 1}"), std::string::npos) << saved;

    xEntity::eEntity* loaded = PlaceSite("logged_site");
    LoadInto(Of(loaded), saved);
    std::vector<std::pair<BuildingState, BuildingState>> changes;
    // Attached after the load and before the quant, so it hears only what the resumed building
    // itself tells.
    Game::FindExtender<WorldModelTest::NotifyLog>(loaded)->onNotify = [&](xEntity::eNotify& n) {
        const auto& state = dynamic_cast<const Game::BuildingStateNotify&>(n);
        changes.emplace_back(state.oldState, state.newState);
    };
    Quant();
    EXPECT_TRUE(changes.empty());
    // Both buildings take part in this quant and must end with the same mood. The comparison with
    // the initial value below rules out that neither mood moved at all.
    EXPECT_EQ(Of(loaded).GetBrownie().Mood().Value(), Of(site).GetBrownie().Mood().Value());
    EXPECT_LT(Of(loaded).GetBrownie().Mood().Value(), Game::Utils::Brownie::INITIAL_MOOD);

    Building refused;
    // A number that stands for no state is refused with an exception and not taken over as it is.
    EXPECT_THROW(LoadInto(refused, "{state 6}"), std::exception);
}

// A destroyed building saved while it waits out its deletion comes back as it was: not listed by
// the observer, its removal neither announced nor counted again, nothing of its destruction done
// again; one whose removal was announced otherwise (its castle fell) comes back announced too.
TEST_F(BuildingTest, ADestroyedBuildingLoadedWhileItWaitsForItsDeletionStaysGone) {
    EventRecorder events({Building::EV_REMOVED});
    GameMode(true);
    xEntity::eEntity* hall = Place("hall", "blue");
    HealthOf(hall).SetValue(0.0f);
    Quant();
    // Destroyed but not yet deleted: the hall still exists and can be stored, which is the moment
    // this test is about.
    ASSERT_TRUE(Of(hall).IsDestroyed());
    ASSERT_EQ(events.Count(Building::EV_REMOVED), 1);
    const Building* prototype = PrototypeOf<Building>("hall");
    EXPECT_EQ(StoreOf(Of(hall), prototype).find("{removal"), std::string::npos) << "a level's store";
    const std::string saved = GameSaveOf(Of(hall), prototype);
    EXPECT_NE(saved.find("{removal \"destroyed\"}"), std::string::npos) << saved;

    // Restored as a load restores it: read, then spawned.
    xEntity::eEntity* loaded = xEntity::eSpawn(xEntity::xRaw::eId("hall")).World(&xScene::eScene::the->World()).DisableSpawn();
    ASSERT_NE(loaded, nullptr);
    // Building and health are separate extenders with separate blocks. Health has to be zero as
    // well, as it was when the building was saved, or the quants below would not try a second
    // destruction.
    LoadInto(Of(loaded), saved);
    LoadInto(HealthOf(loaded), "{value_new {max 100.0} {current 0.0}}");
    {
        xScene::eManager restoring(xScene::eManager::MODE_RESTORE);
        // The global points at a local manager, so it is cleared before the block ends; otherwise
        // it would dangle.
        xScene::WorkingManager = &restoring;
        loaded->Spawn();
        xScene::WorkingManager = nullptr;
    }
    // Storing right after the spawn must give the same text, so spawning in restore mode has
    // changed nothing that is saved.
    EXPECT_EQ(GameSaveOf(Of(loaded), prototype), saved) << "store -> load -> store";
    // Gives a building with zero health two chances to be destroyed again.
    Quant(2);
    EXPECT_TRUE(Of(loaded).IsDestroyed());
    EXPECT_TRUE(Of(loaded).RemovalAnnounced());
    // The recorder has listened since before the first hall was placed, so the 1 is that hall's
    // own removal.
    EXPECT_EQ(events.Count(Building::EV_REMOVED), 1) << "not announced (nor counted) again";
    const Utility::EntitySmartVector& listed = Game::BuildingObserver::Get()->GetBuildings();
    EXPECT_EQ(std::find(listed.begin(), listed.end(), loaded), listed.end()) << "not listed again";

    Building announced;
    // Announced and destroyed are separate: "destroyed" implies both, "announced" only the first.
    LoadInto(announced, R"({removal "announced"})");
    EXPECT_TRUE(announced.RemovalAnnounced());
    EXPECT_FALSE(announced.IsDestroyed());
    // The key takes only its known words, so other text or a bare number makes the load fail. Each
    // try gets a new building, so nothing from an earlier failed load carries over.
    for (const char* refused : {R"({removal "gone"})", R"({removal ""})", "{removal 1}"}) {
        Building building;
        EXPECT_THROW(LoadInto(building, refused), std::exception) << refused;
    }
}

// The saved accounts hold amounts but no accepted classes. Those come from the prototype the
// instance is made from, and the load must fill in the money without replacing them.
TEST_F(BuildingTest, ALoadedBuildingKeepsTheAcceptedClassesOfItsDefinition) {
    Building loaded;
    loaded.MakeInstance(PrototypeOf<Building>("hall"), 0);
    xConsole::eCapture console;
    // Only the account "other" gives a console line. The vismanager and version keys pass without
    // one, and the keys after them are still read.
    LoadInto(loaded, R"({cashmachine {base} {accounts {tax "money" 12.0} {personal "money" 3.0} {other "money" 1.0}}}
                        {vismanager {x 1}} {version 3} {in_build false})");
    ASSERT_NE(loaded.CashMachine(), nullptr);
    EXPECT_EQ(loaded.CashMachine()->GetAccount(0)->Get(Game::TreasureKeeper::MONEY), 12.0f);
    // The block says nothing of classes, so these can only be the definition's.
    EXPECT_EQ(loaded.CashMachine()->AcceptedClasses(1), (std::vector<eTag>{eTag("peasant"), eTag("hero")}));
    EXPECT_FALSE(loaded.InBuild());
    EXPECT_EQ(console.Lines(), std::vector<string>{"Cash machine: unknown account \"other\" skipped"});
}

TEST_F(BuildingTest, AMalformedBlockIsRefusedNamingTheFile) {
    Building loaded;
    try {
        // The brace is never closed. FAIL is reached only if the load returns without throwing.
        LoadInto(loaded, "{in_build {");
        FAIL() << "accepted";
    } catch (const std::exception& e) {
        // The message has to name the file being read, so that a broken save can be found from the
        // error alone.
        EXPECT_NE(std::string(e.what()).find("test.sav"), std::string::npos) << e.what();
    }
}

}  // namespace

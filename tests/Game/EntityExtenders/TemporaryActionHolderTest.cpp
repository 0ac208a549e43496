// A timed action a building bought: given with its casts or its effect, counted down in game time,
// taken away with its effect when the time is over, saved with the rest of its time and shown
// again after a load; one action at a time, and saves that hold more are refused.
#include "Game/EntityExtenders/TemporaryActionHolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "Game/Death/RegisterDeath.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/TableText.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Flags.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"

namespace {

using Game::TemporaryActionHolder;
using Game::UnitActions::ActionManager;

// Buildings here get their action through HolderOf, and the tests then watch three things: the
// holder's own record, the action manager's list, and the "magic_towerpower" entities in the
// scene. Casts are counted by a notification log hung on the tower. Time passes only through
// Quant, 16 ms a step unless told otherwise, so the expected moments can be worked out exactly.
class TemporaryActionHolderTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Game::RegisterDeath();
        // "spark": an action without animation or cool-down that a building casts on itself (a heal:
        // the tower stands at half its health; a caster needs an inventory).
        const std::string spark =
            "<Action><s_name>spark</s_name><b_ranged>false</b_ranged><s_alignment>help</s_alignment><s_type>heal</s_type>"
            "<s_used_skill>magic</s_used_skill><s_location>self</s_location><Effects></Effects>"
            "<Target><Group><s_g>self</s_g></Group></Target></Action>";
        auto actions = UnitsTest::Document("<Actions>" + spark + "</Actions>");
        auto looks = UnitsTest::Document("<Effects></Effects>");
        db.LoadFromRoots(actions->GetRoot(), looks->GetRoot());
        // The database instance is a pointer to this fixture's member, so TearDown has to clear it
        // before the fixture is destroyed.
        Game::UnitActions::ActionsDB::SetInstance(&db);
        // This must come after UnitFixture::SetUp, which clears the list, and before a tower is
        // spawned, because a log subscribes to the codes at the moment it is attached.
        WorldModelTest::NotifyLog::Codes() = {48};
        // The tower has everything the helpers look up: an action manager for HasSpark and a log
        // for Casts. The shed below lacks both, so neither helper may be called on it, as they use
        // the extender they find without a null check.
        Define("tower", R"({skeleton {bone "root"}}
            {extenders {"building"} {"ideath.buildingdeath"} {"health" {value_new {max 100.0} {current 50.0}}} {"actionmanager"}
                         {"zqinventory"} {"notify_log"}})");
        Define("shed", R"({skeleton {bone "root"}} {extenders {"building"} {"health" {value_new {max 100.0} {current 100.0}}}})");
        Define("magic_towerpower", R"({skeleton {bone "root"}})");
        GameMode(true);
    }
    void TearDown() override {
        Game::UnitActions::ActionsDB::SetInstance(nullptr);
        UnitFixture::TearDown();
    }
    // Finds the building's holder or creates it on first use, so repeated calls reach the same
    // one. After a load, a holder that was not restored would show up as a fresh one without an
    // action.
    static TemporaryActionHolder& HolderOf(xEntity::eEntity* building) {
        if (TemporaryActionHolder* holder = TemporaryActionHolder::FromEntity(building)) return *holder;
        return *static_cast<TemporaryActionHolder*>(building->ExtenderCreate(TemporaryActionHolder::NAME));
    }
    // Entities already marked deleted are skipped, since the scene's list can still hold them.
    static std::vector<xEntity::eEntity*> Effects() {
        std::vector<xEntity::eEntity*> found;
        for (xEntity::eEntity* e : xScene::eScene::the->Entities())
            if (e && !e->Deleted() && e->RawId().Text() == "magic_towerpower") found.push_back(e);
        return found;
    }
    static bool HasSpark(xEntity::eEntity* building) { return ActionManager::FromEntity(building)->IndexOf(eTag("spark")) != -1; }
    // Counts the notifications of code 48 that the building's log has received since it was
    // attached.
    static int Casts(xEntity::eEntity* building) {
        const auto& codes = Game::FindExtender<WorldModelTest::NotifyLog>(building)->codes;
        return static_cast<int>(std::count(codes.begin(), codes.end(), 48u));
    }

    Game::UnitActions::ActionsDB db;
};

TEST_F(TemporaryActionHolderTest, NoCastShowsTheEffectAtOnceAndThreeCastsCastThreeTimes) {
    xEntity::eEntity* tower = Spawn("tower");
    const Vec3 at(4.0f, 5.0f, 0.0f);
    tower->SetPlacement(&at, nullptr);
    // A start count of 0 means no cast: the action is given and its effect appears within the
    // call, before any quant.
    ASSERT_TRUE(HolderOf(tower).AddAction(eTag("spark"), 2.0f, 0));
    ASSERT_EQ(Effects().size(), 1u);
    xEntity::eEntity* effect = Effects()[0];
    EXPECT_EQ(HolderOf(tower).GetAction()->effect.Get(), effect);
    EXPECT_EQ(effect->Position().x, 4.0f);
    EXPECT_EQ(xEntity::xFlags::Get(effect, xEntity::xFlags::Find("wather_entity")), 1u) << "building spawn effects leave it alone";
    EXPECT_FALSE(effect->Storeable()) << "made again after a load instead";
    EXPECT_TRUE(HasSpark(tower));
    EXPECT_EQ(Casts(tower), 0);
    EXPECT_FALSE(HolderOf(tower).AddAction(eTag("spark"), 5.0f, 1)) << "one action at a time";
    // The refused call asked for 5 seconds; the first action's 2 seconds must be left as they
    // were.
    EXPECT_EQ(HolderOf(tower).GetAction()->life_t, 2.0f);

    xEntity::eEntity* second = Spawn("tower");
    // With a start count of 3 the casts happen inside AddAction, again without a quant. The one
    // effect still counted below belongs to the first tower.
    ASSERT_TRUE(HolderOf(second).AddAction(eTag("spark"), 2.0f, 3));
    EXPECT_EQ(Casts(second), 3);
    EXPECT_EQ(Effects().size(), 1u) << "cast at once: no effect";
    TemporaryActionHolder detached;
    EXPECT_FALSE(detached.AddAction(eTag("spark"), 1.0f, 0)) << "no owner";
}

TEST_F(TemporaryActionHolderTest, TheActionEndsWhenItsWorkTimeHasRunInGameTime) {
    xEntity::eEntity* tower = Spawn("tower");
    xEntity::eEntity* shed = Spawn("shed");
    HolderOf(tower).AddAction(eTag("spark"), 1.0f, 0);
    HolderOf(shed).AddAction(eTag("spark"), 1.0f, 0);
    ASSERT_EQ(Effects().size(), 2u);
    // 62 steps of 16 ms are 992 ms, just short of the 1 second work time. The next step brings
    // 1008 ms and ends the action, so the check brackets the end to a single quant.
    Quant(62);  // 0.992 s
    EXPECT_NE(HolderOf(tower).GetAction(), nullptr);
    EXPECT_NEAR(HolderOf(tower).GetAction()->elapsed_t, 0.992f, 1e-4f);
    EXPECT_TRUE(HasSpark(tower));
    Quant(1);
    EXPECT_EQ(HolderOf(tower).GetAction(), nullptr);
    EXPECT_FALSE(HasSpark(tower));
    EXPECT_EQ(HolderOf(shed).GetAction(), nullptr) << "without an action manager the time runs all the same";
    EXPECT_TRUE(Effects().empty());
    // A start count of 1 is used here, so this checks that the slot is free again without making
    // another effect.
    EXPECT_TRUE(HolderOf(tower).AddAction(eTag("spark"), 1.0f, 1)) << "free for the next one";
}

TEST_F(TemporaryActionHolderTest, ASavedGameKeepsTheRestOfTheTimeAndShowsANewEffect) {
    xEntity::eEntity* tower = Spawn("tower");
    HolderOf(tower).AddAction(eTag("spark"), 2.0f, 3);
    Quant(32);  // 0.512 s
    // The cast gives the null prototype a type, because the template cannot deduce T from a bare
    // nullptr. The same holds for the other calls with this cast.
    EXPECT_TRUE(RoundTrip(HolderOf(tower), static_cast<const TemporaryActionHolder*>(nullptr)));
    const std::string text = StoreOf(HolderOf(tower), static_cast<const TemporaryActionHolder*>(nullptr));
    EXPECT_NE(text.find("{action\n\t{action \"spark\"}\n\t{life_t 2.0}\n\t{elapsed_t 0.512"), std::string::npos) << text;
    EXPECT_NE(text.find("{action_owner 0x"), std::string::npos) << text;

    // The tower goes and comes back from its saved block, with its id.
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        tower->Store(writer);
        writer.Close();
    }
    // The old tower has to be gone before the load, as the saved block brings the entity back
    // under the same id. The quant after it lets the deletion finish.
    xEntity::Delete(tower, xEntity::DM_DEFAULT);
    Quant(1);
    auto reader = xIo::xSdl::eReader::FromText(stream.Take(), "mission.sav");
    reader.EnterBlock();
    xEntity::eEntity* loaded = xEntity::LoadEntity(reader, &xScene::eScene::the->World());
    ASSERT_NE(loaded, nullptr);
    const TemporaryActionHolder::ActionRecord* action = HolderOf(loaded).GetAction();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->action_owner.Get(), loaded);
    // Loading only marks the effect as due; it is made in the next quant. That is why the scene
    // holds none yet, though the action itself is already in place.
    EXPECT_TRUE(HolderOf(loaded).RefreshesEffect());
    EXPECT_TRUE(Effects().empty());
    EXPECT_TRUE(HasSpark(loaded)) << "the action manager saved its own";
    Quant(1);
    // This action began with three casts and never had an effect before the save. After a load the
    // start count no longer matters and an effect is shown.
    EXPECT_EQ(Effects().size(), 1u) << "a new effect, whatever the start count was";
    // The save held 0.512 s and the quant above made it 0.528 s. Ninety more steps add 1.44 s,
    // giving 1.968 s of the 2 seconds; three further steps reach 2.016 s and end the action.
    Quant(90);  // 0.528 + 1.44 s
    EXPECT_NE(HolderOf(loaded).GetAction(), nullptr);
    Quant(3);
    EXPECT_EQ(HolderOf(loaded).GetAction(), nullptr);
    EXPECT_TRUE(Effects().empty());
    EXPECT_FALSE(HasSpark(loaded));
}

// A resumed game must draw the ids the straight one draws: the effect, made once in the straight
// game, takes its saved id again after the load rather than the next one; while another entity holds
// that id, or in a save without it, the next free id.
TEST_F(TemporaryActionHolderTest, TheEffectMadeAgainAfterALoadTakesTheIdItHad) {
    // One row of the table: what names the case in failure messages, idTaken puts another entity
    // on the effect's id before the load, and savedWithoutId cuts the id out of the saved text.
    struct Case {
        const char* what;
        bool idTaken;
        bool savedWithoutId;
    };
    for (const Case& c : {Case{"the saved id", false, false}, Case{"an id another entity holds", true, false},
                          Case{"a save of before the id was saved", false, true}}) {
        SCOPED_TRACE(c.what);
        xEntity::eEntity* tower = Spawn("tower");
        ASSERT_TRUE(HolderOf(tower).AddAction(eTag("spark"), 2.0f, 0));
        ASSERT_EQ(Effects().size(), 1u);
        const unsigned short effectId = Effects()[0]->Id().Value();
        Quant(3);
        xIo::eMemoryStream stream;
        {
            xIo::xSdl::eWriter writer(stream);
            tower->Store(writer);
            writer.Close();
        }
        std::string text = stream.Take();
        char line[32];
        // The id is written as four hex digits, so an id of 18 is searched for as "{effect
        // 0x0012}". The assertion below also proves that the save names the effect.
        std::snprintf(line, sizeof line, "{effect 0x%04x}", static_cast<unsigned>(effectId));
        const size_t at = text.find(line);
        ASSERT_NE(at, std::string::npos) << text;
        // Erasing just this block leaves the rest of the action intact, which is the form of a
        // save that never held the id.
        if (c.savedWithoutId) text.erase(at, std::string(line).size());
        // The effect is no part of the save: a fresh process has neither.
        xEntity::Delete(tower, xEntity::DM_DEFAULT);
        Quant(1);
        ASSERT_TRUE(Effects().empty());
        // The shed is spawned with the freed effect id, so the id is in use when the effect is due
        // to be made again.
        xEntity::eEntity* holder = c.idTaken ? static_cast<xEntity::eEntity*>(xEntity::eSpawn(xEntity::xRaw::eId("shed")).Id(effectId)) : nullptr;
        xEntity::eWorld& world = xScene::eScene::the->World();
        // Read after the shed is spawned and before the load, so that a later difference can come
        // only from loading the tower and making its effect.
        const unsigned short nextId = world.NextId();
        auto reader = xIo::xSdl::eReader::FromText(text, "mission.sav");
        reader.EnterBlock();
        xEntity::eEntity* loaded = xEntity::LoadEntity(reader, &world);
        ASSERT_NE(loaded, nullptr);
        // Between the load and the first quant the effect does not exist, yet storing again must
        // still write its id; otherwise saving right after loading would lose it.
        if (!c.savedWithoutId) {
            EXPECT_NE(StoreOf(HolderOf(loaded), static_cast<const TemporaryActionHolder*>(nullptr)).find(line), std::string::npos)
                << "saved again before the effect is made, the id stays";
        }
        Quant(1);
        ASSERT_EQ(Effects().size(), 1u);
        // With the id taken or unknown, the effect must still be made, only under a different id.
        if (c.idTaken || c.savedWithoutId) {
            EXPECT_NE(Effects()[0]->Id().Value(), effectId);
        } else {
            EXPECT_EQ(Effects()[0]->Id().Value(), effectId);
            EXPECT_EQ(world.NextId(), nextId) << "no id drawn that the straight game did not draw";
        }
        // All cases share one scene, and each begins by expecting exactly one effect. The loaded
        // tower, its effect and the shed therefore have to be gone before the next round.
        xEntity::Delete(loaded, xEntity::DM_DEFAULT);
        if (holder) xEntity::Delete(holder, xEntity::DM_DEFAULT);
        Quant(1);
    }
}

TEST_F(TemporaryActionHolderTest, ASaveHoldingMoreThanOneActionOrABadTimeIsRefused) {
    xEntity::eEntity* tower = Spawn("tower");
    TemporaryActionHolder& holder = HolderOf(tower);
    // The first block is read completely before the second is met, so the exception leaves the
    // holder with "spark" rather than empty.
    EXPECT_THROW(LoadInto(holder, R"({action {action "spark"} {life_t 2.0} {elapsed_t 0.5}}
                                    {action {action "other"} {life_t 9.0}})"),
                 xIo::xSdl::EFormat);
    ASSERT_NE(holder.GetAction(), nullptr);
    EXPECT_EQ(holder.GetAction()->action, eTag("spark")) << "the first one read stays";
    EXPECT_EQ(holder.GetAction()->action_owner.Get(), nullptr) << "saved without owner";
    // A negative, a not-a-number and an infinite time are each tried on a new tower, so no earlier
    // action can be the reason for the refusal.
    for (const char* refused : {"{action {life_t -1.0}}", "{action {elapsed_t nan}}", "{action {life_t inf}}"}) {
        TemporaryActionHolder& fresh = HolderOf(Spawn("tower"));
        EXPECT_THROW(LoadInto(fresh, refused), xIo::xSdl::EFormat) << refused;
    }
}

TEST_F(TemporaryActionHolderTest, TheEffectsDefinitionAndFlagAreRegistered) {
    EXPECT_EQ(TemporaryActionHolder::MagicTowerFx().Get(), "magic_towerpower");
    EXPECT_GE(xEntity::xFlags::Find("wather_entity"), 0);
    // The definition name is a setting shared beyond this test, so it is put back at the end. The
    // checks in between are EXPECT and not ASSERT, because a failing ASSERT would return before
    // the reset.
    TemporaryActionHolder::MagicTowerFx().Set("nothing_known");
    xEntity::eEntity* tower = Spawn("tower");
    EXPECT_TRUE(HolderOf(tower).AddAction(eTag("spark"), 1.0f, 0)) << "an effect that cannot be made is left out";
    EXPECT_TRUE(Effects().empty());
    TemporaryActionHolder::MagicTowerFx().Set("magic_towerpower");
}

}  // namespace

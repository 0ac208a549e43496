// The attacker: the status it publishes each quant (reach with the radii on both sides, facing,
// help targets, invalid targets, locks), the action it chooses, a building's attack point (taken,
// stale after an upgrade, drawn for a missile, freed by a dead owner), the seams the buildings use
// (a tower locked while its base is unbuilt, debris at the aimed point) and its saved form.
#include "Game/AI/Attacker.h"

#include <gtest/gtest.h>

#include <vector>

#include "Game/AI/AttackFixture.h"
#include "Game/AI/BestScoredAction.h"
#include "Game/Buildings/ForcePoints.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/Unit.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"
#include "engine/dda/CallRequest.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "support/SdlRoundTrip.h"

namespace AttackTest {
namespace {

using Game::Attacker;

// Drives attackers through one cycle: SetTarget aims and, for a building with attack points, takes
// a point; Activate switches thinking on; a quant then computes the status that the tests read.
// The status is worked out afresh as the world changes, so several tests alter health, level or
// life between quants without aiming again. Locks, the held point and the saved form are checked
// through the same object. Units come from the kinds the fixture defines, or from kinds defined in
// the test where an extender must be absent or an action is special.
class AttackerTest : public AttackFixture {
protected:
    // Switches the unit's attacker on against the target and runs one quant.
    static int StatusAfterAQuant(xEntity::eEntity* unit, xEntity::eEntity* target, int alignment = Attacker::HARM) {
        Attacker& attacker = AttackerOf(unit);
        // The target is set before switching on, and the status is read only after the quant,
        // because Activate by itself already reads Attacking whatever the target is.
        attacker.SetTarget(target, alignment);
        attacker.Activate();
        Quant();
        return attacker.GetStatus();
    }
};

TEST_F(AttackerTest, SwitchedOnItReadsAttackingUntilTheFirstQuantAndThenTellsTheTaskToComeCloser) {
    xEntity::eEntity* archer = Make("archer", "red");
    xEntity::eEntity* brute = Make("brute", "blue", Vec3(40.0f, 3.0f, 0.0f));
    Attacker& attacker = AttackerOf(archer);
    Quant();
    EXPECT_EQ(attacker.GetStatus(), Attacker::Nothing) << "off, it does not think";
    attacker.SetTarget(brute, Attacker::HARM);
    attacker.Activate();
    EXPECT_TRUE(attacker.IsActive());
    EXPECT_EQ(attacker.GetStatus(), Attacker::Attacking);
    Quant();
    EXPECT_EQ(attacker.GetStatus(), Attacker::OutOfReach);
    const Attacker::AttackInfo info = attacker.GetAttackInfo();
    EXPECT_EQ(info.x, 40.0f);
    EXPECT_EQ(info.y, 3.0f);
    EXPECT_EQ(info.value, -1.0f);
    // Works out as 1 + 20 / 2 = 11, well under the archer's dstDe of 16, so a unit that comes this
    // close is not left standing on the edge of its reach.
    EXPECT_FLOAT_EQ(info.distance, 1.0f + (12.0f + 8.0f) / 2.0f) << "the ranged approach of its shot";

    attacker.Deactivate();
    // Switching off drops the target but not the last status, so a reader has to ask IsActive
    // before trusting GetStatus.
    EXPECT_FALSE(attacker.IsActive());
    EXPECT_EQ(attacker.GetTarget(), nullptr);
    EXPECT_EQ(attacker.GetStatus(), Attacker::OutOfReach) << "the status stays";
    const Attacker::AttackInfo none = attacker.GetAttackInfo();
    EXPECT_EQ(none.value, -1.0f);
    EXPECT_EQ(none.distance, -1.0f) << "no target, nothing left to do";
}

// The editor's "Start action" of the action manager goes through the attacker: aimed at the target
// with the action's alignment and switched on before the action starts.
TEST_F(AttackerTest, TheActionManagersStartActionAimsTheAttackerAndStartsTheAction) {
    xEntity::eEntity* archer = Make("archer", "red");
    xEntity::eEntity* brute = Make("brute", "blue", Vec3(10.0f, 0.0f, 0.0f));
    const auto start = [&](xEntity::eEntity* unit) {
        xDda::eValue answer;
        // The action is called by its published name and the target travels as an id, not a
        // pointer. The answer is converted to bool afterwards, and started begins as false so that
        // an answer that does not convert counts as not started.
        EXPECT_TRUE(xDda::CallFunction(*Game::UnitActions::ActionManager::FromEntity(unit), "Start action",
                                       {xDda::eValue::Of(string("shot")), xDda::eValue::Of(int(brute->Id().Value()))}, &answer));
        bool started = false;
        answer.Get(started);
        return started;
    };
    EXPECT_TRUE(start(archer)) << "the shot started";
    // The test never aims or activates the attacker itself, so what is checked here was done by
    // the call. No quant has run, hence Attacking is the status set on activation.
    const Attacker& attacker = AttackerOf(archer);
    EXPECT_TRUE(attacker.IsActive());
    EXPECT_EQ(attacker.GetTarget(), brute);
    EXPECT_EQ(attacker.GetStatus(), Attacker::Attacking);
}

TEST_F(AttackerTest, ReachCountsTheRadiiOnBothSidesAndTheLimitAngleItselfIsTooWide) {
    // Distance is inclusive and angle exclusive. With a radius of 1 on each side, 16 + 1 + 1 = 18
    // still attacks and 18.01 does not. A target at (10, 3) lies about 16.7 degrees off the
    // facing, inside 20. The brute looks straight at its target, yet 0 is not below its limit of
    // 0, so it reads OutOfAngle.
    struct Case {
        const char* what;
        const char* unit;
        Vec3 target;
        Vec2 facing;
        int status;
    };
    // The archer shoots within 1 + 16 (radii, then its dstDe) of the target's chest, minus the radii
    // again, and turns beyond 20 degrees; the brute strikes facing exactly, within an angle of 0.
    const Case cases[] = {
        {"exactly at reach", "archer", Vec3(18.0f, 0.0f, 0.0f), Vec2(1.0f, 0.0f), Attacker::Attacking},
        {"just beyond", "archer", Vec3(18.01f, 0.0f, 0.0f), Vec2(1.0f, 0.0f), Attacker::OutOfReach},
        {"within 20 degrees", "archer", Vec3(10.0f, 3.0f, 0.0f), Vec2(1.0f, 0.0f), Attacker::Attacking},
        {"beside", "archer", Vec3(0.0f, 10.0f, 0.0f), Vec2(1.0f, 0.0f), Attacker::OutOfAngle},
        {"behind", "archer", Vec3(-10.0f, 0.0f, 0.0f), Vec2(1.0f, 0.0f), Attacker::OutOfAngle},
        {"facing at the limit angle", "brute", Vec3(2.0f, 0.0f, 0.0f), Vec2(1.0f, 0.0f), Attacker::OutOfAngle},
    };
    float row = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier units stay in the world, so each case gets its own strip 100 further along y.
        // Unit and target are shifted alike, which leaves the distance and angle between them as
        // the table gives them.
        row += 100.0f;
        xEntity::eEntity* unit = Make(c.unit, "red", Vec3(0.0f, row, 0.0f));
        Face(unit, c.facing.x, c.facing.y);
        xEntity::eEntity* target = Make("archer", "blue", c.target + Vec3(0.0f, row, 0.0f));
        EXPECT_EQ(StatusAfterAQuant(unit, target), c.status);
    }
}

TEST_F(AttackerTest, EachHindranceHasItsStatus) {
    struct Case {
        const char* what;
        // Given the archer, an enemy and a friend; answers the target.
        std::function<xEntity::eEntity*(xEntity::eEntity* unit, xEntity::eEntity* enemy, xEntity::eEntity* friendly)> arrange;
        int status;
    };
    // A missing target and one inside a building are InvalidTarget, while a dead one reads
    // Nothing. The friend also reads Nothing: the attacker is aimed to harm, and shot accepts
    // enemy groups only, so there is no action to choose.
    const Case cases[] = {
        {"no target", [](xEntity::eEntity*, xEntity::eEntity*, xEntity::eEntity*) -> xEntity::eEntity* { return nullptr; },
         Attacker::InvalidTarget},
        {"a dead target", [](xEntity::eEntity*, xEntity::eEntity* t, xEntity::eEntity*) { Kill(t); return t; }, Attacker::Nothing},
        {"a target inside a building", [](xEntity::eEntity*, xEntity::eEntity* t, xEntity::eEntity*) {
             Game::Unit::FromEntity(t)->EnterBuilding();
             return t;
         }, Attacker::InvalidTarget},
        {"the moving flag set", [](xEntity::eEntity* u, xEntity::eEntity* t, xEntity::eEntity*) {
             // This case aims and activates by itself so that the moving flag goes up last, on an
             // attacker already switched on.
             AttackerOf(u).SetTarget(t, Attacker::HARM);
             AttackerOf(u).Activate();
             AttackerOf(u).SetMoving(true);
             return t;
         }, Attacker::Nothing},
        {"a friend: no action for it", [](xEntity::eEntity*, xEntity::eEntity*, xEntity::eEntity* f) { return f; },
         Attacker::Nothing},
    };
    float row = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        row += 100.0f;
        xEntity::eEntity* archer = Make("archer", "red", Vec3(0.0f, row, 0.0f));
        xEntity::eEntity* enemy = Make("brute", "blue", Vec3(5.0f, row, 0.0f));
        xEntity::eEntity* friendly = Make("brute", "red", Vec3(6.0f, row, 0.0f));
        xEntity::eEntity* target = c.arrange(archer, enemy, friendly);
        Attacker& attacker = AttackerOf(archer);
        // Skips the attacker that its case has already switched on, keeping the order that case
        // arranged.
        if (!attacker.IsActive()) {
            attacker.SetTarget(target, Attacker::HARM);
            attacker.Activate();
        }
        Quant();
        EXPECT_EQ(attacker.GetStatus(), c.status);
    }
}

TEST_F(AttackerTest, AHealerLeavesAWholeFriendAloneAndHelpsAHurtOne) {
    xEntity::eEntity* healer = Make("healer", "red");
    xEntity::eEntity* friendly = Make("brute", "red", Vec3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(StatusAfterAQuant(healer, friendly, Attacker::HELP), Attacker::Nothing);
    // The attacker stays on and aimed after reading Nothing, so dropping the friend from 100 to 40
    // health is enough for the next quant to find mend worthwhile.
    HealthOf(friendly).SetValue(40.0f);
    Quant();
    EXPECT_EQ(AttackerOf(healer).GetStatus(), Attacker::Attacking);
}

TEST_F(AttackerTest, ALockedBehaviourKeepsItAttackingWithALineEachQuantAndItsOwnTargetNeedsNoFacing) {
    xEntity::eEntity* archer = Make("archer", "red");
    xEntity::eEntity* brute = Make("brute", "blue", Vec3(40.0f, 0.0f, 0.0f));
    // At 40 the brute is far beyond the archer's reach of 18, so without the lock this would read
    // OutOfReach; Attacking can only come from the locked behaviour.
    BehaviourOf(archer).LockStun();
    xConsole::eCapture console;
    EXPECT_EQ(StatusAfterAQuant(archer, brute), Attacker::Attacking);
    Quant();
    const std::string line = "Update attacker while locked behaviour <archer, id " + std::to_string(archer->ActorId()) + ">.";
    EXPECT_EQ(console.Lines(), (std::vector<string>{line, line}));

    // The fixture's fighters carry no action for themselves, so the monk gets focus, whose only
    // target group is the caster. It has no mover either.
    Define("monk", R"({skeleton {bone "root"}} {extenders {"ideath.testdeath"} {"behaviour.testbehaviour"} {"rpgmodule"}
                      {"unit"} {"entitynationality"} {"zqinventory"} {"actionmanager" {actions {action {name "focus"}}}}
                      {"attacker"}})");
    xEntity::eEntity* monk = Spawn("monk");
    Face(monk, -1.0f, 0.0f);
    EXPECT_EQ(StatusAfterAQuant(monk, monk), Attacker::Attacking) << "neither distance nor angle for itself";
}

TEST_F(AttackerTest, AUnitWithoutAMindFightsWithoutAnErrorLine) {
    Define("warden", R"({skeleton {bone "root"}} {extenders {"ideath.testdeath"} {"rpgmodule"} {"unit"}
                        {"entitynationality"} {"zqinventory"} {"actionmanager" {actions {action {name "focus"}}}}
                        {"attacker"}})");
    xEntity::eEntity* warden = Spawn("warden");
    xEntity::eEntity* brute = Make("brute", "blue", Vec3(40.0f, 0.0f, 0.0f));
    // Both captures start before the first quant, so errors from either of the two quants are
    // seen. The warden has no behaviour extender, which the attacker has to cope with.
    xDebug::eCapture reports;
    xConsole::eCapture console;
    StatusAfterAQuant(warden, brute);
    Quant();
    // The streamed text is evaluated only when the expectation fails, which is when the list has
    // an entry, so front() is not called on an empty list.
    EXPECT_TRUE(reports.Errors().empty()) << reports.Errors().front().text;
    EXPECT_TRUE(console.Lines().empty()) << console.Lines().front();
}

TEST_F(AttackerTest, TheBestScoreAboveMinusAHalfWinsAndTheFirstOfEqualScores) {
    // A score must be strictly above the best so far, which starts at -0.5. So -0.5 alone gives
    // -1, -0.49 wins, and in {1, 2, 2} the second 2 does not displace index 1. An empty list also
    // gives -1.
    const struct {
        std::vector<float> scores;
        int chosen;
    } cases[] = {
        {{-0.5f}, -1}, {{-1.0f, -0.5f}, -1}, {{-0.49f, -0.5f}, 0}, {{0.0f, 0.0f}, 0}, {{1.0f, 2.0f, 2.0f}, 1}, {{}, -1},
    };
    for (const auto& c : cases) {
        const int chosen = Game::BestScoredAction(static_cast<int>(c.scores.size()), [&](int i, float& score) {
            score = c.scores[static_cast<std::size_t>(i)];
            return true;
        });
        EXPECT_EQ(chosen, c.chosen);
    }
    // Both actions score 5, so index 0 would win as the first of equals; returning false takes it
    // out and leaves index 1.
    EXPECT_EQ(Game::BestScoredAction(2, [](int i, float& score) {
                  score = 5.0f;
                  return i == 1;
              }),
              1)
        << "an action of another alignment does not take part";

    // The same tie with real actions: slash is listed before quick, so index 0 is chosen. The
    // brute has no helping action, so asking for one gives -1.
    xEntity::eEntity* brute = Make("brute", "red");
    xEntity::eEntity* enemy = Make("archer", "blue", Vec3(2.0f, 0.0f, 0.0f));
    AttackerOf(brute).SetTarget(enemy, Attacker::HARM);
    EXPECT_EQ(AttackerOf(brute).ChooseAction(enemy, Actions(brute)), 0) << "slash and quick score alike";
    EXPECT_EQ(AttackerOf(brute).FindAttackAction(enemy, Attacker::HARM), 0);
    EXPECT_EQ(AttackerOf(brute).FindAttackAction(enemy, Attacker::HELP), -1);
}

TEST_F(AttackerTest, ABuildingsPointGoesStaleWithAnUpgradeAndAMissileNeverTakesANewOne) {
    xEntity::eEntity* archer = Make("archer", "red");
    // The level 0 points stand at (14, 0), (10, 4) and (6, 0) in the world. Seen from the archer
    // at the origin the last is nearest, at 6, which makes it index 2. SetTarget takes it at once,
    // before activation, and its counter rises to 1.
    xEntity::eEntity* keep = Place("keep", "blue", Vec3(10.0f, 0.0f, 0.0f));
    Attacker& attacker = AttackerOf(archer);
    attacker.SetTarget(keep, Attacker::HARM);
    EXPECT_EQ(attacker.GetPointLevel(), 0);
    EXPECT_EQ(attacker.GetPointIndex(), 2) << "the least used, nearest point: (6, 0)";
    EXPECT_EQ(BuildingOf(keep).GetForcePoints().Counter(2), 1);
    Vec3 aim;
    ASSERT_TRUE(attacker.GetAttackPosition(aim));
    EXPECT_EQ(aim, Vec3(6.0f, 0.0f, 0.0f));
    attacker.Activate();
    Quant();
    EXPECT_EQ(attacker.GetStatus(), Attacker::Attacking);

    // The attacker still holds point 2 of level 0 after the upgrade. The quant does not swap it
    // for a new one but reports InvalidTarget.
    ASSERT_TRUE(Game::UpgradeEntityTo(keep, 1, false));
    Quant();
    EXPECT_EQ(attacker.GetStatus(), Attacker::InvalidTarget);
    // The drawn point must cost exactly one number of the synced generator, since a missing or
    // extra draw would shift the results that follow it.
    const uint32_t draws = xRnd::synced.Counter();
    // With true a stale point is replaced by a drawn position for this call only. Level 1 has a
    // single point, at (10, -4), so the result is known despite the draw.
    ASSERT_TRUE(attacker.GetAttackPosition(aim, true));
    EXPECT_EQ(aim, Vec3(10.0f, -4.0f, 0.0f)) << "a drawn point of the new level";
    EXPECT_EQ(xRnd::synced.Counter(), draws + 1);
    EXPECT_EQ(attacker.GetPointLevel(), 0) << "drawn, not taken";
    // With false the attacker takes a point of the new level and holds it. Indices start again at
    // 0 on each level, so the only point there is index 0, now used once.
    ASSERT_TRUE(attacker.GetAttackPosition(aim, false));
    EXPECT_EQ(aim, Vec3(10.0f, -4.0f, 0.0f));
    EXPECT_EQ(attacker.GetPointLevel(), 1);
    EXPECT_EQ(attacker.GetPointIndex(), 0);
    EXPECT_EQ(BuildingOf(keep).GetForcePoints().Counter(0), 1);
}

TEST_F(AttackerTest, ADeadOwnerSwitchesItOffAndGivesThePointBack) {
    xEntity::eEntity* archer = Make("archer", "red");
    xEntity::eEntity* keep = Place("keep", "blue", Vec3(10.0f, 0.0f, 0.0f));
    Attacker& attacker = AttackerOf(archer);
    attacker.SetTarget(keep, Attacker::HARM);
    attacker.Activate();
    Quant();
    // Remembered before the owner dies, because afterwards the index reads -1 and the counter to
    // check could no longer be found.
    const int held = attacker.GetPointIndex();
    ASSERT_EQ(BuildingOf(keep).GetForcePoints().Counter(held), 1);
    const int status = attacker.GetStatus();
    Kill(archer);
    // The release is checked after a quant. A point left counted would make it look used to
    // attackers that choose the least used one.
    Quant();
    EXPECT_FALSE(attacker.IsActive());
    EXPECT_EQ(attacker.GetTarget(), nullptr);
    EXPECT_EQ(attacker.GetPointIndex(), -1);
    EXPECT_EQ(BuildingOf(keep).GetForcePoints().Counter(held), 0);
    EXPECT_EQ(attacker.GetStatus(), status);
}

TEST_F(AttackerTest, ATowerWaitsForItsBaseAndHitsThrowDebrisWhereTheAttackerAims) {
    // The tower starts at 50 of 100 health, which leaves its construction unfinished and the base
    // lock set.
    Define("tower", R"({skeleton {bone "root" {bone "p_missile_l0" {at 0.0 0.0 6.0}}}}
        {extenders {"building"} {"entitynationality"} {"ideath.testdeath"} {"health" {value_new {max 100.0} {current 50.0}}}
                   {"rpgmodule"} {"zqinventory"} {"actionmanager" {actions {action {name "shot"}}}} {"attacker"}})");
    xEntity::eEntity* tower = Place("tower", "red");
    xEntity::eEntity* enemy = Make("brute", "blue", Vec3(5.0f, 0.0f, 0.0f));
    Attacker& attacker = AttackerOf(tower);
    EXPECT_EQ(attacker.GetLockState(), Attacker::LOCK_BASE_UNBUILT);
    EXPECT_EQ(StatusAfterAQuant(tower, enemy), Attacker::Nothing);
    // The lock holds back the fighting but does not switch the attacker off.
    EXPECT_TRUE(attacker.IsActive());
    HealthOf(tower).SetValue(100.0f);
    // The test tells the building of the new health itself, and it is during this call that the
    // construction finishes and the lock is cleared.
    BuildingOf(tower).OnHealthChanged();
    EXPECT_EQ(attacker.GetLockState(), 0u) << "cleared when the construction finishes";

    // The debris kind has to exist before the hit that spawns it.
    Define(Game::Building::DEBRIS, R"({skeleton {bone "root"}})");
    xEntity::eEntity* archer = Make("archer", "blue", Vec3(20.0f, 0.0f, 0.0f));
    xEntity::eEntity* keep = Place("keep", "red", Vec3(10.0f, 0.0f, 0.0f));
    // Aiming is enough to hold a point; this archer is never activated. From (20, 0) the nearest
    // is the one at 10 + 4 = 14, and the hit finds it through the archer's attacker.
    AttackerOf(archer).SetTarget(keep, Attacker::HARM);
    BuildingOf(keep).OnHit(archer, 5.0f);
    std::vector<Vec3> debris;
    // The list of entities can hold empty slots and ones already deleted, so both are passed over
    // before the name is compared.
    for (xEntity::eEntity* e : xScene::eScene::the->World().Entities())
        if (e && !e->Deleted() && xEntity::Name(e) == Game::Building::DEBRIS) debris.push_back(e->Position());
    EXPECT_EQ(debris, std::vector<Vec3>{Vec3(14.0f, 0.0f, 0.0f)}) << "at the point the archer holds";
}

TEST_F(AttackerTest, AnIdleAttackerStoresItsStatusAloneAndAnActiveOneItsTargetAndPoint) {
    xEntity::eEntity* archer = Make("archer", "red");
    xEntity::eEntity* keep = Place("keep", "blue", Vec3(10.0f, 0.0f, 0.0f));
    Attacker& attacker = AttackerOf(archer);
    EXPECT_EQ(StoreOf(attacker, static_cast<const Attacker*>(nullptr)), "{status 0}\n");

    attacker.SetTarget(keep, Attacker::HARM);
    attacker.Activate();
    attacker.SetMoving(true);
    // The prefix, four padded digits and the terminator take seven characters. The width is a
    // minimum, so an id of more than five digits would be cut short here.
    char id[8];
    std::snprintf(id, sizeof(id), "0x%04x", keep->Id().Value());
    // No quant has run, so status 4 is the Attacking that Activate sets. Alignment 0 is HARM, and
    // lockstate 1 is the moving flag raised above.
    EXPECT_EQ(StoreOf(attacker, static_cast<const Attacker*>(nullptr)), std::string("{status 4}\n{alignment 0}\n{point_level 0}\n{point_index 2}\n{is_active true}\n"
                                             "{targetentity ") + id + "}\n{lockstate 1}\n");
    EXPECT_TRUE(RoundTrip(attacker, static_cast<const Attacker*>(nullptr)));
    EXPECT_TRUE(RoundTrip(attacker, PrototypeOf<Attacker>("archer")));
}

TEST_F(AttackerTest, ASavedBlockAppliesItsKeysInOrderAndRefusesWhatIsNoStatusOrAlignment) {
    xEntity::eEntity* archer = Make("archer", "red");
    Attacker& attacker = AttackerOf(archer);
    // Keys act in the order they stand: lockstate replaces the whole mask, while locked true adds
    // bit 1. So true followed by 0 ends at 0, and 4 followed by true ends at 4 + 1 = 5.
    LoadInto(attacker, "{locked true} {lockstate 0}");
    EXPECT_EQ(attacker.GetLockState(), 0u);
    LoadInto(attacker, "{lockstate 4} {locked true}");
    EXPECT_EQ(attacker.GetLockState(), 5u);
    // The keys ahead of status are accepted and do not stop the reading, so the status and
    // alignment after them still apply.
    LoadInto(attacker, R"({has_active_action true} {angleparams {a 1}} {targettype 2} {targetpoint 1 2 3} {status 3} {alignment 2})");
    EXPECT_EQ(attacker.GetStatus(), 3);
    EXPECT_EQ(attacker.GetAlignment(), 2);

    // Each value lies just outside its range, 0 to 4 for a status and 0 to 2 for an alignment. The
    // error must name the save file it came from.
    for (const char* bad : {"{status 5}", "{status -1}", "{alignment 3}"}) {
        SCOPED_TRACE(bad);
        try {
            LoadInto(attacker, bad);
            ADD_FAILURE() << "accepted";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_NE(std::string(error.what()).find("/saves/test.sav"), std::string::npos) << error.what();
        }
    }

    xDebug::eCapture reports;
    // An id that matches no entity is only a warning, and the rest of the block still applies, so
    // the attacker ends up active without a target.
    LoadInto(attacker, "{targetentity 0x0999} {is_active true}");
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_EQ(reports.Warnings()[0].text,
              "Attacker::Load: Target entity not found. Are you sure that unit placed not in \"Map\" mode but in \"Mission\" mode?");
    EXPECT_TRUE(attacker.IsActive());
    EXPECT_EQ(attacker.GetTarget(), nullptr);
    // The earlier blocks left lock bits set, so the whole mask is cleared to let the quant judge
    // the missing target.
    attacker.SetLockBits(~0u, false);
    Quant();
    EXPECT_EQ(attacker.GetStatus(), Attacker::InvalidTarget) << "it publishes 1 once active";
}

}  // namespace
}  // namespace AttackTest

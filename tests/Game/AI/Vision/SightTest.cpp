// Sight found through the scene's spatial storage sees exactly what a walk over the observers'
// lists sees, in the same order, after moves, removals, changes of side and lists that close up.
#include "Game/AI/Vision/Sight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Game/AI/AIFixture.h"
#include "Game/AI/KingdomRelation.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Units/UnitsObserver.h"
#include "engine/entity/Delete.h"

namespace AITest {
namespace {

using Game::AI::Vision::Sensor;
using Entities = std::vector<xEntity::eEntity*>;

// The fixture checks sight by computing it twice. UpdateVisors fills the sensor's lists, and
// Walked rebuilds each list by brute force from the units observer, the kingdoms registry and the
// building observer. ExpectEveryListAsWalked compares the two as vectors, so a wrong order fails
// just like a missing or extra entity. The tests place, move, delete and re-side entities between
// comparisons, and owners passed in must have both a sensor and a kingdom.
class SightTest : public AIFixture {
protected:
    void SetUp() override {
        // All four visors are listed so that each sensor list has something to fill it. The radius
        // of 10 is the number the rim test builds its distances around.
        extraExtenders = R"({"unit"} {"zqsensor" {viewradius 10.0} {visors {"AllyVisor"} {"EnemyVisor"} {"NeutralVisor"} {"FellowVisor"}}})";
        AIFixture::SetUp();
        Diplomacy().SetRelation(Game::KingdomDescriptor(eTag("red")), Game::KingdomDescriptor(eTag("grey")), 2);
        Define("tower", R"({extenders {"entitynationality"} {"building"}})");
    }
    // Null stands for both an entity without the nationality extender and one whose fatherland is
    // not set. Walked dereferences the owner's side unchecked, but tests a building's side first.
    static const Game::KingdomDescriptor* SideOf(const xEntity::eEntity* entity) {
        const auto* nationality = Game::EntityNationality::Find(entity);
        return nationality && nationality->HasFatherland() ? &nationality->GetFatherland() : nullptr;
    }
    // The comparison is strict and uses the full 3D length: exactly 10 away is outside a radius of
    // 10. A NaN coordinate makes the length NaN, which compares false with every radius, even
    // infinity.
    static bool Within(const xEntity::eEntity* entity, const xEntity::eEntity* owner, float radius) {
        return (entity->Position() - owner->Position()).Length() < radius;
    }
    // What the sensor saw when every visor walked every listed unit and building.
    static Entities Walked(xEntity::eEntity* owner, int listIndex) {
        Entities seen;
        const Game::KingdomDescriptor* own = SideOf(owner);
        const float radius = Sensor::Find(owner)->GetViewRadius();
        const auto* units = Game::UnitsObserver::Get();
        const auto append = [&](const Game::KingdomDescriptor& kingdom) {
            // A kingdom without a list adds nothing, and empty slots in a list are stepped over.
            // The owner itself is not filtered out: at distance 0 it passes any positive radius.
            if (const auto* list = units->Units(kingdom))
                for (xEntity::eEntity* unit : *list)
                    if (unit && Within(unit, owner, radius)) seen.push_back(unit);
        };
        // Fellows come from the owner's own list alone, with no relation lookup and no buildings.
        // That is why a kingdom unknown to the registry still has fellows.
        if (listIndex == Sensor::FELLOWS) {
            append(*own);
            return seen;
        }
        const int relation = listIndex == Sensor::ALLIES ? Game::Diplomacy::ALLY : listIndex == Sensor::ENEMIES ? Game::Diplomacy::ENEMY : Game::Diplomacy::NEUTRAL;
        // The expected order is fixed here: units first, kingdom by kingdom in registry order,
        // then buildings in the observer's order. Changing either loop changes what the sensor is
        // required to return.
        for (const auto& kingdom : *Game::Kingdoms::Get())
            if (Game::AI::KingdomRelation(*own, kingdom->GetDescriptor()) == relation) append(kingdom->GetDescriptor());
        for (xEntity::eEntity* building : Game::BuildingObserver::Get()->GetBuildings()) {
            const Game::KingdomDescriptor* side = building ? SideOf(building) : nullptr;
            if (side && Game::AI::KingdomRelation(*own, *side) == relation && Within(building, owner, radius)) seen.push_back(building);
        }
        return seen;
    }
    // Deleted owners are skipped, but the flag is read through the pointer, so the caller must
    // drop entities from the vector before they are freed.
    void ExpectEveryListAsWalked(const Entities& sensors, const char* when) {
        for (xEntity::eEntity* owner : sensors) {
            if (owner->Deleted()) continue;
            Sensor& sensor = *Sensor::Find(owner);
            sensor.UpdateVisors();
            for (int list = 0; list < Sensor::LIST_COUNT; ++list) {
                const Entities seen(sensor.GetList(list).begin(), sensor.GetList(list).end());
                EXPECT_EQ(seen, Walked(owner, list)) << when << ": unit " << owner->ActorId() << ", list " << list;
            }
        }
    }
    // A spread that crosses many cells of the storage, a few on the same spot, deterministic.
    static Vec3 Spot(int i) {
        // Spot(0) is (-30, -23, 0) and Spot(1) is (7, -17, 1). The remainders keep x within
        // -30..30, y within -23..23 and z within 0..2, so many pairs fall on either side of the
        // radius of 10.
        return Vec3(static_cast<float>((i * 37) % 61) - 30.0f, static_cast<float>((i * 53) % 47) - 23.0f, static_cast<float>(i % 3));
    }
};

TEST_F(SightTest, SeesWhatAWalkOverTheObserversListsSeesInTheSameOrder) {
    const char* const kingdoms[] = {"red", "blue", "grey"};
    Entities knights;
    // Index modulo 3 picks the kingdom, giving twenty knights each. The later loops address
    // knights by this index.
    for (int i = 0; i < 60; ++i) knights.push_back(Knight(kingdoms[i % 3], Spot(i)));
    for (int i = 0; i < 20; ++i) {
        xEntity::eEntity* tower = Spawn("tower");
        const Vec3 at = Spot(100 + i);
        tower->SetPlacement(&at, nullptr);
        Game::EntityNationality::Find(tower)->SetFatherland(Game::KingdomDescriptor(eTag(kingdoms[i % 3])));
    }
    // A kingdom the kingdoms registry and the diplomacy do not hold: its units see only their
    // fellows, and nobody else sees them or its towers.
    for (int i = 0; i < 6; ++i) knights.push_back(Knight("green", Spot(200 + i)));
    for (int i = 0; i < 3; ++i) {
        xEntity::eEntity* tower = Spawn("tower");
        const Vec3 at = Spot(300 + i);
        tower->SetPlacement(&at, nullptr);
        Game::EntityNationality::Find(tower)->SetFatherland(Game::KingdomDescriptor(eTag("green")));
    }
    ExpectEveryListAsWalked(knights, "placed");

    // Moves across cells, removals, and units that change sides (their lists close up).
    for (int i = 0; i < 60; i += 4) {
        const Vec3 to = Spot(i + 7) + Vec3(0.5f, -0.25f, 0.0f);
        knights[i]->SetPlacement(&to, nullptr);
    }
    // Deletes seven knights (1, 10, 19 and so on up to 55). They stay readable until the quant, so
    // the next loop can still ask knight 37, which is in both series, whether it is deleted.
    for (int i = 1; i < 60; i += 9) xEntity::Delete(knights[i]);
    for (int i = 2; i < 60; i += 7)
        if (!knights[i]->Deleted()) Game::EntityNationality::Find(knights[i])->SetFatherland(Game::KingdomDescriptor(eTag("blue")));
    ExpectEveryListAsWalked(knights, "changed");
    std::erase_if(knights, [](const xEntity::eEntity* knight) { return knight->Deleted(); });  // freed by the quant
    // The same comparison is repeated once the deleted units are really gone, since the state
    // before and after the quant can differ in the observers' lists.
    Quant();
    ExpectEveryListAsWalked(knights, "after the quant");
}

TEST_F(SightTest, AnEntityOnTheRimOrWithAPositionThatIsNoNumberIsNotSeen) {
    xEntity::eEntity* scout = Knight("red", Vec3(0.0f, 0.0f, 0.0f));
    // The only enemy expected: 9.999 is just below the radius, while the next one stands at
    // exactly 10.
    xEntity::eEntity* near = Knight("blue", Vec3(0.0f, 9.999f, 0.0f));
    Knight("blue", Vec3(10.0f, 0.0f, 0.0f));
    // Its ground distance is sqrt(72), about 8.5, but in space it is sqrt(108), about 10.4.
    Knight("blue", Vec3(6.0f, 6.0f, 6.0f));  // within 10 on the ground, not in space
    Knight("blue", Vec3(std::nanf(""), 0.0f, 0.0f));
    Sensor& sensor = *Sensor::Find(scout);
    sensor.UpdateVisors();
    EXPECT_EQ(Entities(sensor.GetList(Sensor::ENEMIES).begin(), sensor.GetList(Sensor::ENEMIES).end()), Entities{near});
    // With an infinite radius three of the four blue knights are seen; the one with a NaN
    // coordinate still fails the comparison.
    sensor.SetViewRadius(std::numeric_limits<float>::infinity());
    sensor.UpdateVisors();
    EXPECT_EQ(sensor.GetList(Sensor::ENEMIES).size(), 3u) << "an endless radius sees every enemy placed at a number";
    // No length is below -1, not even the scout's distance of 0 to itself, so the fellows list
    // must be empty as well.
    sensor.SetViewRadius(-1.0f);
    sensor.UpdateVisors();
    for (int list = 0; list < Sensor::LIST_COUNT; ++list) EXPECT_TRUE(sensor.GetList(list).empty()) << list;
}

}  // namespace
}  // namespace AITest

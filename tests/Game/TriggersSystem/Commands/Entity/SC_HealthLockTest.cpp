// "Health lock" on the sample level: each entity reached says so and gets its lock, unlocking
// clears the global lock too, the raw variant's order of types and passes, the zone variant's
// kingdom, the name variant's zone, and modes outside the two.
#include "Game/TriggersSystem/Commands/Entity/SC_HealthLock.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/EntityToString.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/SceneExtenders/HealthManager.h"
#include "OrdersFixture.h"
#include "engine/core/ConsoleCapture.h"

namespace {

class HealthLockTest : public OrdersTest::OrdersFixture {
protected:
    // The extender is dereferenced unchecked, so the entity must have health. The two locks it
    // holds, local and global, are read separately by the tests.
    static const Game::Health& HealthOf(const xEntity::eEntity* entity) { return *Game::FindExtender<Game::Health>(entity); }
    static std::string Locked(const xEntity::eEntity* entity) { return "Health locked to " + Utility::EntityToString(entity); }
    static std::string Unlocked(const xEntity::eEntity* entity) { return "Health unlocked to " + Utility::EntityToString(entity); }
    // The console lines the script text writes.
    static std::vector<string> Lines(const std::string& text) {
        // A new capture for each call returns the lines of that run alone, and it has to exist
        // before the text runs.
        xConsole::eCapture console;
        Run(text);
        return console.Lines();
    }
};

TEST_F(HealthLockTest, LockAndUnlockEachTaggedEntity) {
    // Mode 0 locks and mode 1 unlocks. One line is spelled out in full so that the format is
    // pinned here; the helper builds its text with EntityToString and would follow a change in it.
    EXPECT_EQ(Lines(R"({sc_unit_health_lock_tag 0 "hero" ""})"),
              (std::vector<string>{"Health locked to entity{name = 'hero_warrior', id = '2'}", Locked(Entity(3))}));
    EXPECT_TRUE(HealthOf(Entity(2)).LocalLock());
    EXPECT_TRUE(HealthOf(Entity(3)).LocalLock());

    // The mission's global lock (what zqGlobalHealthLock switches) goes with the local one.
    ASSERT_NE(Game::HealthManager::Get(), nullptr);
    // Switched at the manager, not on the entity: the next line makes sure that it reached the
    // health of entity 3, otherwise the unlock below would prove nothing.
    Game::HealthManager::Get()->GlobalLock();
    ASSERT_TRUE(HealthOf(Entity(3)).GlobalLock());
    EXPECT_EQ(Lines(R"({sc_unit_health_lock_tag 1 "hero" "tavern_yard"})"),
              (std::vector<string>{"Health unlocked to entity{name = 'hero_warrior', id = '2'}",
                                   "Health unlocked to entity{name = 'hero_warrior', id = '3'}"}));
    EXPECT_FALSE(HealthOf(Entity(3)).LocalLock() || HealthOf(Entity(3)).GlobalLock());
    EXPECT_FALSE(HealthOf(Entity(2)).LocalLock() || HealthOf(Entity(2)).GlobalLock());

    // Each text fails on one point: a mode above or below the two, a zone without heroes, and an
    // empty tag, which chooses nobody. The check after the loop shows that no lock was set
    // silently either.
    for (const char* text : {R"({sc_unit_health_lock_tag 2 "hero" ""})", R"({sc_unit_health_lock_tag -1 "hero" ""})",
                             R"({sc_unit_health_lock_tag 0 "hero" "market"})", R"({sc_unit_health_lock_tag 0 "" ""})"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Lines(text).empty());
    }
    EXPECT_FALSE(HealthOf(Entity(2)).LocalLock() || HealthOf(Entity(2)).GlobalLock());
}

TEST_F(HealthLockTest, TheRawVariantTakesUnitsTypeByTypeThenBuildings) {
    Kingdoms().AddKingdom(Game::KingdomDescriptor(eTag("k3")));
    xEntity::eEntity* sheltered = Soldier("k3", {}, 31.0f, 28.0f, "sheltered");
    // The k2 soldier is spawned before the k1 soldier on purpose: the expected lines have k1
    // first, which the order of spawning would not give.
    xEntity::eEntity* soldier2 = Soldier("k2", {});
    xEntity::eEntity* soldier1 = Soldier("k1", {});
    xEntity::eEntity* tower = SpawnOf("tower", "k2");
    // The tower is named second but comes after the sheltered unit, since buildings wait until the
    // units of all the types are done. Tavern is matched in spite of its capital.
    EXPECT_EQ(Lines(R"({sc_unit_health_lock_class 0 "soldier tower sheltered Tavern" "" ""})"),
              (std::vector<string>{Locked(soldier1), Locked(soldier2), Locked(sheltered),
                                   Locked(tower), Locked(Entity(1))}))
        << "units of each kingdom in the kingdoms' order, type by type, then the buildings type by type";
    // The tavern is of k1, so the limit to k2 leaves one soldier and the tower.
    EXPECT_EQ(Lines(R"({sc_unit_health_lock_class 1 "soldier tower tavern" "k2" ""})"),
              (std::vector<string>{Unlocked(soldier2), Unlocked(tower)}));
    EXPECT_EQ(Lines(R"({sc_unit_health_lock_class 0 "soldier tavern sheltered" "k1" "tavern_yard"})"),
              (std::vector<string>{Locked(Entity(1))}))
        << "the k1 soldier stands outside the yard, the sheltered one is of k3";
    EXPECT_TRUE(Lines(R"({sc_unit_health_lock_class 0 "soldier" "k9" ""})").empty());
}

TEST_F(HealthLockTest, TheZoneVariantNeedsAZoneAndAKingdom) {
    Soldier("k1", {}, 60.0f, 60.0f);
    // This variant takes no types: every unit and building of the kingdom in the zone is reached.
    // Entity 3 is in the yard but of k2, and the k1 soldier at (60, 60) is outside.
    EXPECT_EQ(Lines(R"({sc_unit_health_lock_zone 0 "tavern_yard" "k1"})"),
              (std::vector<string>{"Health locked to entity{name = 'hero_warrior', id = '2'}", Locked(Entity(1))}));
    // An empty or unknown zone reaches nobody here, whereas in the tag, raw and name variants it
    // lifts the limit. An empty kingdom does not stand for all of them either.
    for (const char* text : {R"({sc_unit_health_lock_zone 0 "" "k1"})", R"({sc_unit_health_lock_zone 0 "tavern_yard" ""})",
                             R"({sc_unit_health_lock_zone 0 "moon" "k1"})", R"({sc_unit_health_lock_zone 2 "tavern_yard" "k1"})"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Lines(text).empty());
    }
}

TEST_F(HealthLockTest, TheNameVariantKeepsToItsZone) {
    Name(Entity(3), "rival");
    // Entity 3 has the name but is not in the market, so it is left alone. The last run names a
    // zone the mission lacks, which limits nothing, and gets the lock.
    EXPECT_TRUE(Lines(R"({sc_unit_health_lock_name 0 "rival" "market"})").empty());
    EXPECT_TRUE(Lines(R"({sc_unit_health_lock_name 0 "nobody" ""})").empty());
    EXPECT_EQ(Lines(R"({sc_unit_health_lock_name 0 "rival" "nowhere"})"), (std::vector<string>{Locked(Entity(3))}));
    EXPECT_TRUE(HealthOf(Entity(3)).LocalLock());
}

}  // namespace

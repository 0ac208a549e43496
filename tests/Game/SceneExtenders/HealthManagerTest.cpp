// The global health lock: what GlobalLock reaches (the observers' buildings and units, entities
// entering afterwards), unlocking, the per-entity locks, and the console command.
#include "Game/SceneExtenders/HealthManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Buildings/BuildingEventData.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/SceneExtenders/WorldManagersFixture.h"
#include "Game/Units/UnitEventData.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/net/Multiplayer.h"
#include "engine/script/Console.h"

namespace {

using Game::Health;
using Game::HealthManager;

// Checks that the global health lock, switched by the manager or by the console command, reaches
// the entities the building and unit observers list and those that enter while it is on. The
// helpers spawn an entity and then send the event that announces it, because spawning alone puts
// it in no observer's list. The tests then read the lock flags from each entity's health. The
// local lock is kept apart from the global one, so a global unlock leaves it in place.
class HealthManagerTest : public WorldModelTest::WorldManagersFixture {
protected:
    void SetUp() override {
        WorldManagersFixture::SetUp();
        AddKingdoms({"red", "blue"});
        Define("soldier", R"({extenders {"unit"} {"entitynationality"} {"health" {value_new {max 100.0}}}})");
        Define("hall", R"({extenders {"building"} {"entitynationality"} {"health" {value_new {max 100.0}}}})");
    }
    // A unit of the kingdom, announced as units announce themselves.
    xEntity::eEntity* UnitOf(const char* kingdom) {
        xEntity::eEntity* unit = Spawn("soldier");
        // The kingdom is set before the event goes out, so whoever hears the event finds the unit
        // already belonging to it.
        Game::EntityNationality::Find(unit)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
        eEvent(Game::Unit::EV_UNIT_APPEARED, new Game::UnitEventData(unit)).Send();
        return unit;
    }
    // Sets no kingdom on the hall: the set-up event alone is enough for the lock to reach it.
    xEntity::eEntity* Building() {
        xEntity::eEntity* hall = Spawn("hall");
        eEvent(Game::BuildingObserver::EV_BUILDING_SET_UP, new Game::BuildingEventData(Game::FindExtender<Game::Building>(hall))).Send();
        return hall;
    }
    // Dereferences the lookup at once, so the entity must have the health extender; "rock" below
    // has none.
    static Health& Of(xEntity::eEntity* entity) { return *Game::FindExtender<Health>(entity); }
};

TEST_F(HealthManagerTest, TheLockReachesListedBuildingsAndUnitsAndEveryNewcomer) {
    xEntity::eEntity* red = UnitOf("red");
    xEntity::eEntity* blue = UnitOf("blue");
    xEntity::eEntity* hall = Building();
    xEntity::eEntity* unlisted = Spawn("soldier");  // never announced
    xConsole::eCapture console;
    HealthManager::Get()->GlobalLock();
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Global Health lock "}));
    for (xEntity::eEntity* e : {red, blue, hall}) EXPECT_TRUE(Of(e).GlobalLock());
    EXPECT_FALSE(Of(unlisted).GlobalLock()) << "the observers do not list it";
    // A locked health ignores the new value: it stays at its full 100 rather than dropping to 10.
    Of(red).SetValue(10.0f);
    EXPECT_EQ(Of(red).GetValue(), 100.0f);

    xEntity::eEntity* newcomer = Spawn("soldier");
    EXPECT_TRUE(Of(newcomer).GlobalLock()) << "entering while the lock is on";

    Of(red).SetLocalLock(true);
    HealthManager::Get()->GlobalUnlock();
    EXPECT_EQ(console.Lines().back(), "Global Health unlock ");
    EXPECT_FALSE(Of(red).GlobalLock());
    EXPECT_TRUE(Of(red).LocalLock()) << "a script's lock stays";
    EXPECT_FALSE(Of(hall).GlobalLock());
    // The newcomer was locked on entering but never announced, so the unlock, which goes by the
    // observers' lists, passes it by.
    EXPECT_TRUE(Of(newcomer).GlobalLock()) << "not listed by the observers";
    EXPECT_FALSE(Of(Spawn("soldier")).GlobalLock()) << "no longer locking newcomers";
}

TEST_F(HealthManagerTest, ThePerEntityLocksLeaveEntitiesWithoutHealthAlone) {
    Define("rock", "{radius 1.0}");
    xEntity::eEntity* soldier = Spawn("soldier");
    Game::HealthLocker::LockLocal(soldier);
    Game::HealthLocker::LockGlobal(soldier);
    EXPECT_TRUE(Of(soldier).LocalLock());
    EXPECT_TRUE(Of(soldier).GlobalLock());
    Game::HealthLocker::UnlockLocal(soldier);
    Game::HealthLocker::UnlockGlobal(soldier);
    EXPECT_FALSE(Of(soldier).LocalLock() || Of(soldier).GlobalLock());
    // These two calls have no expectation after them: the test passes if an entity without health
    // and a null entity are simply passed over.
    Game::HealthLocker::LockLocal(Spawn("rock"));
    Game::HealthLocker::LockGlobal(nullptr);
}

TEST_F(HealthManagerTest, TheConsoleCommandTakesABoolAndIsRefusedInAMultiplayerGame) {
    xEntity::eEntity* red = UnitOf("red");
    EXPECT_TRUE(xConsole::ExecString("zqGlobalHealthLock true"));
    EXPECT_TRUE(Of(red).GlobalLock());
    EXPECT_TRUE(xConsole::ExecString("{zqGlobalHealthLock false}"));
    EXPECT_FALSE(Of(red).GlobalLock());

    xDebug::eCapture reports;
    EXPECT_FALSE(xConsole::ExecString("zqGlobalHealthLock abc"));
    EXPECT_FALSE(xConsole::ExecString("zqGlobalHealthLock \"true\""));
    // The bare word abc and the quoted "true" both count as strings, so the same report is
    // expected twice.
    EXPECT_EQ(reports.Texts(), (std::vector<string>(2, "zqGlobalHealthLock: type of expr is wrong <string> (req <bool>)")));
    EXPECT_FALSE(Of(red).GlobalLock());

    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    xConsole::eCapture console;
    EXPECT_FALSE(xConsole::ExecString("zqGlobalHealthLock true"));
    Game::Multiplayer::Done();
    EXPECT_FALSE(Of(red).GlobalLock());
    EXPECT_EQ(console.Lines(), (std::vector<string>{"zqGlobalHealthLock: refused in a multiplayer game"}));

    // Without a scene the command fails even outside a multiplayer game.
    xScene::Close();
    EXPECT_FALSE(xConsole::ExecString("zqGlobalHealthLock true"));
}

}  // namespace

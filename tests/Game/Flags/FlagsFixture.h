#pragma once
// The fixture of the flag tests: the death fixture's scene (kingdoms "red" and "blue", enemies;
// heroes with a grave and purses of 10 and 50) with the flags registered, a third kingdom "green"
// (an enemy of blue, allied with red), red holding 500 gold, and the four flag definitions with
// their previews.
#include <gtest/gtest.h>

#include "Game/Death/DeathFixture.h"
#include "Game/Flags/FlagEvents.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Flags/FlagView.h"
#include "Game/Flags/OrderFlag.h"
#include "Game/Flags/RegisterFlags.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/SceneExtenders/DaysCounter.h"
#include "Game/Units/Unit.h"
#include "engine/core/Event.h"
#include "engine/entity/Delete.h"

namespace FlagsTest {

class FlagsFixture : public DeathTest::DeathFixture {
protected:
    void SetUp() override {
        DeathFixture::SetUp();
        Game::RegisterFlags();
        AddKingdoms({"green"});
        SetWar("red", "blue", 1);
        SetWar("green", "blue", 1);
        SetWar("red", "green", 2);
        Kingdom("red").SetTreasure(Game::TreasureKeeper::MONEY, 500.0f);
        Kingdom("green").SetTreasure(Game::TreasureKeeper::MONEY, 500.0f);
        for (const char* kind : {"flag_explore", "flag_fear"}) {
            const std::string extender = std::string(kind) == "flag_explore" ? "exploreflag" : "fearflag";
            Define(kind, R"({extenders {")" + extender + R"("} {"flagview"} {"entitynationality"}})");
        }
        for (const char* kind : {"flag_attack", "flag_protect", "flag_attack_multi", "flag_protect_multi",
                                 "flag_fear_multi", "flag_explore_multi"})
            Define(kind, R"({extenders {"flagview"}})");
    }

    static void SetWar(const char* a, const char* b, int relation) {
        Diplomacy().SetRelation(K(a), K(b), relation);
        Diplomacy().SetRelation(K(b), K(a), relation);
    }
    static Game::Kingdom& Kingdom(const char* name) { return *Kingdoms().FindKingdom(K(name)); }
    static float Gold(const char* name) { return Kingdom(name).Get(Game::TreasureKeeper::MONEY); }
    static float Purse(const xEntity::eEntity* hero) {
        return Game::Unit::GetPersonalMoney(hero) + Game::Unit::FromEntity(hero)->TaxCard()->Keeper().Get(Game::TreasureKeeper::MONEY);
    }
    // Puts the kingdom's order of that kind on the target with the prize; the flag.
    static Game::Flags::Flag* Order(const char* kingdom, xEntity::eEntity* target, int kind, float prize) {
        Game::Flags::Flag* flag = Game::Flags::AttachOrderFlag(Kingdom(kingdom), target, kind);
        EXPECT_NE(flag, nullptr);
        if (flag) {
            EXPECT_TRUE(Game::Flags::PlaceOrderWithPrize(Kingdom(kingdom), *flag, prize));
        }
        return flag;
    }
    static void NewDay(int day) { eEvent(7000178, new Game::NewDayEventData(day)).Send(); }
};

}  // namespace FlagsTest

#pragma once
// The fixture of the parties: the AI fixture's knights (which obey orders through recording
// stand-ins and keep their party slot), each with a notification log, of the kingdom red; a
// "tavern" of red with a party builder.
#include <gtest/gtest.h>

#include <vector>

#include "Game/AI/AIFixture.h"
#include "Game/AI/Parts/PartsBuilder.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/AI/Parts/PartyEventData.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "engine/core/QuantClock.h"
#include "support/EventRecorder.h"

namespace AITest {

class PartiesFixture : public AIFixture {
protected:
    void SetUp() override {
        extraExtenders = R"({"notify_log"})";
        AIFixture::SetUp();
        WorldModelTest::NotifyLog::Codes() = {Game::AI::PartsBuilder::NC_CASTING_ENDED};
        Define("tavern", R"({extenders {"building"} {"entitynationality"} {"ideath.testdeath"} {"entityclasses" "building"} {"parts_builder"}})");
        eQuantImpl::current = 1000;
    }
    void TearDown() override {
        WorldModelTest::NotifyLog::Codes().clear();
        AIFixture::TearDown();
    }
    static Game::KingdomDescriptor Red() { return Game::KingdomDescriptor(eTag("red")); }
    static Game::AI::PartsObserver& Parts() { return *Game::AI::PartsObserver::Get(); }
    static xEntity::eEntity* Tavern(const char* kingdom = "red") {
        xEntity::eEntity* tavern = Spawn("tavern");
        Game::EntityNationality::Find(tavern)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
        return tavern;
    }
    static Game::AI::PartsBuilder& Builder(xEntity::eEntity* tavern) { return *Game::AI::PartsBuilder::FromEntity(tavern); }
    static std::vector<unsigned> Heard(xEntity::eEntity* unit) { return Game::FindExtender<WorldModelTest::NotifyLog>(unit)->codes; }
    // A party of red made of the knights, ranks in argument order; its id.
    static int PartyOf(std::initializer_list<xEntity::eEntity*> knights) {
        Game::AI::PartyData picks;
        int rank = 0;
        for (xEntity::eEntity* knight : knights) picks.AddMember(knight, rank++);
        return Parts().CreateParty(Red(), picks);
    }
    static void Later(float seconds) { eQuantImpl::current += static_cast<uint32_t>(seconds * 1000.0f); }
};

}  // namespace AITest

// The jailer (an entity extender of the world model, tested here on the sample tavern, whose shop
// offers "hero_warrior"): a guild that loses a member takes every resident hero of a type it offers,
// each told so once (notification 82).
#include "Game/EntityExtenders/Jailer.h"

#include <gtest/gtest.h>

#include <vector>

#include "Game/Buildings/BuildingEventData.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Home.h"
#include "TradingFixture.h"
#include "Game/Units/Unit.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"

namespace {

// Counts the notifications 82 its hero receives.
class GuildCall : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "guild_call";
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new GuildCall; }
    void OnNotify(xEntity::eNotify& notify) override {
        if (notify.Code() == xEntity::NC_Attach::ID) Notify(Game::Jailer::NC_GO_TO_GUILD);
        if (notify.Code() == Game::Jailer::NC_GO_TO_GUILD) ++calls;
    }
    int calls = 0;
};

class JailerTest : public TradingTest::TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        Utility::RegisterEntityExtender<GuildCall>();
        Define("jail", R"({extenders {"building"} {"entitynationality"} {"home"} {"jailer"}})");
    }
    static int Calls(xEntity::eEntity* hero) { return Game::FindExtender<GuildCall>(hero)->calls; }
};

TEST_F(JailerTest, AGuildLosingAMemberTakesEveryOfferedHeroOfTheJail) {
    xEntity::eEntity* tavern = Place("tavern", "red", {32.0f, 16.0f, 0.0f});
    xEntity::eEntity* jail = Place("jail", "red", {10.0f, 10.0f, 0.0f});
    std::vector<xEntity::eEntity*> heroes;
    for (int i = 0; i < 2; ++i) {
        xEntity::eEntity* hero = Spawn("hero_warrior");
        hero->ExtenderCreate(GuildCall::NAME);
        heroes.push_back(hero);
        ASSERT_TRUE(Game::GetHome(jail)->AddUnit(hero));
    }
    eEvent(Game::Building::EV_MEMBER_DELETED, new Game::MemberDeletedEventData(tavern, nullptr)).Send();
    for (xEntity::eEntity* hero : heroes) {
        EXPECT_EQ(Calls(hero), 1);
        EXPECT_EQ(Game::Unit::GetOwnerBuilding(hero), tavern);
    }

    // A guild that offers none of them takes nobody.
    xEntity::eEntity* jail2 = Place("jail", "red", {12.0f, 10.0f, 0.0f});
    eEvent(Game::Building::EV_MEMBER_DELETED, new Game::MemberDeletedEventData(jail2, nullptr)).Send();
    for (xEntity::eEntity* hero : heroes) EXPECT_EQ(Calls(hero), 1);
}

}  // namespace

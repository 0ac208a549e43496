// The splash a unit shows where it is hit: the shared default, a definition's own effect and
// place, empty ones, and healing.
#include "Game/Fighting/SplashHitProperty.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/Fighting/RegisterFighting.h"

namespace {

using Game::SplashHitProperty;
using Strings = std::vector<std::string>;

// Hits units with different splash_hit properties and checks which effect entity hangs at which
// bone. SetUp registers the property and defines the two effect entities before Unit defines and
// spawns a unit from an id and the property text. ShowSplashHit then links the effect to the unit,
// and Linked reads it back as "effect@bone".
class SplashHitTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Game::RegisterFighting();
        Define("blood_splash", R"({skeleton {bone "root"}})");
        Define("green_splash", R"({skeleton {bone "root"}})");
    }
    xEntity::eEntity* Unit(const std::string& id, const std::string& property) {
        Define(id, R"({skeleton {bone "root" {bone "chest_fx_point"} {bone "belly"}}} )" + property);
        return Spawn(id);
    }
};

TEST_F(SplashHitTest, AnEntityWithoutThePropertySplashesBloodAtItsChest) {
    xEntity::eEntity* plain = Unit("plain", "");
    const SplashHitProperty& splash = SplashHitProperty::Of(plain);
    // Comparing addresses shows that a unit without the property gets the one shared object, not
    // an equal copy.
    EXPECT_EQ(&splash, &SplashHitProperty::SharedDefault());
    EXPECT_EQ(splash.effect, eTag("blood_splash"));
    EXPECT_EQ(splash.place, eTag("chest_fx_point"));
    ASSERT_NE(Game::ShowSplashHit(plain, 10.0f), nullptr);
    EXPECT_EQ(Linked(plain), (Strings{"blood_splash@chest_fx_point"}));
}

TEST_F(SplashHitTest, WhatADefinitionGivesDecidesTheSplash) {
    struct Case {
        const char* id;
        const char* property;
        float damage;
        Strings linked;
    };
    // A field the definition leaves out keeps its default: keeps_place gives a name alone, so
    // green_splash hangs at chest_fx_point. The healed and untouched units have the default
    // property and would splash blood for damage above 0; at -5 and 0 nothing is linked.
    const Case cases[] = {
        {"slime", R"({properties {"splash_hit" {name "green_splash"} {place "belly"}}})", 5.0f, {"green_splash@belly"}},
        {"keeps_place", R"({properties {"splash_hit" {name "green_splash"}}})", 5.0f, {"green_splash@chest_fx_point"}},
        {"no_name", R"({properties {"splash_hit" {name ""}}})", 5.0f, {}},
        {"no_place", R"({properties {"splash_hit" {place ""}}})", 5.0f, {}},
        {"healed", "", -5.0f, {}},
        {"untouched", "", 0.0f, {}},
    };
    for (const Case& c : cases) {
        xEntity::eEntity* unit = Unit(c.id, c.property);
        Game::ShowSplashHit(unit, c.damage);
        EXPECT_EQ(Linked(unit), c.linked) << c.id;
    }
    // A null unit is accepted and gives a null effect.
    EXPECT_EQ(Game::ShowSplashHit(nullptr, 5.0f), nullptr);
}

}  // namespace

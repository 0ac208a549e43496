// The audible property: an entity's own value or the shared default, and its saved form.
#include "Game/EntityExtenders/AudibleProperty.h"

#include <gtest/gtest.h>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/WorldModelFixture.h"

namespace {

// Adds nothing to the fixture. It gives the tests a suite name of their own with the shared
// helpers to define, spawn, store and load entities.
class AudiblePropertyTest : public WorldModelTest::WorldFixture {};

TEST_F(AudiblePropertyTest, AnEntityWithoutItsOwnInstanceStaysAudible) {
    Define("peasant", "{radius 0.5}");
    xEntity::eEntity* peasant = Spawn("peasant");
    EXPECT_EQ(Utility::FindProperty<Game::AudibleProperty>(peasant), nullptr);
    // FindProperty answers null when the entity has no instance, while GetProperty falls back to
    // the one shared object, compared here by address.
    EXPECT_EQ(Utility::GetProperty<Game::AudibleProperty>(peasant), &Game::AudibleProperty::SharedDefault());
    // Without an own instance the call changes nothing. Writing into the shared default would
    // silence every entity that relies on it.
    Game::AudibleProperty::Set(peasant, false);
    EXPECT_TRUE(Game::AudibleProperty::IsSet(peasant));
    EXPECT_TRUE(Game::AudibleProperty::SharedDefault().Audible()) << "the shared default never changes";
    // A null entity counts as audible, so callers need no check before asking.
    EXPECT_TRUE(Game::AudibleProperty::IsSet(nullptr));
}

TEST_F(AudiblePropertyTest, AnInaudibleEntitySavesTheBareKeyAndLoadsBackInaudible) {
    Define("hero", R"({properties {"audible"}})");
    xEntity::eEntity* hero = Spawn("hero");
    ASSERT_NE(Utility::FindProperty<Game::AudibleProperty>(hero), nullptr);
    EXPECT_TRUE(Game::AudibleProperty::IsSet(hero));
    // Audible is the state without a key, so a save that lacks "val" loads as audible.
    EXPECT_EQ(Store(hero).find("val"), std::string::npos) << "an audible one writes nothing";

    Game::AudibleProperty::Set(hero, false);
    EXPECT_FALSE(Game::AudibleProperty::IsSet(hero));
    const std::string saved = Store(hero);
    // The key is written without a value, because its presence alone means inaudible.
    EXPECT_NE(saved.find("{audible\n\t\t\t{val}\n"), std::string::npos) << saved;
    EXPECT_FALSE(Game::AudibleProperty::IsSet(Load(saved)));
}

TEST_F(AudiblePropertyTest, TheKeyMeansTheOtherValueWhateverFollowsIt) {
    // Even "true" behind the key gives an inaudible entity: the value is not looked at.
    Define("mute", R"({properties {"audible" {val true}}})");
    EXPECT_FALSE(Game::AudibleProperty::IsSet(Spawn("mute"))) << "instances copy the definition's value";
}

}  // namespace

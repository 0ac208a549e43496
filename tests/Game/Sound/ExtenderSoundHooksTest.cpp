// The sounds that extenders raise reach the sound logic through the hooks it installs when it
// registers: a home's visitors start and stop the people's ambient, an opened chest plays its play
// list.
#include <gtest/gtest.h>

#include "EntitySoundFixture.h"
#include "Game/EntityExtenders/ExtenderSounds.h"

namespace {

using Strings = std::vector<std::string>;

class ExtenderSoundHooksTest : public SoundTest::EntitySoundFixture {};

TEST_F(ExtenderSoundHooksTest, AHomesVisitorsAndAnOpenedChestSoundOnceTheSoundLogicIsRegistered) {
    Define("house", R"({extenders {"building"} {"sound" {destroyable_building
        {building_people_ambient {desc {template "tavern_people"}}}}}})");
    Define("rock", "{skeleton {bone \"root\"}}");
    xEntity::eEntity* house = Spawn("house");
    Game::SoundHomeVisitorsChanged(house, 1);
    EXPECT_EQ(Playing(), (Strings{"buildings/tavern/people.wav"}));
    Game::SoundHomeVisitorsChanged(house, 0);
    EXPECT_TRUE(Playing().empty());
    Game::SoundChestOpened(Spawn("rock"));
    EXPECT_EQ(Playing(), (Strings{"interface/click.wav"}));
}

}  // namespace

// The interface's queries: an entity's kingdom, and localised texts.
#include "Game/Nationality/EntityKingdom.h"

#include <gtest/gtest.h>

#include "Game/Kingdoms/MissionFixture.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Utility/Localize.h"
#include "engine/core/ConsoleCapture.h"

namespace {

// Checks two small lookups that must give an answer even when there is nothing to find: an entity
// without a nationality yields an empty kingdom and a console line, and a text without a localizer
// yields itself.
class EntityKingdomTest : public KingdomsTest::MissionFixture {};

TEST_F(EntityKingdomTest, AnEntityWithoutNationalityIsNamedOnTheConsole) {
    Define("rock", "{radius 1.0}");
    Define("soldier", "{extenders {\"entitynationality\"}}");
    xEntity::eEntity* rock = Spawn("rock");
    xEntity::eEntity* soldier = Spawn("soldier");
    Game::EntityNationality::Find(soldier)->SetFatherland(Game::KingdomDescriptor(eTag("k1"), true));
    // Starts after the spawns, so only lines written by the queries are captured.
    xConsole::eCapture console;
    EXPECT_EQ(Game::GetEntityKingdom(soldier).GetName(), eTag("k1"));
    EXPECT_EQ(Game::GetEntityKingdom(nullptr).GetName(), eTag::ZERO);
    EXPECT_TRUE(console.Pieces().empty()) << "nothing for null";
    const Game::KingdomDescriptor& none = Game::GetEntityKingdom(rock);
    // Compares addresses: both failures return the same shared empty descriptor, not two equal
    // ones.
    EXPECT_EQ(&none, &Game::GetEntityKingdom(nullptr));
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Entity with name <rock> and id == " + std::to_string(rock->Id().Value()) +
                                                    " with out nationality "}));
}

TEST(LocalizeTest, WithoutALocalizerTheTextStays) {
    // A precondition: with a localizer installed the result could differ. The old content of the
    // output is overwritten by the key.
    ASSERT_EQ(Game::Ui::GlobalLocalizer(), nullptr);
    string output = "old";
    Game::Ui::Localize("#uiTitle", output);
    EXPECT_EQ(output, "#uiTitle");
}

}  // namespace

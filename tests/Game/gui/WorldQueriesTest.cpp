// The interface's world queries: the player's castle and an entity named by its id in text.
#include "Game/gui/WorldQueries.h"

#include <gtest/gtest.h>

#include "Game/Kingdoms/MissionFixture.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/core/ConsoleCapture.h"

namespace {

class FindCastleTest : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        Define("castle", R"({extenders {"building"} {"entitynationality"}})");
        Define("hall", R"({extenders {"building"} {"entitynationality"}})");
        Kingdoms().AddKingdom(ai);
        Kingdoms().AddKingdom(human);
    }
    xEntity::eEntity* Build(const char* id, const Game::KingdomDescriptor& kingdom) {
        xEntity::eEntity* building = Spawn(id);
        Game::EntityNationality::Find(building)->SetFatherland(kingdom);
        return building;
    }
    const Game::KingdomDescriptor ai{eTag("k1"), false};
    const Game::KingdomDescriptor human{eTag("k2"), true};
};

TEST_F(FindCastleTest, WithoutAPlayerTheFirstCastleOfAHumanKingdomIsFound) {
    Build("castle", ai);
    Build("hall", human);
    xEntity::eEntity* castle = Build("castle", human);
    Build("castle", human);
    xConsole::eCapture console;
    EXPECT_EQ(Game::Ui::FindCastle(), castle);
    EXPECT_TRUE(console.Lines().empty());
}

TEST_F(FindCastleTest, NoCastleIsNullWithAConsoleLine) {
    Build("castle", ai);
    Build("hall", human);
    xConsole::eCapture console;
    EXPECT_EQ(Game::Ui::FindCastle(), nullptr);
    EXPECT_EQ(console.Lines(), (std::vector<string>{"FindCastle: can not find any castle!"}));
}

TEST_F(FindCastleTest, ThePlayersKingdomChoosesTheCastleWhateverTheHumanFlag) {
    Build("castle", human);
    xEntity::eEntity* first = Build("castle", ai);
    Build("castle", ai);
    Players().SetCurrentPlayer(Players().CreatePlayer("p1", ai));
    EXPECT_EQ(Game::Ui::FindCastle(), first);
}

TEST_F(FindCastleTest, AnEntityIsFoundByItsIdInText) {
    xEntity::eEntity* hall = Build("hall", ai);
    const std::string id = std::to_string(hall->Id().Value());
    EXPECT_EQ(Game::Ui::FindEntityByIdText(id), hall);
    EXPECT_EQ(Game::Ui::FindEntityByIdText("+" + id), hall);
    for (const char* text : {"", "-", "+", "12a", " 1", "1.0", "99999999999999999999999"})
        EXPECT_EQ(Game::Ui::FindEntityByIdText(text), nullptr) << '"' << text << '"';
    EXPECT_EQ(Game::Ui::FindEntityByIdText(std::to_string(hall->Id().Value() + 65536)), hall)
        << "the number is cut to 16 bits, as -1 names 65535";
}

}  // namespace

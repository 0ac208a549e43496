// The interface's world queries: the player's castle, an entity named by its id in text, a
// kingdom's colour, and selecting an entity.
#include "Game/gui/WorldQueries.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/Utility/SelectionQueries.h"
#include "Game/gui/guiHelpers/NumberTexts.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/core/ConsoleCapture.h"

namespace {

// The computer's kingdom is added before the human one. A search that merely took the first
// kingdom would therefore return the wrong castle, and the tests would notice.
class FindCastleTest : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        // Both kinds of building have the same extenders, so a hall differs from a castle only by
        // its definition name. Build depends on the nationality extender being there.
        Define("castle", R"({extenders {"building"} {"entitynationality"}})");
        Define("hall", R"({extenders {"building"} {"entitynationality"}})");
        Kingdoms().AddKingdom(ai);
        Kingdoms().AddKingdom(human);
    }
    // The owner is set after spawning, through the entity's nationality extender. Build order
    // matters to the tests that expect the first of several castles.
    xEntity::eEntity* Build(const char* id, const Game::KingdomDescriptor& kingdom) {
        xEntity::eEntity* building = Spawn(id);
        Game::EntityNationality::Find(building)->SetFatherland(kingdom);
        return building;
    }
    // The second value is the human flag: k1 is the computer's kingdom and k2 the player's.
    const Game::KingdomDescriptor ai{eTag("k1"), false};
    const Game::KingdomDescriptor human{eTag("k2"), true};
};

TEST_F(FindCastleTest, WithoutAPlayerTheFirstCastleOfAHumanKingdomIsFound) {
    // Two decoys come first, a castle of the wrong kingdom and a hall of the right one. The second
    // human castle then shows that the earlier one wins.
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
    // The capture starts after the buildings are made, so that only lines from the search itself
    // are counted.
    xConsole::eCapture console;
    EXPECT_EQ(Game::Ui::FindCastle(), nullptr);
    EXPECT_EQ(console.Lines(), (std::vector<string>{"FindCastle: can not find any castle!"}));
    EXPECT_EQ(Game::Ui::FindCastleQuietly(), nullptr);
    EXPECT_EQ(console.Lines().size(), 1u) << "the quiet form says nothing";
}

TEST_F(FindCastleTest, TheQuietFormFindsTheSameCastle) {
    xEntity::eEntity* aiCastle = Build("castle", ai);
    xEntity::eEntity* humanCastle = Build("castle", human);
    EXPECT_EQ(Game::Ui::FindCastleQuietly(), humanCastle);
    // With a current player the human flag no longer counts: the same two castles now give the one
    // of k1, although its flag is false.
    Players().SetCurrentPlayer(Players().CreatePlayer("p1", ai));
    EXPECT_EQ(Game::Ui::FindCastleQuietly(), aiCastle);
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
    // The whole text must be a number with at most one sign. A lone sign, a leading space,
    // trailing letters, a fraction and a number too large to read all give null.
    for (const char* text : {"", "-", "+", "12a", " 1", "1.0", "99999999999999999999999"})
        EXPECT_EQ(Game::Ui::FindEntityByIdText(text), nullptr) << '"' << text << '"';
    EXPECT_EQ(Game::Ui::FindEntityByIdText(std::to_string(hall->Id().Value() + 65536)), hall)
        << "the number is cut to 16 bits";
    // For an id of 5 the text is 5 - 65536 = -65531, whose low 16 bits are 5 again.
    EXPECT_EQ(Game::Ui::FindEntityByIdText(std::to_string(static_cast<int>(hall->Id().Value()) - 65536)), hall)
        << "a negative number too: -1 names 65535";
}

TEST_F(FindCastleTest, SelectingAnEntityTellsTheInterface) {
    std::vector<std::array<int32_t, 4>> records;
    // The callback copies the values out while the event is being delivered, so the records do not
    // depend on the event's lifetime.
    KingdomsTest::EventRecorder selections{{Game::Ui::EV_SELECTION_CHANGED}, [&](const eEvent& event) {
                                               records.push_back(event.DataAs<Game::Ui::SelectionEventData>()->values);
                                           }};
    Game::Ui::SelectEntity(nullptr, 256, 1, 2);
    EXPECT_TRUE(records.empty()) << "nothing for null";
    xEntity::eEntity* hall = Build("hall", ai);
    Game::Ui::SelectEntityWithFocus(hall, 1, 7);
    Game::Ui::SelectEntityPlain(hall);
    // The last two values are the arguments given with the focus, 1 and 7; the plain form sends
    // zeros there. The first two are the same for both calls.
    EXPECT_EQ(records, (std::vector<std::array<int32_t, 4>>{{3, 256, 1, 7}, {3, 256, 0, 0}}));
    EXPECT_EQ(Game::Ui::ClearSelection(), nullptr) << "no selection control is current";
    // Without a selection control, clearing also sends no event, so the count stays at the two
    // selections above.
    EXPECT_EQ(records.size(), 2u);
}

TEST_F(FindCastleTest, AKingdomsColourIsItsHexText) {
    Kingdoms().FindKingdom(ai)->SetColor(0xff00a0u);
    EXPECT_EQ(Game::Ui::KingdomColorText(ai), "0xff00a0");
    // A kingdom that was never added has no colour to print, so the text falls back to a colour
    // name instead of a number.
    EXPECT_EQ(Game::Ui::KingdomColorText(Game::KingdomDescriptor(eTag("nobody"), false)), "WHITE");
}

}  // namespace

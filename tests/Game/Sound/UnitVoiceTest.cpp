// The voice lines of units: only the current player's own units speak.
#include "Game/Sound/UnitVoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/PlayerManagement/PlayerManager.h"

namespace {

// A function-level static, because the handler is a plain function with no fixture to write to. It
// lasts from test to test, so SetUp clears it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}
// Adds one entry for each line spoken, such as "red_knight theft".
void Record(xEntity::eEntity* unit, const eTag& ask) { Heard().push_back(xEntity::Name(unit) + " " + ask.str()); }

// Puts a recorder in place of the voice handler and sets up a knight for each of two kingdoms, so
// a test can see which units were allowed to speak.
class UnitVoiceTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Heard().clear();
        // The handler is global: the one before is kept and put back in TearDown.
        m_previous = Game::Sound::SetUnitVoiceHandler(&Record);
        AddKingdoms({"red", "blue"});
        Define("red_knight", R"({extenders {"entitynationality" {fatherland {kingdomdescriptor "red"}} {havefatherland true}}})");
        Define("blue_knight", R"({extenders {"entitynationality" {fatherland {kingdomdescriptor "blue"}} {havefatherland true}}})");
    }
    void TearDown() override {
        Game::Sound::SetUnitVoiceHandler(m_previous);
        UnitFixture::TearDown();
    }

private:
    Game::Sound::UnitVoiceHandler m_previous = nullptr;
};

TEST_F(UnitVoiceTest, OnlyTheCurrentPlayersUnitsSpeak) {
    const eTag ask("theft");
    xEntity::eEntity* red = Spawn("red_knight");
    Game::Sound::NotifyPlayerUnitVoice(red, ask);
    EXPECT_TRUE(Heard().empty()) << "no current player";
    // From here on the current player is of the red kingdom.
    Players().SetCurrentPlayer(Players().CreatePlayer("Alice", Game::KingdomDescriptor(eTag("red"))));
    Game::Sound::NotifyPlayerUnitVoice(red, ask);
    Game::Sound::NotifyPlayerUnitVoice(Spawn("blue_knight"), ask);
    Game::Sound::NotifyPlayerUnitVoice(nullptr, ask);
    Game::Sound::NotifyPlayerUnitVoice(xEntity::xRaw::eId("red_knight").Entity(), ask);
    // Of the five calls one is heard: the first had no current player, and the blue knight, the
    // null unit and the entity reached through the raw id stay silent.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"red_knight theft"}));
}

}  // namespace

// "player.regal_artefact" on the sample level (Alice plays k1): the named kingdom's player gains
// or loses the special spell as its book allows, and the event of the mode goes out either way;
// a kingdom without a player, or another mode, does nothing.
#include "Game/TriggersSystem/Commands/Entity/SC_PlayerRegalArtefact.h"

#include <gtest/gtest.h>

#include "EntityCommandsFixture.h"
#include "Game/Utility/StringEventData.h"
#include "engine/core/ConsoleCapture.h"

namespace {

using namespace Game::TriggerSystem;

// Runs the command and checks two separate results: the spell book of a player, and the events
// sent while the script ran. They are checked apart because an event goes out even when the book
// did not change. Events() returns what one run sent, so its result covers that run alone, while
// the books carry their changes on to the next run.
class PlayerRegalArtefactTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    static const Game::Magic::SpellBook& BookOf(int player) { return Players().GetPlayer(player)->GetSpellBook(); }
    // The regal artefact events as "added x" and "removed x".
    std::vector<string> Events(const std::string& text) {
        std::vector<string> told;
        // The recorder has to exist before Run, since it hears events through its callback while
        // the script executes. It writes into told, which is declared first and so outlives it. An
        // event without string data is kept as "?" instead of being lost.
        KingdomsTest::EventRecorder events(
            {eAtom_SC_Regal_Artefact::EV_REGAL_ARTEFACT_ADDED, eAtom_SC_Regal_Artefact::EV_REGAL_ARTEFACT_REMOVED},
            [&](const eEvent& event) {
                const auto* name = event.DataAs<Game::StringEventData>();
                told.push_back((event.Id() == eAtom_SC_Regal_Artefact::EV_REGAL_ARTEFACT_ADDED ? "added " : "removed ") +
                               (name ? name->Text() : string("?")));
            });
        Run(text);
        return told;
    }
};

TEST_F(PlayerRegalArtefactTest, TheKingdomsPlayerGainsAndLosesTheSpellAndItIsToldEitherWay) {
    // The later counts are measured from here: one successful add gives count + 1, a second add
    // and an unknown spell leave it there, and the removal brings it back to count.
    const int count = BookOf(1).Count();
    xConsole::eCapture console;
    EXPECT_EQ(Events(R"({SC_Regal_Artefact  0 "k1" "divine_wrath"})"), (std::vector<string>{"added divine_wrath"}));
    EXPECT_TRUE(BookOf(1).HasSpell(eTag("divine_wrath")));
    EXPECT_EQ(Events(R"({SC_Regal_Artefact 0 "k1" "divine_wrath"})"), (std::vector<string>{"added divine_wrath"}));
    EXPECT_EQ(BookOf(1).Count(), count + 1) << "held once";
    EXPECT_EQ(Events(R"({SC_Regal_Artefact 0 "k1" "no_such_spell"})"), (std::vector<string>{"added no_such_spell"}));
    EXPECT_EQ(BookOf(1).Count(), count + 1) << "the table lacks it";
    EXPECT_EQ(Events(R"({SC_Regal_Artefact 1 "k1" "divine_wrath"})"), (std::vector<string>{"removed divine_wrath"}));
    EXPECT_FALSE(BookOf(1).HasSpell(eTag("divine_wrath")));
    EXPECT_EQ(Events(R"({SC_Regal_Artefact 1 "k1" "divine_wrath"})"), (std::vector<string>{"removed divine_wrath"}));
    EXPECT_EQ(BookOf(1).Count(), count);
    EXPECT_EQ(Events(R"({SC_Regal_Artefact 2 "k1" "divine_wrath"})"), (std::vector<string>{})) << "another mode";
    EXPECT_TRUE(console.Pieces().empty());
}

TEST_F(PlayerRegalArtefactTest, ItActsOnTheNamedKingdomsPlayerWhoeverIsCurrent) {
    EXPECT_EQ(Events(R"({SC_Regal_Artefact 0 "k2" "divine_wrath"})"), (std::vector<string>{})) << "k2 has no player";
    EXPECT_EQ(Events(R"({SC_Regal_Artefact 0 "" "divine_wrath"})"), (std::vector<string>{}));
    // Creating Bob gives k2 a player but leaves player 1 current, so the spell landing in Bob's
    // book shows that the kingdom decides.
    const int bob = Players().CreatePlayer("Bob", Game::KingdomDescriptor(eTag("k2")));
    EXPECT_EQ(Events(R"({SC_Regal_Artefact 0 "k2" "divine_wrath"})"), (std::vector<string>{"added divine_wrath"}));
    EXPECT_TRUE(BookOf(bob).HasSpell(eTag("divine_wrath"))) << "every peer changes the same book";
    EXPECT_FALSE(BookOf(1).HasSpell(eTag("divine_wrath")));
    EXPECT_EQ(Players().GetCurrentPlayerId(), 1);
    // Before this player existed the same call with an empty kingdom sent nothing; now the empty
    // name matches the descriptor made without a kingdom.
    const int nobody = Players().CreatePlayer("Nobody", Game::KingdomDescriptor());
    EXPECT_EQ(Events(R"({SC_Regal_Artefact 0 "" "divine_wrath"})"), (std::vector<string>{"added divine_wrath"}));
    EXPECT_TRUE(BookOf(nobody).HasSpell(eTag("divine_wrath"))) << "an empty kingdom: the player without a fatherland";
}

}  // namespace

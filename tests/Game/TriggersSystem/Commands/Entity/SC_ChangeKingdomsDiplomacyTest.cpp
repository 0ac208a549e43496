// "Diplomacy" on the sample level (k1 and k2 enemies): a relation set holds both ways and is told
// on the console and by 7000525; unknown kingdoms, the same kingdom twice and relations outside
// the table change nothing.
#include "Game/TriggersSystem/Commands/Entity/SC_ChangeKingdomsDiplomacy.h"

#include <gtest/gtest.h>

#include "EntityCommandsFixture.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "engine/core/ConsoleCapture.h"

namespace {

using Game::KingdomDescriptor;

class ChangeKingdomsDiplomacyTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    // The order of the two kingdoms matters here: the tests set a relation one way and ask for it
    // the other way round to prove that it holds both ways.
    static int Relation(const char* a, const char* b) {
        return Diplomacy().GetRelation(KingdomDescriptor(eTag(a)), KingdomDescriptor(eTag(b))).value;
    }
};

TEST_F(ChangeKingdomsDiplomacyTest, ARelationHoldsBothWaysAndIsTold) {
    // The third kingdom shows that a relation stays with its pair: k1 allied to k2 and k2 hostile
    // to k3 leaves k1 and k3 neutral.
    Kingdoms().AddKingdom(KingdomDescriptor(eTag("k3")));
    KingdomsTest::EventRecorder events({Game::Diplomacy::Diplomacy::EV_RELATION_SET});
    xConsole::eCapture console;
    // The number is the relation: 2 comes back as ALLY here, and 1 as ENEMY in the next run.
    Run(R"({SC_change_kingdoms_diplomacy  "k1" "k2" 2})");
    EXPECT_EQ(Relation("k2", "k1"), Game::Diplomacy::ALLY);
    Run(R"({SC_change_kingdoms_diplomacy "k2" "k3" 1})");
    EXPECT_EQ(Relation("k3", "k2"), Game::Diplomacy::ENEMY);
    EXPECT_EQ(Relation("k1", "k3"), Game::Diplomacy::NEUTRAL);
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Diplomacy relation between kingdom <k1> and kingdom <k2> changed to Ally",
                                                    "Diplomacy relation between kingdom <k2> and kingdom <k3> changed to Enemy"}));
    // Two commands give two events, so a relation is told once and not once for each direction.
    EXPECT_EQ(events.received.size(), 2u);
}

TEST_F(ChangeKingdomsDiplomacyTest, WhatTheDiplomacyCannotHoldChangesNothing) {
    // One recorder spans all the cases, so the check after the loop covers every refused command.
    KingdomsTest::EventRecorder events({Game::Diplomacy::Diplomacy::EV_RELATION_SET});
    struct eCase {
        const char* text;
        const char* error;
    };
    // The cases take an unknown second kingdom, an empty first one, a kingdom paired with itself,
    // and the values just past both ends of the table, 4 and -1.
    const eCase cases[] = {
        {R"({SC_change_kingdoms_diplomacy "k1" "nowhere" 2})", "Kingomnowhere not found!"},
        {R"({SC_change_kingdoms_diplomacy "" "k1" 2})", "Kingom not found!"},
        {R"({SC_change_kingdoms_diplomacy "k1" "k1" 1})", "Can't set relation info between equal kingdoms k1 and k1"},
        {R"({SC_change_kingdoms_diplomacy "k1" "k2" 4})",
         "Diplomacy relation 4 between kingdom <k1> and kingdom <k2> is not one of 0 to 3; nothing changed"},
        {R"({SC_change_kingdoms_diplomacy "k1" "k2" -1})",
         "Diplomacy relation -1 between kingdom <k1> and kingdom <k2> is not one of 0 to 3; nothing changed"},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.text);
        xConsole::eCapture console;
        Run(c.text);
        EXPECT_EQ(console.Lines(), (std::vector<string>{c.error}));
        EXPECT_EQ(console.Pieces().front().mode, xConsole::MODE_ERROR);
        // k1 and k2 begin as enemies and k1 is SAME to itself; checking both after each case shows
        // that a refused command left the table as it was.
        EXPECT_EQ(Relation("k1", "k2"), Game::Diplomacy::ENEMY);
        EXPECT_EQ(Relation("k1", "k1"), Game::Diplomacy::SAME);
    }
    EXPECT_TRUE(events.received.empty());
}

}  // namespace

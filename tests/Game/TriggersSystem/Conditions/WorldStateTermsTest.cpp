// The world-state terms on the sample level (the tavern 1 and hero 2 of k1, hero 3 of k2, all
// inside the zone "tavern_yard"): buildings counted with their construction state, the city
// value, living tagged entities, the random draws they take from the synchronised generator - the
// same on two peers - and the mission's game mode.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/Death/Death.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/TriggersSystem/Commands/Entity/EntityCommandsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Random.h"
#include "engine/entity/Tags.h"
#include "engine/io/Repository.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Location.h"
#include "support/TempFolder.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

// Checks world-state terms by running script text against a prepared level and comparing the
// verdict, the console lines or the number of random draws. The table test changes the world row
// by row, while the random test predicts every draw with a copy of the shared generator. The last
// test leaves single atoms behind: it writes a mission with a drawing trigger, loads it for two
// peers and requires equal generators and equal gold after the run.
class WorldStateTermsTest : public EntityCommandsTest::EntityCommandsFixture {
protected:
    // The entity has to be a building, as the result of the look-up is dereferenced without a
    // check.
    static Game::Building& BuildingOf(xEntity::eEntity* entity) { return *Game::Building::Get(entity); }
    static void Tag(xEntity::eEntity* entity, std::vector<eTag> tags) { xEntity::Tags(entity, tags); }
};

TEST_F(WorldStateTermsTest, EachWorldGivesItsVerdict) {
    const auto nothing = [] {};
    // The measured count stands left of the operator and the script's number right. As unsigned,
    // -1 becomes 4294967295, so 1 and even 0 are below it and neither is above it. A tavern being
    // built at level 0 is left out, while a finished one being upgraded still counts. An unknown
    // kingdom gives false for the building term but an error for the city value.
    ExpectVerdicts({
        // Building exist.
        {"one finished tavern", nothing, R"( {ST_Building_Exist "k1" "tavern" "" 1 "=="})", "true"},
        {"the type in any case", nothing, R"( {ST_Building_Exist "k1" "Tavern" "" 1 "=="})", "true"},
        {"two taverns", [] { SpawnOf("tavern", "k1"); }, R"( {ST_Building_Exist "k1" "tavern" "" 1 "=="})", "false"},
        {"the second at level 0 under construction", [] { BuildingOf(SpawnOf("tavern", "k1")).StartUpgrade(0); },
         R"( {ST_Building_Exist "k1" "tavern" "" 1 "=="})", "true"},
        {"an upgrade under construction counts", [] { Game::FindExtender<Game::Upgrades>(Entity(1))->ForceNextUpgrade(); },
         R"( {ST_Building_Exist "k1" "tavern" "" 1 "=="})", "true"},
        {"another kingdom's", [] { SpawnOf("tavern", "k2"); }, R"( {ST_Building_Exist "k1" "tavern" "" 1 "=="})", "true"},
        {"count -1 with \"<<\": unsigned, so always", nothing, R"( {ST_Building_Exist "k1" "tavern" "" -1 "<<"})", "true"},
        {"count -1 with \"<<\", no building", nothing, R"( {ST_Building_Exist "k2" "tavern" "" -1 "<<"})", "true"},
        {"count -1 with \">\"", nothing, R"( {ST_Building_Exist "k1" "tavern" "" -1 ">"})", "false"},
        {"inside the zone", nothing, R"( {ST_Building_Exist "k1" "tavern" "tavern_yard" 1 "=="})", "true"},
        {"outside the zone", nothing, R"( {ST_Building_Exist "k1" "tavern" "market" 0 "=="})", "true"},
        {"an empty operation", nothing, R"( {ST_Building_Exist "k1" "tavern" "" 1 ""})", "false"},
        {"an unknown zone", nothing, R"( {ST_Building_Exist "k1" "tavern" "z" 1 "=="})", "false"},
        {"an unknown kingdom", nothing, R"( {ST_Building_Exist "x" "tavern" "" 0 "=="})", "false"},
        {"a wrong type", nothing, R"( {ST_Building_Exist "k1" "tavern" "" "1" "=="})", "error"},
        // Check city value: the tavern's worth is k1's whole town.
        {"city value: the tavern's 40", nothing, R"({sc_chack_city_value "k1" "==" 40})", "true"},
        {"city value: a second tavern", [] { SpawnOf("tavern", "k1"); }, R"({sc_chack_city_value "k1" ">=" 80})", "true"},
        {"city value: k2 has none", nothing, R"({sc_chack_city_value "k2" "<<=" 0})", "true"},
        {"city value: an empty operation", nothing, R"({sc_chack_city_value "k1" "" 40})", "false"},
        {"city value: an unknown kingdom", nothing, R"({sc_chack_city_value "x" "==" 0})", "error"},
        // Tags count.
        {"tags: a dead unit is not counted, a building is",
         [] {
             for (unsigned id : {1u, 2u, 3u}) Tag(Entity(id), {eTag("town")});
             // Dying after being tagged, unit 3 still has the tag but is no longer counted, which
             // leaves the tavern and hero 2.
             Game::FindExtender<Game::Death>(Entity(3))->Die();
         },
         R"({st_tags_count "town" "==" 2})", "true"},
        {"tags: nobody tagged", nothing, R"({st_tags_count "nobody" "<<" 1})", "true"},
        {"tags: an empty operation", nothing, R"({st_tags_count "nobody" "" 0})", "false"},
        // Mission start: the fixture's scene is not in game mode.
        {"mission start in the editor", nothing, R"( {is_mission_started})", "false"},
        {"mission start in play", [] { xScene::eScene::the->GameMode(true); }, R"( {is_mission_started})", "true"},
    });
}

TEST_F(WorldStateTermsTest, FailedLookupsSaySo) {
    xConsole::eCapture console;
    Run(R"( {ST_Building_Exist "k1" "tavern" "z" 1 "=="})");
    // Both the kingdom and the zone are unknown here, yet only the kingdom is reported, so the
    // kingdom is looked up first and its failure ends the term.
    Run(R"( {ST_Building_Exist "x" "tavern" "z" 1 "=="})");
    // A term whose look-ups succeed prints nothing, so three lines are expected from four runs.
    Run(R"( {ST_Building_Exist "k1" "tavern" "" 1 "=="})");
    Run(R"({sc_chack_city_value "x" "==" 0})");
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Error in building exist trigger condition. Zone <z> not found",
                                                    "Error in building exist trigger condition. Kingdom <x> not found",
                                                    "error in trigger condition. Kingdom <x> not found"}));
}

TEST_F(WorldStateTermsTest, RandomComparesTheValueWithADrawOfTheSynchronisedGenerator) {
    xRnd::synced.SetState(12345);
    // A copy, so asking it for the next number does not move the shared generator. It stays in
    // step only while each evaluation draws exactly once.
    xRnd::eGenerator expected = xRnd::synced;
    for (int i = 0; i < 200; ++i) {
        // A maximum of 99 is inclusive: the draw is taken modulo 100 and gives 0 to 99.
        const uint32_t draw = expected.Next() % 100;
        // The script's value stands left of the operator and the draw right, so "<<" 30 means 30 <
        // draw: a draw of 31 holds, a draw of 30 does not.
        EXPECT_EQ(Verdict(R"({st_random 99 "<<" 30})"), draw > 30 ? "true" : "false") << "draw " << draw;
    }
    // Equal counters after 200 rounds prove one draw per evaluation. An extra or skipped draw
    // would put peers out of step even where the verdicts agree.
    EXPECT_EQ(xRnd::synced.Counter(), expected.Counter());

    // 0 draws 0 and still draws; -1 takes 0 without drawing.
    const uint32_t drawn = xRnd::synced.Counter();
    // A maximum of 0 means modulo 1, which is 0 for any number, yet the counter still moves by
    // one.
    EXPECT_EQ(Verdict(R"({st_random 0 "==" 0})"), "true");
    EXPECT_EQ(xRnd::synced.Counter(), drawn + 1);
    // For -1 the modulus would be 0, so no number is drawn and 0 is used. The next line confirms
    // the operand order: 1 >= 0 holds.
    EXPECT_EQ(Verdict(R"({st_random -1 "==" 0})"), "true");
    EXPECT_EQ(Verdict(R"({st_random -1 ">=" 1})"), "true");
    EXPECT_EQ(xRnd::synced.Counter(), drawn + 1);
    EXPECT_EQ(Verdict(R"({st_random 99 "" 30})"), "false");
    EXPECT_EQ(Verdict(R"({st_random "99" "<<" 30})"), "error");
}

// The sample mission with a trigger that draws until it draws more than 90, then pays k1 1 gold,
// as the level "/map/lockstep/".
class RandomLockStepTest : public TriggersTest::TriggersFixture {
protected:
    // Returns void because the ASSERT macros leave the function with a plain return.
    void MountLockStepLevel() {
        ASSERT_TRUE(MountSample());
        // The environment variable has to be set by now, as a std::string cannot be built from a
        // null pointer.
        const std::string sample = std::string(std::getenv("TARVANE_SAMPLE_DATA")) + "/map/single_missions/sample/";
        std::ifstream file(sample + "sample.mi");
        std::stringstream mission;
        mission << file.rdbuf();
        // Appended after the sample's own blocks. The condition reads 90 < draw, so 91 to 99
        // satisfy it: nine of the hundred possible draws.
        mission << R"({"helper/triggers" {trigger "dice" {condition {"above 90" {type "Random"} {properties {maxrndvalue 99} {operation "<<"} {value 90}}}}
                      {commands {"pay" {type "Change player gold"} {properties {kingdom "k1"} {gold 1}}}}}})";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before it is mounted.
        std::ofstream(m_folder.Path() / "lockstep.mi") << mission.str();
        ASSERT_TRUE(xIo::xRepository::Mount((m_folder.Path() / "lockstep.mi").string(), "/map/lockstep/lockstep.mi"));
        ASSERT_TRUE(xIo::xRepository::Mount(sample + "level.map", "/map/lockstep/level.map"));
    }
    static float GoldOfK1() { return Game::Kingdoms::Get()->FindKingdomByName("k1")->Get(Game::TreasureKeeper::MONEY); }

    // A member, so the folder holding the mounted mission file lasts as long as the test that
    // loads from it.
    TestSupport::TempFolder m_folder;
};

TEST_F(RandomLockStepTest, TwoPeersDrawAlikeAndPayAlike) {
    MountLockStepLevel();
    xRnd::synced.SetState(20241213);
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("lockstep:lockstep")));
    float goldBefore = 0.0f;
    peers.With(0, [&] { goldBefore = GoldOfK1(); });
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const auto report = peers.Run(60, 16, [](int) {});
    // An ASSERT, because once the peers differ the comparisons below would only repeat the
    // failure; the detail names the first difference.
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    // Without this check a trigger that never ran would pass, since two counters of 0 are equal as
    // well.
    EXPECT_GT(peers.DrawCounter(0), 0u);
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));
    EXPECT_EQ(peers.GeneratorState(0), peers.GeneratorState(1));
    float gold[2] = {0.0f, 0.0f};
    for (int peer = 0; peer < 2; ++peer) peers.With(peer, [&] { gold[peer] = GoldOfK1(); });
    EXPECT_EQ(gold[0], gold[1]);
    // Whether a draw above 90 turns up during the run is left open, so the gold may be unchanged
    // or one higher.
    EXPECT_LE(gold[0], goldBefore + 1.0f) << "the trigger pays once at most";
}

}  // namespace

// The kingdom bot: idle and drawing nothing while switched off; one attempt every 2 s of game time
// when on, each drawing its activity from the local generator (a golden list for a fixed seed);
// the reward adjustment table; no flag below 100 gold; the building choice and its ten draws.
#include "Game/KingdomAI/KingdomAI.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Death/Death.h"
#include "Game/Death/RegisterDeath.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "engine/core/Event.h"
#include "Game/Flags/FlagKind.h"
#include "Game/Flags/FlagUserActions.h"
#include "Game/KingdomAI/RegisterKingdomAI.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/gui/interface/windows/frames/PartyUserActions.h"
#include "engine/entity/Delete.h"
#include "Game/SceneExtenders/WorldManagersFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/core/SetRegistry.h"
#include "engine/net/ActionQueue.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Scene.h"
#include "engine/entity/RawId.h"
#include "engine/entity/Spawn.h"

namespace {

using Game::KingdomAI;
namespace Queue = Game::Multiplayer::ActionQueue;

class KingdomAITest : public WorldModelTest::WorldManagersFixture {
protected:
    void SetUp() override {
        // Its class fills the place the world's scene extenders keep for it in the scene opened next.
        Game::RegisterKingdomAI();
        WorldManagersFixture::SetUp();
        AddKingdoms({"red", "blue"});
        Players().SetCurrentPlayer(Players().CreatePlayer("p1", Game::KingdomDescriptor(eTag("red"))));
        Red().Set(Game::TreasureKeeper::MONEY, 0.0f);
        Game::Flags::RegisterFlagUserActions();
        xRnd::std.SetState(20261214);
        xRnd::std.SetCounter(0);
        Queue::Clear();
    }
    void TearDown() override {
        Queue::Clear();
        WorldManagersFixture::TearDown();
    }
    static Game::Kingdom& Red() { return *Kingdoms().FindKingdomByName("red"); }
    static KingdomAI& Bot() { return *KingdomAI::Get(); }
    static void SwitchOn(bool on) { static_cast<xSet::eBool*>(xSet::Search("zqKingdomAI", xSet::eType::Bool))->Set(on); }
    // The bot's quanta of `step` ms for `ms` of game time.
    static void Run(unsigned ms, unsigned step = 100) {
        for (unsigned t = 0; t < ms; t += step) {
            eQuantImpl::Advance(step);
            Bot().Quant(step);
        }
    }
    static std::vector<std::string> BotLines(const xConsole::eCapture& console) {
        std::vector<std::string> lines;
        for (const std::string& line : console.Lines())
            if (line.rfind("Kingdom Bot: ", 0) == 0) lines.push_back(line);
        return lines;
    }
};

TEST_F(KingdomAITest, SwitchedOffItDrawsNothingAndArmsNothing) {
    ASSERT_NE(KingdomAI::Get(), nullptr) << "every scene has the bot";
    GameMode(true);
    xConsole::eCapture console;
    Run(10000);
    EXPECT_EQ(xRnd::std.Counter(), 0u);
    EXPECT_EQ(Bot().GetDeadline(), 0u);
    EXPECT_TRUE(BotLines(console).empty());
}

TEST_F(KingdomAITest, SwitchedOnItTriesEveryTwoSecondsInTheGoldenOrder) {
    GameMode(true);
    SwitchOn(true);
    xConsole::eCapture console;
    Run(20000);
    // Armed at the first quant (100 ms) for 2100 ms; each attempt re-arms at the next quant.
    const std::vector<std::string> expected = {
        "Kingdom Bot: Try to make party...",
        "Kingdom Bot: Try to research inventions...",
        "Kingdom Bot: Try to make party...",
        "Kingdom Bot: Try to cast cpells...",
        "Kingdom Bot: Try to recruit or resurrect units...",
        "Kingdom Bot: Try to place buildings...",
        "Kingdom Bot: Try to upgrade buildings...",
        "Kingdom Bot: Try to place buildings...",
        "Kingdom Bot: Try to recruit or resurrect units...",
    };
    EXPECT_EQ(BotLines(console), expected);
    EXPECT_EQ(xRnd::std.Counter(), 9u) << "one draw per attempt when nothing can be done";
    EXPECT_EQ(Queue::Size(), 0u) << "nothing to command in an empty kingdom";
    SwitchOn(false);
}

TEST_F(KingdomAITest, OutsideGameModeItStaysIdle) {
    SwitchOn(true);
    Run(5000);
    EXPECT_EQ(xRnd::std.Counter(), 0u);
    SwitchOn(false);
}

TEST_F(KingdomAITest, TheRewardIsAdjustedToTheGold) {
    struct Case {
        float reward, gold, expected;
    };
    for (const Case& c : {Case{50, 1000, 100}, Case{300, 5000, 2000}, Case{300, 500, 250}, Case{300, 1200, 300}, Case{100, 200, 100},
                          Case{100, 4001, 2000}}) {
        EXPECT_FLOAT_EQ(KingdomAI::AdjustedFlagReward(c.reward, c.gold), c.expected) << c.reward << " with " << c.gold;
    }
}

TEST_F(KingdomAITest, FiftyGoldPostsNoFlagAndDrawsNothing) {
    Red().Set(Game::TreasureKeeper::MONEY, 50.0f);
    EXPECT_FALSE(Bot().TryPlaceFlag(Red()));
    EXPECT_EQ(xRnd::std.Counter(), 0u);
    EXPECT_EQ(Queue::Size(), 0u);
}

TEST_F(KingdomAITest, AnExploreFlagRaisesALowRewardFirstAndGoesOnTheMap) {
    Red().Set(Game::TreasureKeeper::MONEY, 1000.0f);
    Red().SetDefFlagCost(Game::Flags::KIND_EXPLORE, 50.0f);
    xConsole::eCapture console;
    EXPECT_TRUE(Bot().PlaceExploreFlag(Red()));
    EXPECT_EQ(Queue::Size(), 2u) << "the reward command, then the flag";
    ASSERT_EQ(BotLines(console).size(), 1u);
    EXPECT_EQ(BotLines(console)[0].rfind("Kingdom Bot: >>> Placing explore flag at position (", 0), 0u) << BotLines(console)[0];
    EXPECT_EQ(xRnd::std.Counter(), 2u) << "two fractions for the point";
}

// The explore flag's point is drawn in a rectangle of the map's size round the map's centre: on a
// map that spans 0 to 64 (the sample town), not round the world origin, where three points in four
// would fall off the map and strand the heroes sent there.
TEST_F(KingdomAITest, ExploreFlagsLandOnAMapThatDoesNotLieRoundTheOrigin) {
    struct Rect {
        float x0, y0, x1, y1;
    };
    for (const Rect r : {Rect{0.0f, 0.0f, 64.0f, 64.0f}, Rect{-32.0f, -32.0f, 32.0f, 32.0f}, Rect{100.0f, -20.0f, 140.0f, 0.0f}}) {
        xScene::ClipperCommon()->SetRect(r.x0, r.y0, r.x1, r.y1);
        xConsole::eCapture console;
        for (int i = 0; i < 40; ++i) Bot().PlaceExploreFlag(Red());
        const std::vector<std::string> lines = BotLines(console);
        ASSERT_EQ(lines.size(), 40u);
        for (const std::string& line : lines) {
            float x = 0.0f, y = 0.0f;
            ASSERT_EQ(std::sscanf(line.c_str(), "Kingdom Bot: >>> Placing explore flag at position (%f, %f)", &x, &y), 2) << line;
            EXPECT_TRUE(x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1) << line << " off the map " << r.x0 << " " << r.y0 << " " << r.x1 << " " << r.y1;
        }
        Queue::Clear();
    }
}

// A building that needs a special zone goes to the first zone made for it that nothing stands in:
// the bot sets it down there at once, without the place finder's tests, so a zone already built on
// would get a second tavern on top of the first.
TEST_F(KingdomAITest, ASpecialZoneAlreadyBuiltOnIsNoPlace) {
    Define("inn", R"({extenders {"entityclasses" "building" "tavern"} {"building"}})");
    xHelper::eMissionZones::Get()->Add(eTag("yard@tavern"), Vec3(50.0f, 28.0f, 0.0f), 5.0f);
    xHelper::eMissionZones::Get()->Add(eTag("court@tavern"), Vec3(20.0f, 40.0f, 0.0f), 5.0f);
    const xEntity::eEntity* definition = xEntity::xRaw::eId("inn").Entity();
    // A tavern stands at the point: it is set up and the building observer lists it.
    auto build = [](float x, float y) {
        xEntity::eEntity* inn = xEntity::eSpawn(xEntity::xRaw::eId("inn")).Position({x, y, 0.0f}).World(&xScene::eScene::the->World());
        eEvent(Game::BuildingObserver::EV_BUILDING_SET_UP, new Game::BuildingEventData(Game::FindExtender<Game::Building>(inn))).Send();
    };
    Game::BuildingObserver::Get()->Init();
    Vec3 at;
    ASSERT_TRUE(KingdomAI::FindSpecialZonePlace(definition, at));
    EXPECT_EQ(at, Vec3(50.0f, 28.0f, 0.0f));
    build(51.0f, 27.0f);
    ASSERT_TRUE(KingdomAI::FindSpecialZonePlace(definition, at));
    EXPECT_EQ(at, Vec3(20.0f, 40.0f, 0.0f)) << "the first zone is built on";
    build(20.0f, 40.0f);
    EXPECT_FALSE(KingdomAI::FindSpecialZonePlace(definition, at)) << "both are built on";
}

// An attack flag goes on an enemy unit, or on a neutral one in sight, never on the kingdom's own
// or an ally's: those come first in the units' walk and would shut the enemies out.
TEST_F(KingdomAITest, AnAttackFlagGoesOnAnEnemyOrANeutralNeverOnAFriend) {
    AddKingdoms({"wild", "green"});
    Diplomacy().SetRelation(Game::KingdomDescriptor(eTag("red")), Game::KingdomDescriptor(eTag("wild")), 1);
    Diplomacy().SetRelation(Game::KingdomDescriptor(eTag("red")), Game::KingdomDescriptor(eTag("green")), 2);
    Red().Set(Game::TreasureKeeper::MONEY, 1000.0f);
    Red().SetDefFlagCost(Game::Flags::KIND_ATTACK, 300.0f);
    struct Case {
        std::vector<const char*> kingdoms;  // of the units, in spawn order
        std::string target;                 // the unit flagged, none when empty
    };
    const Case cases[] = {
        {{"red"}, ""},
        {{"red", "green"}, ""},
        {{"red", "wild"}, "wild_walker"},
        {{"red", "blue"}, "blue_walker"},
    };
    for (const char* kingdom : {"red", "green", "wild", "blue"})
        Define(std::string(kingdom) + "_walker", R"({extenders {"entitynationality"} {"entityclasses" "unit"} {"unit"}})");
    for (const Case& c : cases) {
        std::vector<xEntity::eEntity*> units;
        for (const char* kingdom : c.kingdoms) {
            xEntity::eEntity* unit = Spawn(std::string(kingdom) + "_walker");
            Game::EntityNationality::Find(unit)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
            units.push_back(unit);
        }
        Queue::Clear();
        xConsole::eCapture console;
        const bool placed = Bot().TryPlaceAttackFlag(Red());
        EXPECT_EQ(placed, !c.target.empty()) << c.kingdoms.back();
        const std::vector<std::string> lines = BotLines(console);
        if (c.target.empty()) {
            EXPECT_TRUE(lines.empty()) << c.kingdoms.back();
        } else {
            ASSERT_EQ(lines.size(), 1u) << c.kingdoms.back();
            EXPECT_EQ(lines[0].rfind("Kingdom Bot: >>> Placing attack flag on unit " + c.target, 0), 0u) << lines[0];
        }
        for (xEntity::eEntity* unit : units) xEntity::Delete(unit);
        Quant();
    }
}

// The units' list keeps a dying unit until its body goes, and an order on the dead is refused: a
// body first in the walk would take the bot's turn and post no flag, so the bot passes over it to
// the first living unit that qualifies, for an attack and for a defence alike.
TEST_F(KingdomAITest, AFlagGoesOnTheFirstLivingUnitNeverOnABody) {
    Game::RegisterDeath();
    Red().Set(Game::TreasureKeeper::MONEY, 1000.0f);
    Red().SetDefFlagCost(Game::Flags::KIND_ATTACK, 300.0f);
    Red().SetDefFlagCost(Game::Flags::KIND_PROTECT, 300.0f);
    struct Unit {
        const char* name;
        const char* kingdom;
        bool dead;
    };
    struct Case {
        bool attack;
        std::vector<Unit> units;  // in spawn order
        std::string target;       // the unit flagged, none when empty
    };
    const Case cases[] = {
        {true, {{"body", "blue", true}, {"foe", "blue", false}}, "foe"},
        {true, {{"body", "blue", true}}, ""},
        {false, {{"body", "red", true}, {"guard", "red", false}}, "guard"},
        {false, {{"body", "red", true}}, ""},
    };
    for (const char* name : {"body", "foe", "guard"})
        Define(name, R"({extenders {"entitynationality"} {"entityclasses" "unit"} {"unit"} {"ideath.unitdeath"}})");
    for (const Case& c : cases) {
        std::vector<xEntity::eEntity*> spawned;
        for (const Unit& u : c.units) {
            xEntity::eEntity* unit = Spawn(u.name);
            Game::EntityNationality::Find(unit)->SetFatherland(Game::KingdomDescriptor(eTag(u.kingdom)));
            if (u.dead) Game::FindExtender<Game::Death>(unit)->Die();
            spawned.push_back(unit);
        }
        Queue::Clear();
        xConsole::eCapture console;
        const bool placed = c.attack ? Bot().TryPlaceAttackFlag(Red()) : Bot().TryPlaceDefenceFlag(Red());
        SCOPED_TRACE(std::string(c.attack ? "attack" : "defence") + " with " + std::to_string(c.units.size()) + " units");
        EXPECT_EQ(placed, !c.target.empty());
        const std::vector<std::string> lines = BotLines(console);
        if (c.target.empty()) {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_EQ(lines.size(), 1u);
            const std::string kind = c.attack ? "attack" : "defence";
            EXPECT_EQ(lines[0].rfind("Kingdom Bot: >>> Placing " + kind + " flag on unit " + c.target, 0), 0u) << lines[0];
        }
        for (xEntity::eEntity* unit : spawned) xEntity::Delete(unit);
        Quant();
    }
}

TEST_F(KingdomAITest, AnEntityOfNoSelectableKindIsRefusedWithTheBotsWarning) {
    Define("stone", R"({extenders {"entityclasses" "unit"}})");
    xEntity::eEntity* stone = Spawn("stone");
    xDebug::eCapture reports;
    EXPECT_FALSE(KingdomAI::IsGoodEntityType(stone, 0)) << "no nationality: not selectable";
    const std::vector<xDebug::eReport> warnings = reports.Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(std::string(warnings[0].file), "SceneExtenders/KingdomAI");
    EXPECT_EQ(std::string(warnings[0].text),
              "IsGoodEntityType check failed - AI bot tries to select entity of bad or unexpected type!");
    xEntity::Delete(stone);
}

TEST_F(KingdomAITest, TheBuildingChoiceFollowsWhatTheKingdomLacks) {
    using Choice = KingdomAI::BuildingChoice;
    Choice market, guild, tavern, tower, plain, special, specialFound;
    market.market = true;
    guild.guild = true;
    tavern.tavern = true;
    tower.tower = true;
    special.needsSpecialZone = true;
    specialFound.needsSpecialZone = specialFound.specialZoneFound = true;
    KingdomAI::BuildingCounts none, oneGuild, twoGuildsAndATavern;
    oneGuild.markets = 1;
    oneGuild.guilds = 1;
    twoGuildsAndATavern.markets = 1;
    twoGuildsAndATavern.guilds = 2;
    twoGuildsAndATavern.taverns = 1;
    twoGuildsAndATavern.towers = 2;
    struct Case {
        const char* what;
        std::vector<Choice> candidates;
        KingdomAI::BuildingCounts counts;
        int expected;
    };
    const Case cases[] = {
        {"no market: the market", {guild, tavern, market, plain}, none, 2},
        {"one guild: a guild", {market, guild, tavern, plain}, oneGuild, 1},
        {"a tavern and towers enough: the plain one", {tavern, tower, plain}, twoGuildsAndATavern, 2},
        {"a zone found", {special, specialFound}, none, 1},
    };
    for (const Case& c : cases) {
        for (uint32_t seed : {1u, 77u, 20261214u}) {
            xRnd::eGenerator random;
            random.SetState(seed);
            EXPECT_EQ(KingdomAI::ChooseCandidate(c.candidates, c.counts, random), c.expected) << c.what << ", seed " << seed;
        }
    }
    xRnd::eGenerator random;
    EXPECT_EQ(KingdomAI::ChooseCandidate({}, none, random), -1);
    EXPECT_EQ(random.Counter(), 0u);
}

TEST_F(KingdomAITest, TenRefusedDrawsTakeTheTenth) {
    std::vector<KingdomAI::BuildingChoice> candidates(3);  // no market among them
    xRnd::eGenerator random;
    random.SetState(5);
    xRnd::eGenerator replay = random;
    uint32_t tenth = 0;
    for (int i = 0; i < KingdomAI::BUILDING_TRIES; ++i) tenth = replay.Rand(3);
    EXPECT_EQ(KingdomAI::ChooseCandidate(candidates, {}, random), static_cast<int>(tenth));
    EXPECT_EQ(random.Counter(), 10u);
}

TEST_F(KingdomAITest, APartyCallOpensOnlyInATavernAndAGoneTavernIsForgotten) {
    Game::Ui::RegisterPartyUserActions();
    const char* building = R"({extenders {"building"} {"entitynationality"} {"entityclasses" "building"}})";
    Define("tavern", building);
    Define("tavern_big", building);
    auto place = [](const char* type) {
        xEntity::eEntity* entity = Spawn(type);
        Game::EntityNationality::Find(entity)->SetFatherland(Game::KingdomDescriptor(eTag("red")));
        return entity;
    };
    xEntity::eEntity* big = place("tavern_big");
    EXPECT_FALSE(Bot().TryGatherParty(big)) << "the raw id must be exactly \"tavern\"";
    EXPECT_EQ(Bot().GetGatheringBuilding(), KingdomAI::NO_BUILDING);
    xEntity::eEntity* tavern = place("tavern");
    xConsole::eCapture console;
    EXPECT_TRUE(Bot().TryGatherParty(tavern));
    EXPECT_EQ(Bot().GetGatheringBuilding(), tavern->ActorId());
    EXPECT_EQ(Queue::Size(), 1u) << "the party call command";
    ASSERT_FALSE(BotLines(console).empty());
    EXPECT_EQ(BotLines(console).back(), "Kingdom Bot: >>> Gathering party started in " + xEntity::Name(tavern));
    EXPECT_FALSE(Bot().TryFillParty()) << "a tavern without a parts builder";
    xEntity::Delete(tavern);
    EXPECT_FALSE(Bot().TryFillParty());
    EXPECT_EQ(Bot().GetGatheringBuilding(), KingdomAI::NO_BUILDING) << "a tavern gone is forgotten";
}

}  // namespace

// The town economy played headless from the game's entry: the route a player takes to the mission
// "single_missions/town", then the kingdom bot on with 5,000 gold for ten game minutes (37,500
// frames of 16 ms). What the bot did is read from the world and from the game's own events:
// buildings bought, placed and finished, heroes recruited, an invention made, reward flags posted
// (an attack flag on the lair's beasts), a spell cast, and the world's money kept: none made from
// nothing, none lost but through a treasury's payments or a dead unit's soul.
#include "Game/engine_control/AppRun.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/Interfaces/Interfaces.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/Buildings/TreasuresGenerator.h"
#include "Game/Death/DeathEventData.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/TradeEventData.h"
#include "Game/Flags/FlagEvents.h"
#include "Game/Flags/FlagKind.h"
#include "Game/Flags/OrderFlag.h"
#include "Game/Inventions/InventionEventData.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Magic/SpellCastEventData.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/SceneExtenders/DaysCounter.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitEventData.h"
#include "Game/engine_control/Application.h"
#include "Game/engine_control/GameStateTree.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"
#include "SampleGame.h"
#include "engine/app/DataFolder.h"
#include "engine/app/FrameClock.h"
#include "engine/app/ProcessCommandLine.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/core/Random.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/io/Repository.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"
#include "engine/script/Console.h"
#include "host/LevelRun.h"
#include "support/TestPaths.h"

namespace {

constexpr uint32_t kTownQuanta = 37500;

bool IsRed(const xEntity::eEntity* entity) {
    const Game::EntityNationality* nationality = entity ? Game::EntityNationality::Find(entity) : nullptr;
    return nationality && nationality->HasFatherland() && nationality->GetFatherland().GetName() == eTag("red");
}

Game::Kingdom* Red() {
    Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    return kingdoms ? kingdoms->FindKingdomByName("red") : nullptr;
}

// The money of the world, each holder once: the kingdoms' treasuries, the units' purses and the
// buildings' accounts (a castle's account is its kingdom's treasury).
double WorldMoney() {
    std::set<const Game::TreasureKeeper*> keepers;
    if (const Game::Kingdoms* kingdoms = Game::Kingdoms::Get())
        for (const auto& kingdom : *kingdoms) keepers.insert(kingdom.get());
    for (const xEntity::eEntity* entity : xScene::eScene::the->Entities()) {
        if (!entity || entity->Deleted()) continue;
        if (const Game::Unit* unit = Game::Unit::FromEntity(entity))
            for (const Game::Utils::CashCard* card : {unit->TaxCard(), unit->PersonalCard()})
                if (card) keepers.insert(&card->Keeper());
        const Game::Building* building = Game::Building::FromEntity(entity);
        if (Game::Utils::CashMachine* machine = building ? building->CashMachine() : nullptr)
            for (int kind = 0; kind < Game::Utils::CashMachine::KIND_COUNT; ++kind)
                if (const Game::TreasureKeeper* account = machine->GetAccount(kind)) keepers.insert(account);
    }
    double sum = 0.0;
    for (const Game::TreasureKeeper* keeper : keepers) sum += keeper->Get(Game::TreasureKeeper::MONEY);
    return sum;
}

// The money a unit carries in its purses.
double PurseMoney(const xEntity::eEntity* entity) {
    const Game::Unit* unit = entity ? Game::Unit::FromEntity(entity) : nullptr;
    double sum = 0.0;
    if (unit)
        for (const Game::Utils::CashCard* card : {unit->TaxCard(), unit->PersonalCard()})
            if (card) sum += card->Keeper().Get(Game::TreasureKeeper::MONEY);
    return sum;
}

// What the game announced while the bot played: completed trade orders by kind, inventions made,
// reward flags posted by kind, parties formed, spells cast of red's, and the money that came into
// the world, left it or was paid out of a treasury.
class TownWitness : public eEventable {
public:
    TownWitness() {
        for (int id : kEvents) SetHandler(id, true);
    }
    ~TownWitness() override {
        for (int id : kEvents) SetHandler(id, false);
    }
    void HandleEvent(const eEvent& event) override {
        if (!counting) return;
        switch (event.Id()) {
        case Game::Trading::EntitySeller::EV_ORDER_COMPLETED:
            if (const auto* data = event.DataAs<Game::Trading::TradeOrderEventData>(); data && IsRed(data->seller))
                ++ordersDone[data->kind];
            break;
        case Game::InventionEventData::EV_INVENTED:
            if (const auto* data = event.DataAs<Game::InventionEventData>()) inventions.insert(data->invention);
            break;
        case Game::Flags::EV_ORDER_PLACED:
            if (const auto* data = event.DataAs<Game::Flags::OrderPlacedEventData>(); data && data->kingdom.GetName() == eTag("red")) {
                const auto* flag = data->entity ? xEntity::Extender<Game::Flags::OrderFlag>(data->entity) : nullptr;
                if (flag && Red()) ++flagsPosted[flag->Kind(*Red())];
            }
            break;
        case Game::Flags::EV_EXPLORE_FLAG_ATTACHED:
            ++flagsPosted[Game::Flags::KIND_EXPLORE];
            break;
        case Game::AI::PartsObserver::EV_PARTY_CREATED:
            ++parties;
            break;
        case Game::Unit::EV_UNIT_APPEARED:
            if (!countingMoney) break;
            if (const auto* data = event.DataAs<Game::UnitEventData>()) broughtIn += PurseMoney(data->entity);
            break;
        case Game::Unit::EV_UNIT_GONE:
            if (!countingMoney) break;
            // Deleted (flag set): what it still carried leaves the world with it.
            if (const auto* data = event.DataAs<Game::UnitEventData>(); data && data->flag) carriedOut += PurseMoney(data->entity);
            break;
        case Game::UnitDeath::EV_PHASE_CHANGED:
            // A dead unit's soul leaves its purses empty: what they held (known from its earlier
            // phases, the soul's comes after the emptying) leaves the world.
            if (!countingMoney) break;
            if (const auto* data = event.DataAs<Game::DeathPhaseEventData>(); data && data->entity) {
                if (data->phase == Game::UnitDeath::SOUL)
                    carriedOut += deadPurses[data->entity];
                else
                    deadPurses[data->entity] = PurseMoney(data->entity);
            }
            break;
        case Game::DaysCounter::EV_NEW_DAY:
            if (!countingMoney) break;
            // A day's income of every generator, at most: a ruined or unfinished building earns none.
            for (const xEntity::eEntity* entity : xScene::eScene::the->Entities())
                if (const auto* generator = entity ? Game::FindExtender<Game::TreasuresGenerator>(entity) : nullptr)
                    broughtIn += generator->GetRate(Game::TreasureKeeper::MONEY);
            break;
        case Game::Kingdom::EV_TREASURY_CHANGED:
            if (!countingMoney) break;
            if (const auto* data = event.DataAs<Game::TreasuryChangedEventData>(); data && data->kind == Game::TreasureKeeper::MONEY &&
                                                                                  data->change < 0.0f)
                spent -= data->change;
            break;
        case Game::SpellCastEventData::EV_SPELL_CAST:
            if (const auto* data = event.DataAs<Game::SpellCastEventData>(); data && data->kingdom.GetName() == eTag("red")) ++spells;
            break;
        default:
            break;
        }
    }

    bool counting = false;
    bool countingMoney = false;
    std::map<int, int> ordersDone;
    std::set<std::string> inventions;
    std::map<int, int> flagsPosted;
    // Money that came into the world (new units' purses, the generators' days), money that left it
    // (purses of units deleted), and what the treasuries paid out.
    double broughtIn = 0.0;
    double carriedOut = 0.0;
    double spent = 0.0;
    int parties = 0;
    int spells = 0;

private:
    static constexpr int kEvents[] = {Game::Trading::EntitySeller::EV_ORDER_COMPLETED, Game::InventionEventData::EV_INVENTED,
                                      Game::Flags::EV_ORDER_PLACED, Game::Flags::EV_EXPLORE_FLAG_ATTACHED,
                                      Game::AI::PartsObserver::EV_PARTY_CREATED, Game::SpellCastEventData::EV_SPELL_CAST,
                                      Game::Unit::EV_UNIT_APPEARED, Game::Unit::EV_UNIT_GONE, Game::DaysCounter::EV_NEW_DAY,
                                      Game::Kingdom::EV_TREASURY_CHANGED, Game::UnitDeath::EV_PHASE_CHANGED};
    // What each dying unit carried at its last phase before the soul.
    std::map<const xEntity::eEntity*, double> deadPurses;

};

// Takes the mission route, starts the bot with the gold, plays the quanta, then looks at the world
// and ends the run.
class TownDriver : public eEventable {
public:
    explicit TownDriver(TownWitness& witness) : m_witness(witness), m_route("single_missions/town") {
        SetHandler(xScene::EV_FRAME, true);
    }
    ~TownDriver() override { SetHandler(xScene::EV_FRAME, false); }

    void HandleEvent(const eEvent& event) override {
        if (event.Id() != xScene::EV_FRAME || finished) return;
        const xScene::eScene* scene = xScene::eScene::the;
        if (!started) {
            const Host::MissionRoute::eStep step = m_route.Advance();
            if (step == Host::MissionRoute::eStep::Going) return;
            if (step == Host::MissionRoute::eStep::Failed || !scene) return Finish();
            Start(*scene);
            return;
        }
        if (m_moneyPending) {
            // The gold set from the console is in the treasury from the next quant on.
            m_moneyPending = false;
            startMoney = WorldMoney();
            m_witness.countingMoney = true;
        }
        if (scene && scene->Quants() < m_endQuant) return;
        Look();
        Finish();
    }

    bool started = false;
    bool finished = false;
    int startBuildings = 0;
    int newBuildingsFinished = 0;
    int redHeroes = 0;
    double startMoney = 0.0;
    double endMoney = 0.0;

private:
    void Start(const xScene::eScene& scene) {
        started = true;
        // A fixed seed, as `tarvane --seed` gives: the start-up seeds from the clock, and a scenario
        // whose draws change from run to run would check a different game each time.
        xRnd::synced.SetState(7);
        xRnd::std.SetState(7);
        ASSERT_TRUE(xConsole::ExecString("zqSetPlayerGold 5000"));
        ASSERT_TRUE(xConsole::ExecString("zqKingdomAI 1"));
        ASSERT_NE(Red(), nullptr);
        for (const xEntity::eEntity* building : Game::BuildingObserver::Get()->GetBuildings())
            if (building) m_startIds.insert(building->ActorId());
        startBuildings = static_cast<int>(m_startIds.size());
        m_moneyPending = true;
        m_witness.counting = true;
        m_endQuant = scene.Quants() + kTownQuanta;
    }
    void Look() {
        endMoney = WorldMoney();
        for (const xEntity::eEntity* building : Game::BuildingObserver::Get()->GetBuildings()) {
            if (!building || m_startIds.count(building->ActorId()) || !IsRed(building)) continue;
            const Game::Building* extender = Game::Building::FromEntity(building);
            if (extender && extender->IsBuilt()) ++newBuildingsFinished;
        }
        for (const xEntity::eEntity* entity : xScene::eScene::the->Entities())
            if (entity && IsRed(entity) && Game::EntityClasses::EntityHasClass(entity, eTag("hero"))) ++redHeroes;
    }
    void Finish() {
        finished = true;
        m_witness.counting = false;
        m_witness.countingMoney = false;
        Game::Application::Instance().Quit();
    }

    TownWitness& m_witness;
    Host::MissionRoute m_route;
    std::set<int> m_startIds;
    uint64_t m_endQuant = 0;
    bool m_moneyPending = false;
};

class TownEconomyTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineControlTest::RegisterOnce();
        GameStates::EnableStartupState(true);
        const char* sample = EngineControlTest::SampleFolder();
        ASSERT_NE(sample, nullptr);
        xApp::SetDataFolder(sample);
        xIo::xRepository::Mount(TestPaths::SampleLocdata(), "/");
    }
    void TearDown() override {
        Host::CloseLevel();
        GameStates::EnableStartupState(false);
        xApp::SetDataFolder({});
        xApp::SetCommandLine(std::string());
        GUI::Application::ResetForTests();
        GUI::Interfaces::ResetForTests();
        GUI::Platform::Reset();
        Game::GUI_ZOR_Render::ResetForTests();
        xRender::screen.Reset();
        xEntity::xRaw::ResetDefinitions();
        xIo::xRepository::Reset();
    }
};

TEST_F(TownEconomyTest, TheKingdomBotBuildsRecruitsResearchesAndPostsFlags) {
    xApp::SetCommandLine(std::string("tarvane"));
    Game::Application::Instance().SetClock(std::make_unique<xApp::eFixedFrameClock>(16));
    TownWitness witness;
    TownDriver driver(witness);
    App_Run(nullptr);
    ASSERT_TRUE(driver.started) << "the mission route did not reach the town";
    ASSERT_TRUE(driver.finished);

    EXPECT_GE(witness.ordersDone[Game::Trading::CT_BUILDING], 3) << "buildings bought and placed";
    EXPECT_GE(driver.newBuildingsFinished, 3) << "of them finished";
    EXPECT_GE(witness.ordersDone[Game::Trading::CT_UNIT], 3) << "heroes recruited";
    EXPECT_GE(driver.redHeroes, 3);
    EXPECT_GE(witness.ordersDone[Game::Trading::CT_INVENTION], 1);
    EXPECT_FALSE(witness.inventions.empty()) << "an invention made";
    // The bot raises a flag's reward to 2,000 while the treasury holds more than 4,000 and to half
    // of it below, so the treasury is spent on a handful of flags in the first minutes and which
    // kinds they are is the draw's: two kinds at least, an attack flag only ever on an enemy.
    int kinds = 0;
    for (const int kind : {Game::Flags::KIND_ATTACK, Game::Flags::KIND_PROTECT, Game::Flags::KIND_EXPLORE})
        kinds += witness.flagsPosted[kind] > 0;
    EXPECT_GE(kinds, 2) << "flags of two kinds";
    EXPECT_GE(witness.spells, 1) << "a spell of red's book cast";
    // Money is neither made from nothing nor lost on its way: what the world holds at the end is at
    // most what it held and what came in, and with what the treasuries paid out (prices, flags'
    // rewards held for their heroes) and what left with deleted units, at least that.
    const double in = driver.startMoney + witness.broughtIn;
    const double tolerance = 0.01 * in;
    EXPECT_LE(driver.endMoney, in + tolerance) << "money made from nothing";
    EXPECT_GE(driver.endMoney + witness.spent + witness.carriedOut, in - tolerance) << "money lost";
}

}  // namespace

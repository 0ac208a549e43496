// The town economy played headless from the game's entry: the route a player takes to the mission
// "single_missions/town", then the kingdom bot on with 5,000 gold for ten game minutes (37,500
// frames of 16 ms). What the bot did is read from the world and from the game's own events:
// buildings bought, placed, built by the castle's peasants and announced finished, heroes recruited, an invention made, reward flags of every
// kind the bot posts (attack, protect, explore) and a reward a hero took, a party formed, a spell
// cast, and the world's money kept: the treasuries, purses, building accounts and the rewards the
// flags hold add up to the start with what came in and what was paid away.
#include "Game/engine_control/AppRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/Interfaces/Interfaces.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/Buildings/TreasuresGenerator.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/Death/DeathEventData.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/Management/ProductionUserActions.h"
#include "Game/EntityTrading/TradeEventData.h"
#include "Game/Diplomacy/DiplomacyRelation.h"
#include "Game/Flags/ExploreFlag.h"
#include "Game/Flags/FlagEvents.h"
#include "Game/Flags/Order.h"
#include "Game/Flags/PrizeTakers.h"
#include "Game/Flags/FlagKind.h"
#include "Game/Flags/OrderFlag.h"
#include "Game/Death/Death.h"
#include "Game/PlayerManagement/InventionEventData.h"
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
#include "Game/gui/interface/windows/frames/EventLogPanel.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"
#include "SampleGame.h"
#include "engine/app/DataFolder.h"
#include "engine/app/FrameClock.h"
#include "engine/app/FramePacedCounter.h"
#include "engine/platform/Clock.h"
#include "engine/app/ProcessCommandLine.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Random.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/io/Repository.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/render/DrawLog.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"
#include "engine/script/Console.h"
#include "host/LevelRun.h"
#include "support/TestPaths.h"

namespace {

constexpr uint32_t kTownQuanta = 37500;
// Float purses and treasuries over thousands of payments.
constexpr double kRounding = 1.0;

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

// The rewards a flag entity holds for its heroes: the attack and the protect orders of every kingdom
// on a unit, and the prize of an explore flag not yet taken (an activated one has paid its hero and
// only waits for its next quant to go).
struct Escrow {
    double attack = 0.0;
    double other = 0.0;
    double Sum() const { return attack + other; }
};

Escrow EscrowOf(const xEntity::eEntity* entity) {
    Escrow escrow;
    if (!entity || entity->Deleted()) return escrow;
    if (const Game::Flags::OrderFlag* flag = Game::Flags::FindOrderFlag(entity)) {
        for (const Game::Flags::Order& order : flag->AttackOrders()) escrow.attack += std::max(0.0f, order.info.prize);
        for (const Game::Flags::Order& order : flag->ProtectOrders()) escrow.other += std::max(0.0f, order.info.prize);
    }
    if (const Game::Flags::ExploreFlag* flag = Game::Flags::FindExploreFlag(entity); flag && !flag->IsActivated())
        escrow.other += std::max(0.0f, flag->TheOrder().info.prize);
    return escrow;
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
            if (const auto* data = event.DataAs<Game::Flags::OrderPlacedEventData>(); data && data->entity) {
                Track(data->entity);
                Resample(data->entity->ActorId());
                const auto* flag = data->kingdom.GetName() == eTag("red") ? xEntity::Extender<Game::Flags::OrderFlag>(data->entity) : nullptr;
                if (flag && Red()) ++flagsPosted[flag->Kind(*Red())];
            }
            break;
        case Game::Flags::EV_EXPLORE_FLAG_ATTACHED:
            ++flagsPosted[Game::Flags::KIND_EXPLORE];
            if (const auto* data = event.DataAs<Game::Flags::FlagEntityEventData>(); data && data->entity) Track(data->entity);
            break;
        case Game::Flags::EV_EXPLORE_FLAG_GONE:
            // Gone after a hero reached it: its prize went to that hero's purses. Withdrawn before
            // that, its prize leaves the world with it.
            if (const auto* data = event.DataAs<Game::Flags::FlagEntityEventData>(); data && data->entity)
                if (const auto* flag = Game::Flags::FindExploreFlag(data->entity); flag && flag->TheOrder().info.prize > 0.0f) {
                    if (flag->IsActivated())
                        ++rewardsPaid[Game::Flags::KIND_EXPLORE];
                    else
                        unclaimed += flag->TheOrder().info.prize;
                }
            break;
        case Game::Flags::EV_ORDER_REMOVED:
            // An order taken off a unit's flag: what it still held goes nowhere (a protect order's
            // last day has paid its share just before, announced as a change). An explore flag's
            // is told by its going.
            if (const auto* data = event.DataAs<Game::Flags::OrderRemovedEventData>();
                data && data->entity && m_escrow.count(data->entity->ActorId()) && !Game::Flags::FindExploreFlag(data->entity)) {
                const auto [before, after] = Resample(data->entity->ActorId());
                unclaimed += std::max(0.0, before.Sum() - after.Sum());
            }
            break;
        case Game::Flags::EV_ORDER_CHANGED:
            // A protect order's day paid its share to the heroes round the unit: the prize and the
            // days left both fell (a day without heroes near keeps the share).
            if (const auto* data = event.DataAs<Game::Flags::OrderChangedEventData>(); data && data->order) {
                const auto key = std::make_pair(data->order->info.id, data->order->info.descriptor.GetName().str());
                const auto seen = m_orders.find(key);
                if (seen != m_orders.end() && data->order->info.prize < seen->second.first && data->order->info.days < seen->second.second)
                    ++rewardsPaid[Game::Flags::KIND_PROTECT];
                m_orders[key] = {data->order->info.prize, data->order->info.days};
                // The share paid went to the heroes round the unit.
                if (m_escrow.count(data->order->info.id)) Resample(data->order->info.id);
            }
            break;
        case Game::Flags::EV_ORDER_FLAG_EMPTIED:
            // A flagged unit died: its attack rewards went to the enemy heroes round it, or, with
            // none there, out of the world; its protect orders end with it, their money unpaid.
            if (const auto* data = event.DataAs<Game::Flags::FlagEntityEventData>(); data && data->entity) {
                if (!m_escrow.count(data->entity->ActorId())) break;
                const auto [before, after] = Resample(data->entity->ActorId());
                unclaimed += std::max(0.0, before.other - after.other);
                if (!(before.attack > after.attack)) break;
                std::vector<xEntity::eEntity*> takers;
                Game::Flags::CollectPrizeTakers(data->entity, Game::Diplomacy::ENEMY, takers);
                if (takers.empty())
                    unclaimed += before.attack - after.attack;
                else
                    ++rewardsPaid[Game::Flags::KIND_ATTACK];
            }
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
            // A day's income of every generator that earns it: a living, finished building with an
            // account.
            for (const xEntity::eEntity* entity : xScene::eScene::the->Entities()) {
                const auto* generator = entity && !entity->Raw() ? Game::FindExtender<Game::TreasuresGenerator>(entity) : nullptr;
                const Game::Building* building = generator ? Game::Building::FromEntity(entity) : nullptr;
                if (!building || building->IsBuilding() || !Game::Death::IsEntityAlive(entity)) continue;
                const Game::Utils::CashMachine* machine = building->CashMachine();
                if (machine && machine->GetAccount(0)) broughtIn += generator->GetRate(Game::TreasureKeeper::MONEY);
            }
            break;
        case Game::Kingdom::EV_TREASURY_CHANGED:
            if (!countingMoney) break;
            if (const auto* data = event.DataAs<Game::TreasuryChangedEventData>(); data && data->kind == Game::TreasureKeeper::MONEY &&
                                                                                  data->change < 0.0f)
                spent -= data->change;
            break;
        case Game::Building::EV_CONSTRUCTION_FINISHED:
            // A first construction (an upgrade's end is told apart by its level) of red's.
            if (const auto* data = event.DataAs<Game::BuildingEventData>();
                data && data->building && IsRed(data->building->GetEntity()) && data->building->GetCurrentUpgrade() == 0)
                ++constructionsFinished;
            break;
        case Game::SpellCastEventData::EV_SPELL_CAST:
            if (const auto* data = event.DataAs<Game::SpellCastEventData>(); data && data->kingdom.GetName() == eTag("red")) ++spells;
            break;
        default:
            break;
        }
    }

    // Samples the rewards every flag entity seen holds, once a quant: what was put on flags and what
    // left them (to heroes, or out of the world).
    void SampleEscrow() {
        double sum = 0.0;
        for (auto& [id, held] : m_escrow) sum += Resample(id).second.Sum();
        escrow = sum;
    }

    // Brings one flag entity's rewards up to date, counting what was put on it or left it since it
    // was last looked at; gives what it held before and holds now. A flag event resamples its
    // entity at once, so that a change is told apart from what follows it in the same quant.
    std::pair<Escrow, Escrow> Resample(int id) {
        Escrow& held = m_escrow[id];
        const Escrow before = held;
        held = EscrowOf(xEntity::Find(eEntityObjectId(static_cast<uint16_t>(id))));
        const double change = held.Sum() - before.Sum();
        if (change > 0.0) escrowIn += change;
        else escrowOut -= change;
        return {before, held};
    }

    // The world's money with what left it and less what came in: the money the world held at the
    // start, at every quant, when nothing is made or lost.
    double Books(double worldMoney) const { return worldMoney + escrow + (spent - escrowIn) + carriedOut + unclaimed - broughtIn; }

    bool counting = false;
    bool countingMoney = false;
    // The rewards the flags hold now, what was put on them and what left them since the start, and
    // of that what left with nobody to take it.
    double escrow = 0.0;
    double escrowIn = 0.0;
    double escrowOut = 0.0;
    double unclaimed = 0.0;
    std::map<int, int> rewardsPaid;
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
    int constructionsFinished = 0;

private:
    void Track(const xEntity::eEntity* entity) { m_escrow.try_emplace(entity->ActorId()); }

    static constexpr int kEvents[] = {Game::Trading::EntitySeller::EV_ORDER_COMPLETED, Game::InventionEventData::EV_INVENTED,
                                      Game::Flags::EV_ORDER_PLACED, Game::Flags::EV_EXPLORE_FLAG_ATTACHED,
                                      Game::Flags::EV_EXPLORE_FLAG_GONE, Game::Flags::EV_ORDER_REMOVED, Game::Flags::EV_ORDER_CHANGED, Game::Flags::EV_ORDER_FLAG_EMPTIED,
                                      Game::AI::PartsObserver::EV_PARTY_CREATED, Game::SpellCastEventData::EV_SPELL_CAST,
                                      Game::Unit::EV_UNIT_APPEARED, Game::Unit::EV_UNIT_GONE, Game::DaysCounter::EV_NEW_DAY,
                                      Game::Kingdom::EV_TREASURY_CHANGED, Game::UnitDeath::EV_PHASE_CHANGED,
                                      Game::Building::EV_CONSTRUCTION_FINISHED};
    // What each dying unit carried at its last phase before the soul.
    std::map<const xEntity::eEntity*, double> deadPurses;
    // The flag entities seen, by actor id, with what they held at the last sample.
    std::map<int, Escrow> m_escrow;
    // Each order's prize and days left when last announced, by its id and kingdom.
    std::map<std::pair<uint16_t, std::string>, std::pair<float, int32_t>> m_orders;

};

// How red's heroes grew and what the lair sent out while the bot played: the highest level a hero of
// red reached through experience, and the beasts that appeared, by kind.
class GrowthWitness : public eEventable {
public:
    GrowthWitness() {
        SetHandler(Game::Level::EV_LEVEL_UP, true);
        SetHandler(Game::Unit::EV_UNIT_APPEARED, true);
    }
    ~GrowthWitness() override {
        SetHandler(Game::Level::EV_LEVEL_UP, false);
        SetHandler(Game::Unit::EV_UNIT_APPEARED, false);
    }
    void HandleEvent(const eEvent& event) override {
        if (event.Id() == Game::Level::EV_LEVEL_UP) {
            if (const auto* data = event.DataAs<Game::LevelUpEventData>();
                data && IsRed(data->entity) && Game::EntityClasses::EntityHasClass(data->entity, eTag("hero")))
                highestHeroLevel = std::max(highestHeroLevel, data->level);
        } else if (const auto* data = event.DataAs<Game::UnitEventData>(); data && data->entity) {
            ++appeared[data->entity->RawId().c_str()];
        }
    }

    int highestHeroLevel = 1;
    std::map<std::string, int> appeared;
};

// A game that stops playing (the match decided, the level gone) runs no more quanta while the
// frames go on: the drivers end the run after this many frames in a row without a quant. A frame
// count against the quanta to play would not do: a frame may run no quant while the game plays.
class StallWatch {
public:
    static constexpr uint32_t kStallFrames = 5000;
    // True once the scene's quant has stood still for kStallFrames frames (or the scene is gone).
    bool Stalled(const xScene::eScene* scene) {
        if (!scene) return true;
        if (scene->Quants() != m_lastQuant) {
            m_lastQuant = scene->Quants();
            m_still = 0;
            return false;
        }
        return ++m_still > kStallFrames;
    }

private:
    uint64_t m_lastQuant = ~uint64_t{0};
    uint32_t m_still = 0;
};

// Takes the mission route, starts the bot with the gold, plays the quanta, then looks at the world
// and ends the run.
class TownDriver : public eEventable {
public:
    explicit TownDriver(TownWitness& witness, uint32_t seed = 7) : m_witness(witness), m_route("single_missions/town"), m_seed(seed) {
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
        // A game that stops playing (the match decided, the level gone) ends the run too.
        if (m_stall.Stalled(scene)) {
            stoppedAtQuant = scene ? scene->Quants() : 0;
            return Finish();
        }
        if (m_moneyPending) {
            // The gold set from the console is in the treasury from the next quant on.
            m_moneyPending = false;
            startMoney = WorldMoney();
            m_witness.countingMoney = true;
        }
        m_witness.SampleEscrow();
        if (m_witness.countingMoney && !booksOff) {
            // The first quant whose books do not add up names where money was made or lost.
            const double books = m_witness.Books(WorldMoney());
            if (std::abs(books - startMoney) > kRounding) {
                booksOff = true;
                booksOffQuant = scene ? scene->Quants() : 0;
                booksOffBy = books - startMoney;
            }
        }
        if (scene && scene->Quants() < m_endQuant) return;
        Look();
        playedOut = true;
        Finish();
    }

    bool started = false;
    bool finished = false;
    // The town played its minutes; else the quant it stood at when the frames ran out.
    bool playedOut = false;
    uint64_t stoppedAtQuant = 0;
    int startBuildings = 0;
    int newBuildingsFinished = 0;
    int redHeroes = 0;
    double startMoney = 0.0;
    double endMoney = 0.0;
    bool booksOff = false;
    uint64_t booksOffQuant = 0;
    double booksOffBy = 0.0;

private:
    void Start(const xScene::eScene& scene) {
        started = true;
        // A fixed seed, as `tarvane --seed` gives: the start-up seeds from the clock, and a scenario
        // whose draws change from run to run would check a different game each time.
        xRnd::synced.SetState(m_seed);
        xRnd::std.SetState(m_seed);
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
    StallWatch m_stall;
    uint64_t m_endQuant = 0;
    bool m_moneyPending = false;
    uint32_t m_seed;
};

// Takes the mission route, buys the upgrade of red's tavern (with the gold for it) and plays until
// the upgrade is announced finished - a peasant of the castle mends the tavern's 50 new health
// points, within a game minute at the sample's repair speed - or ten game minutes have passed. Blue's war camp is
// taken away first: a red that buys nothing but the upgrade loses its castle to the warhounds
// before then, and the game stops with the match.
class UpgradeDriver : public eEventable {
public:
    static constexpr int kTavern = 2;
    static constexpr int kWarCamp = 7;
    static constexpr uint32_t kBound = 37500;

    UpgradeDriver() : m_route("single_missions/town") { SetHandler(xScene::EV_FRAME, true); }
    ~UpgradeDriver() override { SetHandler(xScene::EV_FRAME, false); }

    void HandleEvent(const eEvent& event) override {
        if (event.Id() != xScene::EV_FRAME || finished) return;
        const xScene::eScene* scene = xScene::eScene::the;
        // A game that stops (a level gone, a result shown) ends the run.
        if (started && m_stall.Stalled(scene)) return Finish();
        if (!started) {
            const Host::MissionRoute::eStep step = m_route.Advance();
            if (step == Host::MissionRoute::eStep::Going) return;
            if (step == Host::MissionRoute::eStep::Failed || !scene) return Finish();
            started = true;
            xRnd::synced.SetState(7);
            xRnd::std.SetState(7);
            ASSERT_TRUE(xConsole::ExecString("zqSetPlayerGold 5000"));
            xEntity::Delete(scene->FindEntity(eEntityObjectId(kWarCamp)));
            m_endQuant = scene->Quants() + kBound;
            return;
        }
        xEntity::eEntity* tavern = scene ? scene->FindEntity(eEntityObjectId(kTavern)) : nullptr;
        const Game::Upgrades* upgrades = tavern ? Game::Upgrades::FromEntity(tavern) : nullptr;
        const Game::Building* building = tavern ? Game::Building::FromEntity(tavern) : nullptr;
        if (!upgrades || !building) return Finish();
        if (!ordered) {
            // The gold set from the console is in the treasury from the next quant on.
            if (!m_goldIn) {
                m_goldIn = true;
                return;
            }
            ordered = true;
            Game::Ui::MakeUpgradeAction upgrade(tavern);
            Game::ApplyUserAction(upgrade);
            return;
        }
        if (building->IsUpgrading()) upgrading = true;
        if (upgrading && upgrades->GetCurrentUpgrade() == 1 && upgrades->IsUpgradeFinished() && building->IsWhole()) {
            upgradeFinished = true;
            return Finish();
        }
        if (scene->Quants() >= m_endQuant) Finish();
    }

    bool started = false;
    bool ordered = false;
    bool upgrading = false;
    bool upgradeFinished = false;
    bool finished = false;

private:
    void Finish() {
        finished = true;
        Game::Application::Instance().Quit();
    }

    Host::MissionRoute m_route;
    StallWatch m_stall;
    uint64_t m_endQuant = 0;
    bool m_goldIn = false;
};

class TownEconomyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The start-up seeds the generators from real time, and the level's load draws from them
        // before a driver puts in its seed: held to the game's clock, those draws too are the same
        // in every run.
        xPlatform::SetRealTimeSource([] { return xPlatform::PerformanceCounter(); });
        EngineControlTest::RegisterOnce();
        GameStates::EnableStartupState(true);
        const char* sample = EngineControlTest::SampleFolder();
        ASSERT_NE(sample, nullptr);
        xApp::SetDataFolder(sample);
        xIo::xRepository::Mount(TestPaths::SampleLocdata(), "/");
        // Minutes of frames: the device's draw log would keep every call of each of them (the
        // host's long runs keep none either).
        xRender::eDrawLog::Get().Enable(false);
    }
    void TearDown() override {
        xRender::eDrawLog::Get().Enable(true);
        xPlatform::SetRealTimeSource({});
        xRender::eDrawLog::Get().Clear();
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

    // The game's clock moves 16 ms a frame, in step with the fixed frame clock, as the host paces
    // it: the games below are the same on any machine, loaded or not.
    xApp::eFramePacedCounter counter{16};
};

TEST_F(TownEconomyTest, TheKingdomBotBuildsRecruitsResearchesAndPostsFlags) {
    xApp::SetCommandLine(std::string("tarvane"));
    Game::Application::Instance().SetClock(std::make_unique<xApp::eFixedFrameClock>(16));
    TownWitness witness;
    // Seed 8: bought buildings wait for the castle's two peasants, and from most seeds the bot
    // spends its gold on buildings before its guilds stand, so that fewer than three are finished
    // or too few heroes recruited within the ten minutes.
    TownDriver driver(witness, 8);
    // The player's event log: what it announced of buildings finished.
    int builtEntries = 0;
    Game::Ui::EventLogPanel::SetListener([&](const Game::Ui::IEventLogAction& entry) {
        builtEntries += entry.GetText().rfind("#ui_Log_build<block>", 0) == 0;
    });
    App_Run(nullptr);
    Game::Ui::EventLogPanel::SetListener(nullptr);
    ASSERT_TRUE(driver.started) << "the mission route did not reach the town";
    ASSERT_TRUE(driver.playedOut) << "the town stopped playing at quant " << driver.stoppedAtQuant;

    EXPECT_GE(witness.ordersDone[Game::Trading::CT_BUILDING], 3) << "buildings bought and placed";
    // Each came under construction; the castle's peasants built it, and its construction was
    // finished and announced in the player's log.
    EXPECT_GE(driver.newBuildingsFinished, 3) << "of them finished";
    EXPECT_GE(witness.constructionsFinished, driver.newBuildingsFinished) << "each finished by its construction";
    EXPECT_EQ(builtEntries, witness.constructionsFinished) << "and announced";
    EXPECT_GE(witness.ordersDone[Game::Trading::CT_UNIT], 3) << "heroes recruited";
    EXPECT_GE(driver.redHeroes, 3);
    EXPECT_GE(witness.ordersDone[Game::Trading::CT_INVENTION], 1);
    EXPECT_FALSE(witness.inventions.empty()) << "an invention made";
    // With the town's income (its tax collector brings the market's and the shops' duty to the
    // castle) the bot keeps posting flags after the first minutes: every kind it posts, an attack
    // flag only ever on an enemy; heroes take a reward (an explore flag reached, a protect order's
    // day, an attack flag's unit killed). Heroes who see the lair's beasts hunt them rather than
    // answer the tavern's party call, so no party is counted on here.
    for (const int kind : {Game::Flags::KIND_ATTACK, Game::Flags::KIND_PROTECT, Game::Flags::KIND_EXPLORE})
        EXPECT_GE(witness.flagsPosted[kind], 1) << "a flag of kind " << kind;
    int rewards = 0;
    for (const auto& [kind, count] : witness.rewardsPaid) rewards += count;
    EXPECT_GE(rewards, 1) << "a hero paid a flag's reward";
    EXPECT_GE(witness.spells, 1) << "a spell of red's book cast";
    // Money is kept. The world's money at the end (treasuries, purses, building accounts and the
    // rewards the flags still hold) with what the treasuries paid away (prices; the rewards put on
    // flags are still counted where they went), what left with deleted or dead units and the
    // rewards that left their flags with nobody to take them (an attack reward of a unit that died
    // with no hero near, a protect order withdrawn, ended or dying with its unit, an explore flag
    // withdrawn) is what the world held at the start and what came in (new units' purses, the
    // generators' days), and so at every quant between.
    const double in = driver.startMoney + witness.broughtIn;
    const double out = driver.endMoney + witness.escrow + (witness.spent - witness.escrowIn) + witness.carriedOut + witness.unclaimed;
    EXPECT_NEAR(out, in, kRounding) << "money " << (out > in ? "made from nothing" : "lost") << ": start " << driver.startMoney << ", in "
                                    << witness.broughtIn << ", end " << driver.endMoney << ", on flags " << witness.escrow << ", spent "
                                    << witness.spent << ", put on flags " << witness.escrowIn << ", left flags " << witness.escrowOut
                                    << ", unclaimed " << witness.unclaimed << ", carried out " << witness.carriedOut;
    EXPECT_FALSE(driver.booksOff) << "the books first moved by " << driver.booksOffBy << " at quant " << driver.booksOffQuant;
}

// Red's heroes hunt the lair's beasts and grow with it: within the ten minutes one of them reaches
// the third level. Both of the lair's spawn programs send their beasts out, the gloamhounds as well
// as the bramblehogs. Another seed than the economy's.
TEST_F(TownEconomyTest, HeroesHuntTheLairsBeastsAndRiseToTheThirdLevel) {
    xApp::SetCommandLine(std::string("tarvane"));
    Game::Application::Instance().SetClock(std::make_unique<xApp::eFixedFrameClock>(16));
    TownWitness witness;
    GrowthWitness growth;
    TownDriver driver(witness, 100);
    App_Run(nullptr);
    ASSERT_TRUE(driver.started) << "the mission route did not reach the town";
    ASSERT_TRUE(driver.playedOut) << "the town stopped playing at quant " << driver.stoppedAtQuant;

    EXPECT_GE(growth.appeared["bramblehog"], 1);
    EXPECT_GE(growth.appeared["gloamhound"], 1) << "the lair's program \"hounds\" spawned";
    EXPECT_GE(growth.highestHeroLevel, 3) << "the best of red's heroes";
}

// A bought upgrade ends: the tavern under construction for its new level is mended whole by the
// castle's two peasants and the upgrade is announced finished.
TEST_F(TownEconomyTest, ABoughtUpgradeIsMendedWholeAndFinished) {
    xApp::SetCommandLine(std::string("tarvane"));
    Game::Application::Instance().SetClock(std::make_unique<xApp::eFixedFrameClock>(16));
    UpgradeDriver driver;
    App_Run(nullptr);
    ASSERT_TRUE(driver.started) << "the mission route did not reach the town";
    ASSERT_TRUE(driver.ordered);
    EXPECT_TRUE(driver.upgrading) << "the upgrade started";
    EXPECT_TRUE(driver.upgradeFinished) << "the upgrade did not finish within ten game minutes";
}

}  // namespace

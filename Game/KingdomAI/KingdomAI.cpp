/*
 * Plays one kingdom by itself, sending the same kinds of user action that a player's commands
 * send. Quant waits out a delay and then calls Attempt, which draws one kind of work at random and
 * tries it. Most kinds walk the kingdom's buildings until one of them accepts the work. Buying
 * goes through the selection: the building is focused first, and the selection is then asked
 * whether the purchase is allowed. Between attempts the bot remembers its kingdom, its deadline,
 * the place executor and the tavern where a party is gathering.
 */
#include "Game/KingdomAI/KingdomAI.h"

#include <cmath>

#include "Game/AI/Parts/PartsBuilder.h"
#include "Game/Buildings/BuildingConditions.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/Sewers.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/CameraControl/CameraEvents.h"
#include "Game/Death/Death.h"
#include "Game/Death/GraveExtender.h"
#include "Game/Death/GraveManager.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/Commodities/CommodityEntity.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/Management/ProductionUserActions.h"
#include "Game/Flags/FlagKind.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Flags/FlagUserActions.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Magic/Spell.h"
#include "Game/Magic/SpellBook.h"
#include "Game/PlayerManagement/Player.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/Spawn/Building/BuildingSpawnPlaceFinder.h"
#include "Game/Units/UnitsObserver.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/Utility/SceneExtenderPlace.h"
#include "Game/Utility/SelectionQueries.h"
#include "Game/gui/interface/ui_controls/SpellCastControl.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/PartyManagerPanel.h"
#include "Game/gui/interface/windows/frames/PartyUserActions.h"
#include "Game/gui/interface/windows/frames/RessurectHeroUserAction.h"
#include "Game/gui/interface/windows/utils/SelectedEntityInfo.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/PeerLocal.h"
#include "engine/core/QuantClock.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/RawId.h"
#include "engine/entity/World.h"
#include "engine/core/ObjectId.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/Service.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Land.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {

// The source its warnings name: the bot's place among the scene extenders, where it was first
// written, and which the reports of the bot have always carried.
constexpr const char* kBotSource = "SceneExtenders/KingdomAI";
// The multiplayer library's service the bot waits for in a multiplayer game.
constexpr int kBotService = 4;
// The mode passed to the interface when no particular selection type is asked for; the two
// constants below bound the types accepted in that case.
constexpr int kSelectionMode = 256;
constexpr int kFirstSelectionType = 1;
constexpr int kLastSelectionType = 127;

// These stay null until RegisterTunables runs. Until then the readers below fall back to the
// registered defaults, and Enabled answers false.
xSet::eBool* g_enabled = nullptr;
xSet::eFloat* g_delay = nullptr;
xSet::eBool* g_cameraMove = nullptr;

float BotDelay() { return g_delay ? g_delay->Get() : 2.0f; }
// A peer of the harness has no camera of its own to move.
bool BotCameraMove() { return !xCore::SeveralPeers() && (g_cameraMove ? g_cameraMove->Get() : true); }

float Gold(const Kingdom& kingdom) { return kingdom.Get(TreasureKeeper::MONEY); }

// The diplomacy relation of the kingdom to the entity's fatherland (-1 when there is none).
int RelationOf(const Kingdom& kingdom, const xEntity::eEntity* entity) {
    int relation = -1;
    return Flags::RelationTo(kingdom.GetDescriptor(), entity, relation) ? relation : -1;
}
// The relation codes read here are 1 for hostile, 2 for allied and 3 for the kingdom's own. The -1
// of an entity without a relation matches none of them, so such an entity is neither friend nor
// enemy.
bool Belongs(const Kingdom& kingdom, const xEntity::eEntity* entity) { return RelationOf(kingdom, entity) == 3; }
bool Hostile(const Kingdom& kingdom, const xEntity::eEntity* entity) { return RelationOf(kingdom, entity) == 1; }
bool Allied(const Kingdom& kingdom, const xEntity::eEntity* entity) { return RelationOf(kingdom, entity) == 2; }

// Points at the seller's own list, not at a copy, so it must not be kept beyond the attempt. Null
// means that the building has no seller; an empty list is a separate case that callers test
// themselves.
const std::vector<Trading::Commodity*>* PriceList(xEntity::eEntity* building, int kind) {
    Trading::EntitySeller* seller = Trading::GetEntitySeller(building);
    return seller ? &seller->GetPriceList(kind) : nullptr;
}

// A commodity that is no entity gives an empty id, which is why callers test the definition they
// get from it before using it.
xEntity::xRaw::eId CommodityType(const Trading::Commodity& commodity) {
    const auto* entity = dynamic_cast<const Trading::CommodityEntity*>(&commodity);
    return entity ? entity->GetEntityType() : xEntity::xRaw::eId();
}

bool NeedsSpecialZone(const xEntity::eEntity* definition) {
    return definition && xEntity::xFlags::Get(definition, BuildingCondition_CheckSpecialZone::NeedSpecialZoneFlag()) != 0;
}

// The process's one interface, while it is this peer's (see the header).
Ui::MainGameWindow* BotWindow() { return xCore::SeveralPeers() ? nullptr : Ui::MainGameWindow::Current(); }

// Visits the units group by group until the visitor returns true, and tells whether one did. It
// iterates over the observer's own lists, not over a copy as WalkBuildings does, so a visitor that
// changes those lists has to end the walk by returning true.
template <class Visit>
bool WalkUnits(Visit visit) {
    const UnitsObserver* observer = UnitsObserver::Get();
    if (!observer) return false;
    for (const auto& [kingdom, units] : observer->Groups()) {
        if (!units) continue;
        for (xEntity::eEntity* unit : *units)
            if (unit && visit(unit)) return true;
    }
    return false;
}

// Deleted buildings that are still listed do not occupy the zone. Without an observer the zone
// counts as free.
bool ZoneBuiltOn(const xHelper::eZone& zone) {
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer) return false;
    for (const xEntity::eEntity* building : observer->GetBuildings())
        if (building && !building->Deleted() && zone.Inside(building)) return true;
    return false;
}

}  // namespace

void KingdomAI::RegisterTunables() {
    // The bot is this peer's player: its switches and pace are its own, free in multiplayer.
    g_enabled = &LocalTunable(xSet::RegisterBool("zqKingdomAI", false, "The kingdom bot plays the current player's kingdom"));
    g_delay = &LocalTunable(xSet::RegisterFloat("zqKingdomAIDelay", 2.0f, "Seconds between two attempts of the kingdom bot"));
    g_cameraMove = &LocalTunable(xSet::RegisterBool("zqKingdomAICameraMove", true, "The kingdom bot moves the camera to its work"));
    BuildingCondition_CheckSpecialZone::NeedSpecialZoneFlag();
}

bool KingdomAI::Enabled() { return g_enabled && g_enabled->Get(); }

// Defined here, where the classes behind m_ownSelection and m_ownSpellCast are complete, as
// destroying those objects requires.
KingdomAI::KingdomAI() = default;
KingdomAI::~KingdomAI() = default;

// With several peers in the process the bot has a selection of its own, null until FocusEntityAs
// first accepts an entity; otherwise it reads the main window's, null without a window. Callers
// therefore test the result each time, and focus the building first, because the selection's
// checks take only the goods and not the building.
const Ui::SelectedEntityInfo* KingdomAI::Selection() const {
    if (xCore::SeveralPeers()) return m_ownSelection.get();
    const Ui::MainGameWindow* window = BotWindow();
    return window ? &window->GetSelection() : nullptr;
}

// The control belongs to the window or to the bot, never to the caller. It may be null only in the
// single-peer case, when there is no window.
Ui::SpellCastControl* KingdomAI::SpellCast() {
    if (!xCore::SeveralPeers()) {
        Ui::MainGameWindow* window = BotWindow();
        return window ? window->GetInteractionControls().GetSpellCastControl() : nullptr;
    }
    // Made while this peer is current, it hears this peer's events only.
    if (!m_ownSpellCast) m_ownSpellCast = std::make_unique<Ui::SpellCastControl>();
    return m_ownSpellCast.get();
}

KingdomAI* KingdomAI::Get() { return Utility::FindSceneExtenderInPlace<KingdomAI>(); }

// The place the world model's scene extenders keep for the bot (RegisterKingdomAI.h).
const xScene::eExtender::eIR_Info& KingdomAI::E_StaticInfo() const {
    static const xScene::eExtender::eIR_Info& place = Utility::SceneExtenderPlace(NAME);
    return place;
}

// A reward below the floor is raised to the floor whatever the gold. Otherwise the reward is kept
// while the gold lies between REWARD_BAND_LOW and REWARD_BAND_HIGH times the reward, both ends
// included. Outside that band it becomes REWARD_SHARE of the gold, or CAPPED_REWARD once the gold
// is above GOLD_LIMIT, so a rich treasury does not push it up without end.
float KingdomAI::AdjustedFlagReward(float reward, float gold) {
    if (reward < FLAG_REWARD_FLOOR) return FLAG_REWARD_FLOOR;
    if (gold < REWARD_BAND_LOW * reward || gold > REWARD_BAND_HIGH * reward) return gold > GOLD_LIMIT ? CAPPED_REWARD : REWARD_SHARE * gold;
    return reward;
}

// Draws up to BUILDING_TRIES times, with repeats possible, and returns the first index that fits
// the town's needs: a market first, then two guilds, then the rest. With no market and the
// candidates guild and market, a drawn guild is passed over and a drawn market is returned. An
// empty list gives -1.
int KingdomAI::ChooseCandidate(const std::vector<BuildingChoice>& candidates, const BuildingCounts& counts, xRnd::eGenerator& random) {
    if (candidates.empty()) return -1;
    int index = -1;
    for (int attempt = 0; attempt < BUILDING_TRIES; ++attempt) {
        index = static_cast<int>(random.Rand(static_cast<uint32_t>(candidates.size())));
        const BuildingChoice& c = candidates[static_cast<size_t>(index)];
        // This comes before the town's needs: a building with a free special zone is taken even
        // while the market is missing, and one without a zone is passed over.
        if (c.needsSpecialZone) {
            if (c.specialZoneFound) return index;
            continue;
        }
        if (counts.markets == 0) {
            if (c.market) return index;
            continue;
        }
        if (counts.guilds < 2) {
            if (c.guild) return index;
            continue;
        }
        // One tavern and one smithy are enough, and towers may not outnumber guilds: with two
        // guilds a second tower passes, while a third is refused.
        const bool refused = (c.tavern && counts.taverns >= 1) || (c.smithy && counts.smithies >= 1) || (c.tower && counts.towers >= counts.guilds);
        if (!refused) return index;
    }
    // Every draw refused: the last one is taken all the same.
    return index;
}

// Only the descriptor is stored and the kingdom is looked up again on each call, so a kingdom that
// is no longer found gives null and not a stale pointer.
Kingdom* KingdomAI::GetKingdom() const {
    if (!m_kingdomSet) return nullptr;
    Kingdoms* kingdoms = Kingdoms::Get();
    return kingdoms ? kingdoms->FindKingdom(m_kingdom) : nullptr;
}

void KingdomAI::Quant(unsigned) {
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene || !scene->GameMode() || !Enabled()) return;
    // In a multiplayer game nothing starts, not even the delay, until the service is found.
    if (Multiplayer::Initialized() && !Multiplayer::Service::FindService(kBotService)) return;
    // The kingdom is taken once, at the first quant that has a current one, and kept from then on:
    // a later change of the current kingdom does not move the bot to it.
    if (!m_kingdomSet) {
        const PlayerManager* players = PlayerManager::Get();
        if (const Kingdom* current = players ? players->GetCurrentKingdom() : nullptr) {
            m_kingdom = current->GetDescriptor();
            m_kingdomSet = true;
        }
    }
    const uint32_t now = eQuantImpl::current;
    // Zero means that no wait is running. With the clock at 5000 and a delay of 2 seconds the
    // deadline is 7000: quants before that return, the first one at or after it clears the
    // deadline and makes an attempt, and the next quant starts a new wait. A changed delay thus
    // counts from the next wait. A negative delay is raised to zero before the cast, because a
    // negative float has no defined unsigned value.
    if (m_deadline == 0) m_deadline = now + static_cast<uint32_t>(std::max(0.0f, std::trunc(1000.0f * BotDelay())));
    if (now < m_deadline) return;
    m_deadline = 0;
    Attempt();
}

// Runs the activity on the kingdom's own buildings in list order and stops at the first that
// returns true. An activity that returns false throughout visits them all, which is how
// ChooseBuildingToPlace counts the town.
template <class Activity>
bool KingdomAI::WalkBuildings(Kingdom& kingdom, Activity activity) {
    const BuildingObserver* observer = BuildingObserver::Get();
    if (!observer) return false;
    // A command may change the list: walk a copy.
    std::vector<xEntity::eEntity*> buildings;
    for (xEntity::eEntity* building : observer->GetBuildings())
        if (building) buildings.push_back(building);
    for (xEntity::eEntity* building : buildings)
        if (Belongs(kingdom, building) && activity(building)) return true;
    return false;
}

bool KingdomAI::Attempt() {
    // One draw out of ten sets the odds: two for building, one for research, three for units, and
    // one each for upgrades, flags, spells and the party. The draw and its console line come even
    // when the kingdom is not found; the attempt then returns false.
    const uint32_t e = xRnd::std.Rand(10);
    Kingdom* kingdom = GetKingdom();
    auto line = [](const char* text) { xConsole::eWriter() << text << xConsole::endl; };
    switch (e) {
    case 0:
    case 1:
        line("Kingdom Bot: Try to place buildings...");
        return kingdom && WalkBuildings(*kingdom, [&](xEntity::eEntity* b) { return TryPlaceBuilding(b, *kingdom); });
    case 2:
        line("Kingdom Bot: Try to research inventions...");
        return kingdom && WalkBuildings(*kingdom, [&](xEntity::eEntity* b) { return TryResearch(b, *kingdom); });
    case 3:
    case 4:
    case 5:
        line("Kingdom Bot: Try to recruit or resurrect units...");
        // The dead come first: recruiting is tried only when no unit could be resurrected.
        return kingdom && (TryResurrect(*kingdom) || WalkBuildings(*kingdom, [&](xEntity::eEntity* b) { return TryRecruit(b, *kingdom); }));
    case 6:
        line("Kingdom Bot: Try to upgrade buildings...");
        return kingdom && WalkBuildings(*kingdom, [&](xEntity::eEntity* b) { return TryUpgrade(b); });
    case 7:
        line("Kingdom Bot: Try to place flags...");
        return kingdom && TryPlaceFlag(*kingdom);
    case 8:
        line("Kingdom Bot: Try to cast cpells...");
        return kingdom && TryCastSpell(*kingdom);
    default:
        line("Kingdom Bot: Try to make party...");
        if (!kingdom) return false;
        // A party takes several draws: the first starts the gathering in a tavern, and later ones
        // add heroes or approve the party until TryFillParty forgets the building.
        if (m_gatheringBuilding != NO_BUILDING) return TryFillParty();
        return WalkBuildings(*kingdom, [&](xEntity::eEntity* b) { return TryGatherParty(b); });
    }
}

// A type below 1 accepts any selection type from 1 to 127, while a positive type must match
// exactly: 5 accepts only 5. A mismatch is reported as a warning and the caller drops the
// selection.
bool KingdomAI::IsGoodEntityType(const xEntity::eEntity* entity, int type) {
    const int t = EntitySelect::GetSelectionType(entity).kind;
    const bool good = type < 1 ? (t >= kFirstSelectionType && t <= kLastSelectionType) : t == type;
    if (!good)
        xDebug::Warning(0, kBotSource, __LINE__, "IsGoodEntityType check failed - AI bot tries to select entity of bad or unexpected type!");
    return good;
}

void KingdomAI::FocusEntity(xEntity::eEntity* entity) { FocusEntityAs(entity, 0); }

// An entity of the wrong type changes nothing: the former selection and the camera stay as they
// were. With several peers only the bot's own selection is set, leaving the shared interface and
// its camera alone.
void KingdomAI::FocusEntityAs(xEntity::eEntity* entity, int type) {
    if (!IsGoodEntityType(entity, type)) return;
    if (xCore::SeveralPeers()) {
        if (!m_ownSelection) m_ownSelection = std::make_unique<Ui::SelectedEntityInfo>();
        m_ownSelection->SetEntity(entity);
        return;
    }
    Ui::SelectEntity(entity, type < 1 ? kSelectionMode : type, 0, 0);
    MoveCamera(entity->Position());
}

void KingdomAI::MoveCamera(const Vec3& position) {
    if (!BotCameraMove()) return;
    eEvent(Camera::EV_LOOK_AT, new Camera::LookAtEventData(nullptr, false)).Send();
    eEvent(Camera::EV_GLIDE_TO, new Camera::GlideEventData(position)).Send();
}

// Without a clipper the size and centre are zero, so the point is the world origin at the land's
// height.
Vec3 KingdomAI::RandomMapPoint() {
    const xScene::eClipper* clipper = xScene::ClipperCommon();
    const float w = clipper ? std::trunc(clipper->X1() - clipper->X0()) : 0.0f;
    const float h = clipper ? std::trunc(clipper->Y1() - clipper->Y0()) : 0.0f;
    // The rectangle is drawn round the clipper's own centre: a map that does not lie round the
    // world origin (the sample town spans 0 to 64) would otherwise get three flags and spells in
    // four off the map, where the heroes sent there are stranded beyond every path. A map centred
    // on the origin gets the same points as before.
    const float cx = clipper ? 0.5f * (clipper->X0() + clipper->X1()) : 0.0f;
    const float cy = clipper ? 0.5f * (clipper->Y0() + clipper->Y1()) : 0.0f;
    const float u1 = xRnd::std.Fraction();
    const float u2 = xRnd::std.Fraction();
    // On a map from 0 to 64 the centre is 32 and the width 64, so a draw of 0.25 gives 32 + (0.25
    // - 0.5) * 64 = 16. The altitude is read at the truncated coordinates, so the point lies on
    // the land there.
    const float x = std::trunc(cx + (u1 - 0.5f) * w);
    const float y = std::trunc(cy + (u2 - 0.5f) * h);
    return Vec3(x, y, xScene::LandAltitude(x, y));
}

// Focusing has to come first, because CanRecruit is given only the commodity and answers for the
// selected building. The price is an output of that check.
bool KingdomAI::CanBuyUnit(const Trading::Commodity& commodity, xEntity::eEntity* building, float& price) {
    FocusEntity(building);
    const Ui::SelectedEntityInfo* selection = Selection();
    return selection && selection->CanRecruit(commodity.GetId().str(), price) == Ui::SelectedEntityInfo::Enabled;
}

// Orders at most one resurrection per attempt, from one of the kingdom's sewers that has a grave
// extender.
bool KingdomAI::TryResurrect(Kingdom& kingdom) {
    GraveManager* graves = GraveManager::Get();
    if (!graves) return false;
    std::vector<xEntity::eEntity*> sewers;
    for (xEntity::eEntity* building : Sewers::GetAll())
        if (building) sewers.push_back(building);
    for (xEntity::eEntity* building : sewers) {
        if (!Belongs(kingdom, building) || !GraveExtender::Find(building)) continue;
        // The dead are gathered into a list of their own first, leaving out references whose unit
        // is gone, so the loop below does not depend on the grave manager's list.
        std::vector<xEntity::eEntity*> dead;
        for (const auto& unit : graves->GetKingdomDeadUnits(GetEntityKingdom(building)).units)
            if (unit.Get()) dead.push_back(unit.Get());
        for (xEntity::eEntity* unit : dead) {
            const float price = graves->GetResurrectionCost(unit).Get(TreasureKeeper::MONEY);
            // The gold must exceed the price: with 500 gold a unit that costs 500 is passed over.
            // A unit for which no resurrection building is found is passed over as well, and the
            // next one is tried.
            if (!(Gold(kingdom) > price) || !graves->FindResurrectionBuilding(nullptr, unit)) continue;
            xConsole::eWriter() << "Kingdom Bot: >>> Resurrecting unit " << xEntity::Name(unit) << xConsole::endl;
            Ui::RessurectHeroUserAction action(building->ActorId(), unit->ActorId(), GetCurrentPlayerKingdom());
            ApplyUserAction(action);
            return true;
        }
    }
    return false;
}

// Draws a single invention from the building's list. If it cannot be had, the walk goes on to the
// next building rather than trying another invention here.
bool KingdomAI::TryResearch(xEntity::eEntity* building, Kingdom& kingdom) {
    if (!EntityClasses::IsBuilding(building)) return false;
    const std::vector<Trading::Commodity*>* list = PriceList(building, Trading::CT_INVENTION);
    if (!list || list->empty()) return false;
    const Trading::Commodity* commodity = (*list)[xRnd::std.Rand(static_cast<uint32_t>(list->size()))];
    // Tested before the focus, so an invention that is not available moves neither the selection
    // nor the camera.
    if (!commodity || !commodity->IsAvailable(false, building)) return false;
    FocusEntity(building);
    // The research starts only when its order reaches the front of the building's queue: until
    // then the invention is still available, and an order in flight or queued must not be given
    // again. The interface's check knows both, as it does for a player.
    float price = 0.0f;
    const Ui::SelectedEntityInfo* selection = Selection();
    if (!selection || selection->CanInvent(commodity->GetId().str(), price) != Ui::SelectedEntityInfo::Enabled) return false;
    xConsole::eWriter() << "Kingdom Bot: >>> Start research invention " << commodity->GetId() << xConsole::endl;
    Ui::InventUserAction action(building->ActorId(), commodity->GetId(), kingdom.GetId());
    ApplyUserAction(action);
    return true;
}

// Draws one unit from the building's price list and recruits it if the selection allows. A refusal
// returns false, and WalkBuildings then asks the next building.
bool KingdomAI::TryRecruit(xEntity::eEntity* building, Kingdom& kingdom) {
    if (!EntityClasses::IsBuilding(building)) return false;
    const std::vector<Trading::Commodity*>* list = PriceList(building, Trading::CT_UNIT);
    if (!list || list->empty()) return false;
    const Trading::Commodity* commodity = (*list)[xRnd::std.Rand(static_cast<uint32_t>(list->size()))];
    float price = -1.0f;
    if (!commodity || !CanBuyUnit(*commodity, building, price)) return false;
    xConsole::eWriter() << "Kingdom Bot: >>> Recruiting unit '" << commodity->GetId() << "'" << xConsole::endl;
    Ui::RecruitHeroUserAction action(building->ActorId(), commodity->GetId(), kingdom.GetId());
    ApplyUserAction(action);
    return true;
}

bool KingdomAI::TryUpgrade(xEntity::eEntity* building) {
    if (!EntityClasses::IsBuilding(building)) return false;
    Upgrades* upgrades = Upgrades::FromEntity(building);
    // Zero from CheckNextUpgrade is the answer that lets the upgrade go ahead; any other value
    // leaves the building alone.
    if (!upgrades || upgrades->CheckNextUpgrade(false) != 0) return false;
    FocusEntity(building);
    xConsole::eWriter() << "Kingdom Bot: >>> Start upgrading building " << xEntity::Name(building) << xConsole::endl;
    Ui::MakeUpgradeAction action(building);
    ApplyUserAction(action);
    return true;
}

// Returns the first zone in the list that is out of the fog, meant for this building and not built
// on. The position is written only on success.
bool KingdomAI::FindSpecialZonePlace(const xEntity::eEntity* definition, Vec3& position) {
    const xHelper::eMissionZones* zones = xHelper::eMissionZones::Get();
    if (!zones || !definition) return false;
    const FogOfWar* fog = FogOfWar::Get();
    const EntityClasses* classes = xEntity::Extender<EntityClasses>(definition);
    for (const xHelper::eZone* zone : zones->Zones()) {
        if (!zone) continue;
        const Vec3& p = zone->Position();
        if (fog && fog->IsPointFogged(p)) continue;
        const std::string& id = zone->Id().str();
        // The text after the last '@' names what the zone is for: an id "north@tavern" gives
        // "tavern", which fits a definition with that raw id or that class. A zone without an '@'
        // is not used. The class test needs the definition's EntityClasses; without them the
        // suffix rules no zone out.
        const std::size_t at = id.rfind('@');
        if (at == std::string::npos) continue;
        const std::string suffix = id.substr(at + 1);
        if (suffix != definition->RawId().Text() && classes && !classes->HasClass(eTag(suffix))) continue;
        // A zone already built on is no place: the building would be bought and set down on top
        // of the one there (the special zone is placed at once, without the place finder's tests).
        if (ZoneBuiltOn(*zone)) continue;
        position = p;
        return true;
    }
    return false;
}

// Counts the kingdom's buildings by class, describes each commodity on the list and lets
// ChooseCandidate decide between them. A null result means that there is nothing to place.
const Trading::Commodity* KingdomAI::ChooseBuildingToPlace(const std::vector<Trading::Commodity*>& list, Kingdom& kingdom) {
    if (list.empty()) return nullptr;
    BuildingCounts counts;
    WalkBuildings(kingdom, [&](xEntity::eEntity* b) {
        if (EntityClasses::IsMarket(b)) ++counts.markets;
        if (EntityClasses::EntityHasClass(b, eTag("tavern"))) ++counts.taverns;
        if (EntityClasses::EntityHasClass(b, eTag("smithy"))) ++counts.smithies;
        if (EntityClasses::EntityHasClass(b, eTag("guild"))) ++counts.guilds;
        // A tower with both classes is counted once, so that the comparison with the guilds stays
        // right.
        if (EntityClasses::EntityHasClass(b, eTag("tower_guard")) || EntityClasses::EntityHasClass(b, eTag("tower_magic"))) ++counts.towers;
        return false;
    });
    std::vector<BuildingChoice> candidates;
    candidates.reserve(list.size());
    // Every entry adds a candidate, even one without a definition, so that an index into the
    // candidates is also an index into the list. Skipping entries here would make the bot pick the
    // wrong commodity.
    for (const Trading::Commodity* commodity : list) {
        const xEntity::eEntity* d = commodity ? CommodityType(*commodity).Entity() : nullptr;
        BuildingChoice c;
        Vec3 unused;
        c.needsSpecialZone = NeedsSpecialZone(d);
        c.specialZoneFound = c.needsSpecialZone && FindSpecialZonePlace(d, unused);
        c.market = d && EntityClasses::IsMarket(d);
        c.guild = d && EntityClasses::EntityHasClass(d, eTag("guild"));
        c.tavern = d && EntityClasses::EntityHasClass(d, eTag("tavern"));
        c.smithy = d && EntityClasses::EntityHasClass(d, eTag("smithy"));
        c.tower = d && (EntityClasses::EntityHasClass(d, eTag("tower_guard")) || EntityClasses::EntityHasClass(d, eTag("tower_magic")));
        candidates.push_back(c);
    }
    const int index = ChooseCandidate(candidates, counts, xRnd::std);
    return index < 0 ? nullptr : list[static_cast<size_t>(index)];
}

// Only a castle can place buildings. The commodity is chosen first, then the castle is focused and
// the selection asked whether it can be built, which also fills in the price for the executor.
bool KingdomAI::TryPlaceBuilding(xEntity::eEntity* castle, Kingdom& kingdom) {
    if (!EntityClasses::IsCastle(castle)) return false;
    const std::vector<Trading::Commodity*>* list = PriceList(castle, Trading::CT_BUILDING);
    if (!list) return false;
    const Trading::Commodity* c = ChooseBuildingToPlace(*list, kingdom);
    if (!c) return false;
    float price = 0.0f;
    FocusEntity(castle);
    const Ui::SelectedEntityInfo* selection = Selection();
    if (!selection || selection->CanBuild(c->GetId(), price) != Ui::SelectedEntityInfo::Enabled) return false;
    // The executor must know the castle, kingdom, price and goods before a place reaches it, so
    // Init precedes both the direct call and the search below.
    m_placeExecutor.Init(castle, kingdom.GetDescriptor(), price, c->GetId(), BotCameraMove() ? 1 : 0);
    const xEntity::xRaw::eId type = CommodityType(*c);
    const xEntity::eEntity* definition = type.Entity();
    // The zone is looked up again for its position, since the choice above only asked whether one
    // exists. The executor is then called directly, and the place finder is not used.
    if (NeedsSpecialZone(definition)) {
        Vec3 position;
        if (FindSpecialZonePlace(definition, position)) m_placeExecutor.OnPlaceFound(type, position);
        return true;
    }
    xConsole::eWriter() << "Kingdom Bot: >>> Finding place to build '" << c->GetId() << "'" << xConsole::endl;
    if (BuildingSpawnPlaceFinder* finder = BuildingSpawnPlaceFinder::Get())
        finder->Enqueue(type, castle->Position(), PLACE_SEARCH_CLEARANCE, &m_placeExecutor, kingdom.GetDescriptor(), true, 0.0f);
    return true;
}

void KingdomAI::AdjustFlagReward(Kingdom& kingdom, int kind) {
    const float reward = kingdom.GetDefFlagCost(kind);
    const float adjusted = AdjustedFlagReward(reward, Gold(kingdom));
    // Written only when the value differs, so a reward already in its band is not set again as a
    // user's change.
    if (adjusted != reward) kingdom.SetDefFlagCostByUser(kind, adjusted);
}

// Below MIN_FLAG_GOLD no flag is tried and no reward touched. Otherwise the three kinds are
// equally likely. The attack and defence kinds adjust their reward before they look for a target,
// so it may change even when no flag is placed.
bool KingdomAI::TryPlaceFlag(Kingdom& kingdom) {
    if (Gold(kingdom) < MIN_FLAG_GOLD) return false;
    switch (xRnd::std.Rand(3)) {
    case 0:
        return TryPlaceAttackFlag(kingdom);
    case 1:
        return TryPlaceDefenceFlag(kingdom);
    default:
        return PlaceExploreFlag(kingdom);
    }
}

// Needs no target, so once the gold test has passed it always sends an order.
bool KingdomAI::PlaceExploreFlag(Kingdom& kingdom) {
    AdjustFlagReward(kingdom, Flags::KIND_EXPLORE);
    const Vec3 p = RandomMapPoint();
    xConsole::eWriter() << "Kingdom Bot: >>> Placing explore flag at position (" << p.x << ", " << p.y << ")" << xConsole::endl;
    Flags::SetExploreFlagAction action(p, kingdom.GetDescriptor());
    // The spots and units the bot flags are often gone before the window selects the new flag:
    // that passes quietly for the bot's orders.
    Flags::MarkQuietFlagOrder(action.Key());
    ApplyUserAction(action);
    MoveCamera(p);
    return true;
}

bool KingdomAI::TryPlaceAttackFlag(Kingdom& kingdom) {
    AdjustFlagReward(kingdom, Flags::KIND_ATTACK);
    xEntity::eEntity* target = nullptr;
    // A visible unit of the kingdom's own or of an ally is no target: the flag would be a protect
    // order paid for as an attack, and the kingdom's own units come first in the walk, so no enemy
    // would ever be flagged while the kingdom has a unit in sight.
    // The units' list keeps a dying unit until its body goes; an order on the dead is refused, so a
    // body would take the bot's turn and post nothing.
    WalkUnits([&](xEntity::eEntity* unit) {
        if (IsDead(unit)) return false;
        const bool friendly = Belongs(kingdom, unit) || Allied(kingdom, unit);
        // A hostile unit is taken without a fog test; a unit that is neither hostile, own nor
        // allied must be visible to the kingdom. The walk stops at the first match, so the target
        // is the first in list order and not the nearest.
        if (Hostile(kingdom, unit) || (!friendly && !FogOfWar::IsEntityHidden(unit, kingdom))) target = unit;
        return target != nullptr;
    });
    if (!target) return false;
    xConsole::eWriter() << "Kingdom Bot: >>> Placing attack flag on unit " << xEntity::Name(target) << xConsole::endl;
    Flags::SetOrderFlagAction action(Flags::KIND_ATTACK, target, kingdom.GetDescriptor());
    Flags::MarkQuietFlagOrder(action.Key());
    ApplyUserAction(action);
    MoveCamera(target->Position());
    return true;
}

// Protects the first living unit of the kingdom in list order; allies are not considered.
bool KingdomAI::TryPlaceDefenceFlag(Kingdom& kingdom) {
    AdjustFlagReward(kingdom, Flags::KIND_PROTECT);
    xEntity::eEntity* target = nullptr;
    WalkUnits([&](xEntity::eEntity* unit) {
        if (!IsDead(unit) && Belongs(kingdom, unit)) target = unit;
        return target != nullptr;
    });
    if (!target) return false;
    xConsole::eWriter() << "Kingdom Bot: >>> Placing defence flag on unit " << xEntity::Name(target) << xConsole::endl;
    Flags::SetOrderFlagAction action(Flags::KIND_PROTECT, target, kingdom.GetDescriptor());
    Flags::MarkQuietFlagOrder(action.Key());
    ApplyUserAction(action);
    MoveCamera(target->Position());
    return true;
}

// Draws from the current player's spell book and does not use the kingdom passed in. An empty book
// makes no draw, and a drawn spell without an icon ends the attempt.
bool KingdomAI::TryCastSpell(Kingdom&) {
    PlayerManager* players = PlayerManager::Get();
    Player* player = players ? players->GetCurrentPlayer() : nullptr;
    if (!player) return false;
    const Magic::SpellBook& book = player->GetSpellBook();
    const int n = book.Count();
    const int index = n > 0 ? static_cast<int>(xRnd::std.Rand(static_cast<uint32_t>(n))) : 0;
    const Magic::Spell* spell = n > 0 ? book.GetSpell(book.At(index)) : nullptr;
    if (!spell || spell->icon.empty()) return false;
    Ui::SpellCastControl* control = SpellCast();
    if (!control) return false;
    // The control has to know the spell and be active before either cast below, because the casts
    // are given only the target.
    control->SetSpellName(spell->name.str());
    control->Activate();
    // A spell with an area goes to a random point of the map and gets one try there. One without
    // an area is offered to the units in turn until the control accepts a target; if none is
    // accepted, the attempt returns false.
    if (spell->area != 0.0f) {
        const Vec3 p = RandomMapPoint();
        if (!control->CastAtPoint(p)) return false;
        xConsole::eWriter() << "Kingdom Bot: >>> Cast spell " << spell->name << " on position (" << p.x << ", " << p.y << ")" << xConsole::endl;
        MoveCamera(p);
        return true;
    }
    return WalkUnits([&](xEntity::eEntity* unit) {
        if (!control->CastAtEntity(unit)) return false;
        xConsole::eWriter() << "Kingdom Bot: >>> Cast spell " << spell->name << " on unit " << xEntity::Name(unit) << xConsole::endl;
        MoveCamera(unit->Position());
        return true;
    });
}

bool KingdomAI::TryGatherParty(xEntity::eEntity* building) {
    // The raw id itself must be "tavern" here, whereas the building counts above go by the class
    // of that name.
    if (!EntityClasses::IsBuilding(building) || building->RawId().Text() != "tavern") return false;
    // The id is kept and not the pointer, because the building may be gone by the next party draw.
    m_gatheringBuilding = building->ActorId();
    FocusEntity(building);
    xConsole::eWriter() << "Kingdom Bot: >>> Gathering party started in " << xEntity::Name(building) << xConsole::endl;
    Ui::GatherPartyUserAction action(eEntityObjectId(building->ActorId()));
    ApplyUserAction(action);
    return true;
}

// Does one step of the gathering per call: it adds heroes while there is room, and otherwise
// approves the party and clears the remembered building, so that a later draw can start a new one.
bool KingdomAI::TryFillParty() {
    if (m_gatheringBuilding == NO_BUILDING) return false;
    xEntity::eEntity* building = xEntity::Find(eEntityObjectId(m_gatheringBuilding));
    // The tavern is gone: forgetting it lets the next party draw look for another instead of
    // coming back here.
    if (!building) {
        m_gatheringBuilding = NO_BUILDING;
        return false;
    }
    if (!xEntity::Extender<AI::PartsBuilder>(building)) return false;
    if (AI::PartsBuilder::CanAddMember(building)) {
        xConsole::eWriter() << "Kingdom Bot: >>> Added heroes to party in " << xEntity::Name(building) << xConsole::endl;
        // The panel's calls name no building, so the tavern is focused before each of them.
        FocusEntity(building);
        Ui::PartyManagerPanel::Instance().RandomFill();
    } else {
        xConsole::eWriter() << "Kingdom Bot: >>> Party is full in " << xEntity::Name(building) << xConsole::endl;
        FocusEntityAs(building, EntitySelect::KIND_BUILDING);
        Ui::PartyManagerPanel::Instance().Approve();
        m_gatheringBuilding = NO_BUILDING;
    }
    return true;
}

}  // namespace Game

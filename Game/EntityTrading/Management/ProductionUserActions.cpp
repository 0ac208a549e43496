/*
 * Carries the purchases and cancellations a player makes at buildings as commands built on one
 * peer, saved, loaded and then executed. Where a price is reserved, the constructor lowers the
 * local kingdom's spendable money through a cost record, and Execute first gives that back, then
 * checks sender and seller, then really buys. The temporary action and building constructors only
 * fill their fields. The commands share the spendable money, the pending marks and the panel's
 * rows, so a change made there in a constructor needs its counterpart in Execute. A uid made with
 * the command ties together the pending row, the production request and a later cancel.
 */
#include "Game/EntityTrading/Management/ProductionUserActions.h"

#include <cmath>

#include "Game/EntityExtenders/EntityReference.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/UpgradeLevel.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/EntityTrading/BuyBuildingOrderCallback.h"
#include "Game/EntityTrading/BuyTemporaryActionOrderCallback.h"
#include "Game/EntityTrading/BuyUnitUpgradeOrderCallback.h"
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/EntityTrading/Commodities/CommodityUnitUpgrade.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/Management/FakeProductionGUIExtender.h"
#include "Game/EntityTrading/Management/ProductionManager.h"
#include "Game/EntityTrading/Management/ProductionEntity.h"
#include "Game/EntityTrading/Management/ProductionView.h"
#include "Game/EntityTrading/UnitUpgradeOffers.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/Utility/InterfaceControlsRefresh.h"
#include "StdLibrary/Std/GuidGen.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/ObjectId.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/Library.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/UserActionFactory.h"
#include "engine/scene/Land.h"

namespace Game::Ui {

namespace {

// Money amounts smaller than this count as zero, so a record or cancel holding such an amount
// leaves the spendable money alone.
constexpr float PRODUCTION_EPSILON = 0.00001f;

// Ids travel as 16 bits: -1 goes out as 0xFFFF, and an id above 65535 would lose its upper bits
// (0x12345 would arrive as 0x2345).
void WriteCommandId(xIo::xSdl::eWriter& writer, int id) { writer << xIo::xSdl::hex << static_cast<unsigned short>(id); }

// An id that cannot be read becomes -1, the same value the commands use for no entity.
int ReadCommandId(xIo::xSdl::eReader& reader) {
    eEntityObjectId id;
    return Utility::ReadObjectId(reader, id) ? static_cast<int>(id.Value()) : -1;
}

Kingdom* CurrentKingdom() {
    const PlayerManager* players = PlayerManager::Get();
    return players ? players->GetCurrentKingdom() : nullptr;
}

// Kingdoms are compared by name. An empty name matches nothing, so a default descriptor never
// counts as this peer's kingdom, even when no kingdom is current.
bool IsCurrentKingdom(const KingdomDescriptor& kingdom) {
    const Kingdom* current = CurrentKingdom();
    return current && !kingdom.GetName().str().empty() && current->GetDescriptor().GetName() == kingdom.GetName();
}

// The interface's production panel, building control and upgrade button, or null.
Trading::ProductionView* Panel() { return Trading::ProductionView::Find(); }

// The issuing peer made the reservation: the record holds an amount, names this peer's kingdom and
// the transport stamped the command with this peer's client (two peers may show one kingdom).
bool IsIssuer(const UserAction& action, const Trading::CostRecord& cost) {
    // The amount is tested by size, not sign. A record that reserved nothing has no issuer on any
    // peer, so the work done only for the issuer is skipped for it.
    return std::fabs(cost.GetAmount()) >= PRODUCTION_EPSILON && IsCurrentKingdom(cost.GetKingdom()) &&
           action.Sender() == Multiplayer::Library::SenderOf(Multiplayer::Loopback::CurrentPeer());
}

// Gives the reservation back where it was made, and only there.
void ReturnReservation(const UserAction& action, Trading::CostRecord& cost) {
    if (IsIssuer(action, cost)) cost.ReturnToCurrentKingdom();
}

// The money of the commodity's price for the kingdom.
float MoneyPrice(const Trading::Commodity& commodity, const KingdomDescriptor& kingdom) {
    // Only the money part of the price is taken; whatever else the commodity costs is not part of
    // the reservation.
    TreasureKeeper price;
    commodity.GetPrice(price, kingdom, nullptr);
    return price.Get(TreasureKeeper::MONEY);
}

// The kingdom an entity or a purse belongs to; empty for none.
KingdomDescriptor KingdomOfPurse(uint32_t purse) {
    // The cast gives null both for an unknown purse and for a purse that is not a kingdom, so both
    // cases end in the empty descriptor. Callers that must tell them apart look the purse up
    // first, as MayOrderFor does.
    const auto* kingdom = dynamic_cast<const Kingdom*>(TreasureKeeper::FindById(purse));
    return kingdom ? kingdom->GetDescriptor() : KingdomDescriptor();
}

// Alike on every peer: the purse exists, the entity is of the purse's kingdom and the sender
// plays it. A purse that is no kingdom's (a unit's card) answers for the entity's kingdom.
bool MayOrderFor(const UserAction& action, const xEntity::eEntity* entity, uint32_t purse) {
    // Both lookups come first because the rest needs them: the entity gives the owner, and a
    // missing purse would otherwise look like a purse of no kingdom and pass the payer test below.
    if (!entity || !TreasureKeeper::FindById(purse)) return false;
    const KingdomDescriptor& owner = GetEntityKingdom(entity);
    const KingdomDescriptor payer = KingdomOfPurse(purse);
    if (!payer.GetName().str().empty() && payer.GetName() != owner.GetName()) return false;
    return !owner.GetName().str().empty() && action.SenderControlsKingdom(owner.GetName().str());
}

// True means that the seller and the purse both exist, which lets callers dereference them
// straight afterwards without a test of their own. An exception from the seller counts as a
// refusal and is not printed.
bool SellerCanSell(xEntity::eEntity* building, const eTag& tag, int kind, uint32_t purse) {
    Trading::EntitySeller* seller = Trading::GetEntitySeller(building);
    const TreasureKeeper* keeper = TreasureKeeper::FindById(purse);
    if (!seller || !keeper) return false;
    try {
        return seller->CanSell(tag, kind, *keeper);
    } catch (const std::exception&) {
        return false;
    }
}

// The dynamic control groups choose their looks again with the interface's next update.
void RefreshProductionControls() { RefreshInterfaceControls(false, false); }

// The issuing constructor of recruit and invent: reserve the price and show the pending row.
void ReserveAndShow(Trading::CostRecord& cost, int buildingId, const eTag& tag, int kind, const std::string& uid, int rowType) {
    // The early returns leave the record without an amount and show neither mark nor row. They do
    // not stop the command itself: it can still be sent, and Execute decides again from the state
    // it finds.
    xEntity::eEntity* building = ProductionEntityOfId(buildingId);
    Trading::EntitySeller* seller = Trading::GetEntitySeller(building);
    const Trading::Commodity* commodity = seller ? seller->FindCommodity(tag, kind) : nullptr;
    if (!commodity) return;
    const float price = MoneyPrice(*commodity, cost.GetKingdom());
    if (!cost.CanReserve(price)) return;
    cost.Reserve(price);
    std::string name = tag.str();
    std::string image;
    // A unit is shown under its entity type and an invention under its tag, and the picture name
    // is that text with IMG_ in front. The invention's mark is stored under the same tag text that
    // InventUserAction::Execute later takes it by, so the two must stay equal.
    if (const auto* unit = Trading::CommodityUnit::Cast(commodity)) {
        name = unit->GetEntityType().Text();
        image = "IMG_" + name;
        if (auto* marks = Fake_ProductionGUIExtender::Get()) marks->AddPendingRecruit(buildingId);
    } else {
        image = "IMG_" + name;
        if (auto* marks = Fake_ProductionGUIExtender::Get()) marks->AddPendingInvention(buildingId, name);
    }
    if (Trading::ProductionView* panel = Panel()) panel->AddPendingRow(buildingId, uid, image, name, price, rowType);
    RefreshProductionControls();
}

// Without a current kingdom the descriptor is empty, and a cost record made from it is never
// matched by IsIssuer.
KingdomDescriptor CurrentDescriptor() {
    const Kingdom* current = CurrentKingdom();
    return current ? current->GetDescriptor() : KingdomDescriptor();
}

// The finite test is needed beside the bound: NaN compares false with everything, so the
// greater-than test alone would let it through.
float ReadFiniteAmount(xIo::xSdl::eReader& reader) {
    const float amount = reader.GetFloat();
    if (!std::isfinite(amount) || std::fabs(amount) > Trading::CostRecord::MAX_AMOUNT) reader.Fail("a production command's amount is no bounded number");
    return amount;
}

// Registers a command unless the factory already has its name, so a repeated call adds nothing.
// When there is no factory yet the registration goes ahead. The second string is the qualified
// class name, for example "class Game::Ui::InventUserAction".
template <class Action>
void RegisterProductionAction() {
    const UserActionFactory* factory = REGISTER_USER_ACTION_BaseRegistrator::userActionFactory;
    if (!factory || !factory->Has(Action::NAME)) RegisterUserAction<Action>(Action::NAME, (std::string("class Game::Ui::") + Action::NAME).c_str());
}

}  // namespace

// --- recruit ------------------------------------------------------------------------------------------

RecruitHeroUserAction::RecruitHeroUserAction(int buildingId, const eTag& hero, uint32_t purse)
    : m_building(buildingId), m_hero(hero), m_purse(purse), m_uid(GuidGen::CreateStirngGUID()),
      m_cost(CurrentDescriptor(), TreasureKeeper::MONEY) {
    // Runs in the body because it needs the uid and the cost record already built. Making the
    // command has effects at once, and Execute is what settles them, so a command that is made
    // should also be sent. The last argument, 0, is the row type by which a cancel recognises a
    // recruit.
    ReserveAndShow(m_cost, m_building, m_hero, Trading::CT_UNIT, m_uid, 0);
}

void RecruitHeroUserAction::Save(xIo::xSdl::eWriter& writer) {
    WriteCommandId(writer, m_building);
    writer << m_hero.str() << m_purse << m_uid;
    m_cost.Write(writer);
}

// The values have no names in the stream, so they must be read in exactly the order Save writes
// them; a change to one needs the same change in the other.
void RecruitHeroUserAction::Load(xIo::xSdl::eReader& reader) {
    m_building = ReadCommandId(reader);
    m_hero = eTag(reader.GetString());
    reader >> m_purse;
    m_uid = reader.GetString();
    m_cost.Read(reader);
}

void RecruitHeroUserAction::Execute() {
    // Decided once, before ReturnReservation receives the record by reference, because the answer
    // depends on the amount in it and is needed again further down.
    const bool issuer = IsIssuer(*this, m_cost);
    Trading::ProductionView* panel = Panel();
    // The mark is taken only while the pending row still exists. A cancel made in the meantime has
    // already taken the mark and removed the row in its constructor, and taking it again here
    // would count one recruit twice.
    if (issuer && panel && panel->FindPendingRow(m_building, m_uid))
        if (auto* marks = Fake_ProductionGUIExtender::Get()) marks->TakePendingRecruit(m_building);
    // Only the peer that reserved gives back: another peer's spendable money was never lowered.
    ReturnReservation(*this, m_cost);
    xEntity::eEntity* building = ProductionEntityOfId(m_building);
    ProductionManager* production = GetProductionManager();
    // These checks come after the reservation is returned, so a refusal here still leaves the
    // spendable money restored. The kingdom and sender are checked before the seller is asked.
    if (!production || !MayOrderFor(*this, building, m_purse) || !SellerCanSell(building, m_hero, Trading::CT_UNIT, m_purse)) return;
    if (!production->CanRecruitHero(m_building, m_hero, static_cast<int32_t>(m_purse))) return;
    // The pending row goes before the request with the same uid is made, so the request takes its
    // place instead of standing beside it.
    if (issuer && panel) panel->RemovePendingRow(m_building, m_uid, true);
    // The purse id changes from unsigned to signed here: 0xFFFFFFFF, the commands' value for no
    // purse, becomes -1, which is ProductionOrderRequest::NO_PURSE.
    production->RequestHeroRecruit(m_building, m_hero, static_cast<int32_t>(m_purse), m_uid);
    if (issuer) RefreshProductionControls();
}

// --- invent -------------------------------------------------------------------------------------------

InventUserAction::InventUserAction(int buildingId, const eTag& invention, uint32_t purse)
    : m_invention(invention), m_building(buildingId), m_purse(purse), m_uid(GuidGen::CreateStirngGUID()),
      m_cost(CurrentDescriptor(), TreasureKeeper::MONEY) {
    // Row type 1 marks an invention; a cancel of this row therefore leaves the recruit marks
    // untouched.
    ReserveAndShow(m_cost, m_building, m_invention, Trading::CT_INVENTION, m_uid, 1);
}

void InventUserAction::Save(xIo::xSdl::eWriter& writer) {
    WriteCommandId(writer, m_building);
    writer << m_invention.str() << m_purse << m_uid;
    m_cost.Write(writer);
}

void InventUserAction::Load(xIo::xSdl::eReader& reader) {
    m_building = ReadCommandId(reader);
    m_invention = eTag(reader.GetString());
    reader >> m_purse;
    m_uid = reader.GetString();
    m_cost.Read(reader);
}

void InventUserAction::Execute() {
    // Unlike a recruit's mark, the invention mark is taken without looking for the row, because
    // the cancel constructor removes only recruit marks and leaves this one to be taken here.
    const bool issuer = IsIssuer(*this, m_cost);
    // Landed, whatever comes of it: the issuing peer's interface and bot may ask again.
    if (auto* marks = issuer ? Fake_ProductionGUIExtender::Get() : nullptr) marks->TakePendingInvention(m_building, m_invention.str());
    ReturnReservation(*this, m_cost);
    xEntity::eEntity* building = ProductionEntityOfId(m_building);
    ProductionManager* production = GetProductionManager();
    if (!production || !MayOrderFor(*this, building, m_purse) || !SellerCanSell(building, m_invention, Trading::CT_INVENTION, m_purse))
        return;
    if (!production->CanInvent(m_invention, m_building, static_cast<int32_t>(m_purse))) return;
    if (Trading::ProductionView* panel = Panel(); issuer && panel) panel->RemovePendingRow(m_building, m_uid, true);
    production->RequestInvention(m_invention, m_building, static_cast<int32_t>(m_purse), m_uid);
    if (issuer) RefreshProductionControls();
}

// --- temporary action ---------------------------------------------------------------------------------

BuyTmpActionUserAction::BuyTmpActionUserAction(int buildingId, const eTag& action, uint32_t purse, bool throughQueue)
    : m_action(action), m_building(buildingId), m_purse(purse), m_throughQueue(throughQueue), m_uid(GuidGen::CreateStirngGUID()) {}

void BuyTmpActionUserAction::Save(xIo::xSdl::eWriter& writer) {
    writer << m_action.str();
    WriteCommandId(writer, m_building);
    // The literal false fills the place of the reserved flag, which Load expects between the purse
    // and the queue flag. There is no cost record here, since this command reserves no money when
    // it is made.
    writer << m_purse << false << m_throughQueue << m_uid;
}

void BuyTmpActionUserAction::Load(xIo::xSdl::eReader& reader) {
    m_action = eTag(reader.GetString());
    m_building = ReadCommandId(reader);
    reader >> m_purse >> m_reserved >> m_throughQueue;
    // The flag is read only to move past its place in the stream; whatever arrived is dropped.
    m_reserved = false;
    m_uid = reader.GetString();
}

void BuyTmpActionUserAction::Execute() {
    xEntity::eEntity* building = ProductionEntityOfId(m_building);
    if (!MayOrderFor(*this, building, m_purse)) return;
    // Through the queue, the production manager makes a request that carries the uid. Otherwise
    // the order goes straight to the seller below, with no production request, and the uid is not
    // used.
    if (m_throughQueue) {
        ProductionManager* production = GetProductionManager();
        // A full queue refuses before anything is paid.
        if (production && production->CanAddRequest(Trading::CT_TEMPORARY_ACTION, m_building, m_action, static_cast<int32_t>(m_purse)))
            production->RequestTemporaryAction(m_action, m_building, static_cast<int32_t>(m_purse), m_uid);
        return;
    }
    // Has to stay directly before the order: it establishes that the seller and the purse
    // dereferenced below exist.
    if (!SellerCanSell(building, m_action, Trading::CT_TEMPORARY_ACTION, m_purse)) return;
    try {
        // The seller may refuse by throwing. The message goes to the console and the command ends
        // there, so the exception does not leave Execute.
        Trading::GetEntitySeller(building)->MakeTradeOrder(m_action, Trading::CT_TEMPORARY_ACTION, *TreasureKeeper::FindById(m_purse),
                                                           Trading::BuyTemporaryActionOrderCallback(building), nullptr);
    } catch (const std::exception& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
    }
}

// --- building -----------------------------------------------------------------------------------------

BuildingUserAction::BuildingUserAction(const eTag& building, const Vec3& point, xEntity::eEntity* seller, uint32_t purse)
    : m_seller(seller ? seller->ActorId() : -1), m_building(building), m_point(point), m_purse(purse) {}

// An empty answer means the point is accepted. Execute asks again on its own, so a point that
// arrives through Load is tested as well.
string BuildingUserAction::Refusal() const { return PointRefusal("the point", m_point.x, m_point.y, m_point.z); }

void BuildingUserAction::Save(xIo::xSdl::eWriter& writer) {
    writer << m_building.str() << m_point.x << m_point.y << m_point.z;
    WriteCommandId(writer, m_seller);
    writer << m_purse;
}

void BuildingUserAction::Load(xIo::xSdl::eReader& reader) {
    m_building = eTag(reader.GetString());
    reader >> m_point.x >> m_point.y >> m_point.z;
    m_seller = ReadCommandId(reader);
    reader >> m_purse;
}

void BuildingUserAction::Execute() {
    xEntity::eEntity* seller = ProductionEntityOfId(m_seller);
    const PlayerManager* players = PlayerManager::Get();
    if (!seller || !players || !players->HasCurrentPlayer()) return;
    if (!Refusal().empty() || !MayOrderFor(*this, seller, m_purse)) return;
    // The placeholder is dropped before the seller is asked, so it also goes when the purchase
    // then fails. Taking the oldest one fits as long as the commands execute in the order in which
    // the placeholders were put down.
    if (Multiplayer::Initialized() && IsCurrentKingdom(GetEntityKingdom(seller)))
        if (Trading::ProductionView* view = Panel()) view->PopOldestBuildingPlaceholder();
    Trading::EntitySeller* entitySeller = Trading::GetEntitySeller(seller);
    if (!entitySeller) return;
    Vec3 point = m_point;
    // The height that came with the command counts only for the refusal test. The building stands
    // on the land: a point (10, 20, 500) over ground at height 3 becomes (10, 20, 3).
    point.z = xScene::LandAltitude(point.x, point.y);
    try {
        // CanSell is called inside the try block because it may throw too; here the message is
        // printed, whereas SellerCanSell swallows it.
        TreasureKeeper* keeper = TreasureKeeper::FindById(m_purse);
        if (keeper && entitySeller->CanSell(m_building, Trading::CT_BUILDING, *keeper))
            entitySeller->MakeTradeOrder(m_building, Trading::CT_BUILDING, *keeper, Trading::BuyBuildingOrderCallback(seller, point), nullptr);
    } catch (const std::exception& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
    }
}

// --- building upgrade ---------------------------------------------------------------------------------

MakeUpgradeAction::MakeUpgradeAction(xEntity::eEntity* building)
    : m_building(building ? building->ActorId() : -1), m_cost(GetEntityKingdom(building), TreasureKeeper::MONEY) {
    Kingdoms* kingdoms = Kingdoms::Get();
    Kingdom* kingdom = kingdoms && building ? kingdoms->FindKingdom(m_cost.GetKingdom()) : nullptr;
    // The record names the building's own kingdom. If that is not the one this peer plays, nothing
    // is marked or reserved, and the command carries just the building id and an empty
    // reservation.
    if (!kingdom || !IsCurrentKingdom(m_cost.GetKingdom())) return;
    if (auto* marks = Fake_ProductionGUIExtender::Get()) marks->AddPendingUpgrade(m_building);
    RefreshProductionControls();
    const Upgrades* upgrades = Upgrades::FromEntity(building);
    // The price is that of the next level. With no next level nothing is reserved, though the mark
    // is already set; Execute removes it when the upgrade cannot start.
    if (const UpgradeLevel* next = upgrades ? upgrades->GetUpgradeDescription() : nullptr)
        m_cost.ReserveFrom(*kingdom, next->cost.Get(TreasureKeeper::MONEY));
}

void MakeUpgradeAction::Save(xIo::xSdl::eWriter& writer) {
    WriteCommandId(writer, m_building);
    m_cost.Write(writer);
}

void MakeUpgradeAction::Load(xIo::xSdl::eReader& reader) {
    m_building = ReadCommandId(reader);
    m_cost.Read(reader);
}

void MakeUpgradeAction::Execute() {
    ReturnReservation(*this, m_cost);
    xEntity::eEntity* building = ProductionEntityOfId(m_building);
    // A missing building passes this test on purpose of the branch below, which still has to clear
    // its pending mark. There is no purse in this command, so the sender is checked against the
    // building's kingdom alone.
    if (building && !SenderControlsKingdom(GetEntityKingdom(building).GetName().str())) return;
    auto* marks = Fake_ProductionGUIExtender::Get();
    const Building* site = Building::FromEntity(building);
    if (!building || (site && site->InBuild())) {
        // Gone, or still being built: no upgrade starts.
        if (marks) marks->RemovePendingUpgrade(m_building);
        return;
    }
    Upgrades* upgrades = Upgrades::FromEntity(building);
    // GotoNextUpgrade both tests and starts the upgrade. The mark is removed only on failure;
    // after a success it stays while the upgrade runs.
    if (!upgrades || !upgrades->GotoNextUpgrade()) {
        if (marks) marks->RemovePendingUpgrade(m_building);
        if (Trading::ProductionView* view = Panel()) view->DisableUpgradeButton();
    }
    RefreshProductionControls();
}

// --- unit upgrade -------------------------------------------------------------------------------------

UpgradeUnitActionUserAction::UpgradeUnitActionUserAction(const KingdomDescriptor& kingdom, xEntity::eEntity* unit, const eTag& upgrade,
                                                         uint32_t purse)
    : m_purse(purse), m_upgrade(upgrade), m_unit(unit ? unit->ActorId() : -1), m_cost(kingdom, TreasureKeeper::MONEY) {
    // For a missing unit or another kingdom's unit the record stays empty, so Execute has nothing
    // to return.
    if (!unit || !IsCurrentKingdom(kingdom)) return;
    if (auto* marks = Fake_ProductionGUIExtender::Get()) marks->AddPendingUpgrade(m_unit);
    RefreshProductionControls();
    Trading::UnitUpgradeOffers offers;
    Trading::GetUnitUpgradeOffers(true, unit, offers);
    // The first offer with the wanted upgrade sets the price, and the break keeps the reservation
    // to a single one even if several buildings offer it.
    for (const Trading::UnitUpgradeOffer& offer : offers) {
        if (!offer.commodity || offer.commodity->GetId() != m_upgrade) continue;
        m_cost.Reserve(MoneyPrice(*offer.commodity, kingdom));
        break;
    }
}

void UpgradeUnitActionUserAction::Save(xIo::xSdl::eWriter& writer) {
    WriteCommandId(writer, m_unit);
    writer << m_upgrade.str() << m_purse;
    m_cost.Write(writer);
}

void UpgradeUnitActionUserAction::Load(xIo::xSdl::eReader& reader) {
    m_unit = ReadCommandId(reader);
    m_upgrade = eTag(reader.GetString());
    reader >> m_purse;
    m_cost.Read(reader);
}

void UpgradeUnitActionUserAction::Execute() {
    ReturnReservation(*this, m_cost);
    xEntity::eEntity* unit = ProductionEntityOfId(m_unit);
    if (!MayOrderFor(*this, unit, m_purse)) return;
    Trading::UnitUpgradeOffers offers;
    Trading::GetUnitUpgradeOffers(false, unit, offers);
    // Takes the first building that offers this upgrade and can sell it. With offers from A
    // (another upgrade), B (the right one, but refused) and C (the right one, accepted), the order
    // goes to C.
    for (const Trading::UnitUpgradeOffer& offer : offers) {
        if (!offer.commodity || offer.commodity->GetId() != m_upgrade || !SellerCanSell(offer.building, m_upgrade, Trading::CT_UNIT_UPGRADE, m_purse))
            continue;
        try {
            Trading::GetEntitySeller(offer.building)
                ->MakeTradeOrder(m_upgrade, Trading::CT_UNIT_UPGRADE, *TreasureKeeper::FindById(m_purse),
                                 Trading::BuyUnitUpgradeOrderCallback(unit, offer.building), nullptr);
        } catch (const std::exception& error) {
            xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
        }
        // Leaves after the first attempt, even one that threw, so one command never places a
        // second order with another building.
        return;
    }
}

// --- cancel -------------------------------------------------------------------------------------------

DeleteProductionRequestUserAction::DeleteProductionRequestUserAction(int buildingId, const std::string& uid)
    : m_uid(uid), m_kingdom(CurrentDescriptor()), m_building(buildingId) {
    Trading::ProductionView* panel = Panel();
    // A row found here means the purchase command has not been carried out yet, so the amount and
    // type come from the row. Otherwise the amount comes from the request already held by the
    // production manager, and the recruit flag stays false.
    const ProductionQueueItem* row = panel ? panel->FindPendingRow(buildingId, uid) : nullptr;
    if (row) {
        m_amount = row->price;
        m_recruit = row->type == 0;
    } else if (const ProductionManager* production = GetProductionManager()) {
        if (const ProductionOrderRequest* request = production->FindRequestByUid(uid)) m_amount = request->GetPrice();
    }
    // No record reserves past its bound (CostRecord::MAX_AMOUNT), and a command carries no more.
    if (!(std::fabs(m_amount) <= Trading::CostRecord::MAX_AMOUNT)) m_amount = 0.0f;
    Kingdom* current = CurrentKingdom();
    // Shows the player the refund at once. For a price of 350 the spendable money rises by 350
    // here, and Execute lowers it by 350 again when the command lands, leaving only what the
    // cancelled order itself paid back.
    if (std::fabs(m_amount) >= PRODUCTION_EPSILON && current) current->AdjustSpendableMoney(TreasureKeeper::MONEY, m_amount);
    // The counted flag records that a recruit was pending when the cancel was made, which Execute
    // needs to know if the cancel does not succeed.
    if (m_recruit && row) {
        if (auto* marks = Fake_ProductionGUIExtender::Get()) marks->TakePendingRecruit(buildingId);
        m_counted = true;
    }
    // Comes after the price and type have been read, because the row pointer refers to an item of
    // this panel.
    if (panel) panel->RemovePendingRow(buildingId, uid, false);
    RefreshProductionControls();
}

void DeleteProductionRequestUserAction::Save(xIo::xSdl::eWriter& writer) {
    writer << m_uid << xIo::xSdl::endl;
    writer.begb("kingdom");
    m_kingdom.Save(writer);
    writer.endbl();
    writer << m_amount << m_recruit << m_counted;
    WriteCommandId(writer, m_building);
}

void DeleteProductionRequestUserAction::Load(xIo::xSdl::eReader& reader) {
    m_uid = reader.GetString();
    // The kingdom's own Load may or may not consume the end of its block. Comparing depths closes
    // the block only if it is still open, so the amount is read from the right level either way.
    const int depth = reader.Depth();
    reader.EnterBlock();
    m_kingdom.Load(reader);
    if (reader.Depth() > depth) reader.endb();
    m_amount = ReadFiniteAmount(reader);
    reader >> m_recruit >> m_counted;
    m_building = ReadCommandId(reader);
}

void DeleteProductionRequestUserAction::Execute() {
    ProductionManager* production = GetProductionManager();
    // The request is looked up anew by uid, since it may have finished or never have been made.
    // Ownership is then judged by the kingdom of the request's seller, not by the kingdom written
    // in the command.
    const ProductionOrderRequest* request = production ? production->FindRequestByUid(m_uid) : nullptr;
    // Only the kingdom's own player cancels its requests.
    bool deleted = false;
    if (request && SenderControlsKingdom(GetEntityKingdom(ProductionEntityOfId(request->GetSellerId())).GetName().str()))
        deleted = production->DeleteRequest(m_uid);
    // The deletion above happens wherever the command runs; from here on only the issuing peer's
    // own display and spendable money are settled.
    if (!IsCurrentKingdom(m_kingdom) || Sender() != Multiplayer::Library::SenderOf(Multiplayer::Loopback::CurrentPeer())) return;
    // Takes back the constructor's early refund whether or not the request was deleted, so a
    // failed cancel leaves no extra spendable money.
    if (Kingdom* current = CurrentKingdom(); current && std::fabs(m_amount) >= PRODUCTION_EPSILON)
        current->AdjustSpendableMoney(TreasureKeeper::MONEY, -m_amount);
    Trading::ProductionView* panel = Panel();
    if (panel) panel->ShowRequestAgain(m_building, m_uid);
    if (!deleted && m_recruit && m_counted && panel) {
        if (auto* marks = Fake_ProductionGUIExtender::Get()) marks->AddPendingRecruit(panel->GetShownBuildingId());
        panel->RefreshShownProduction();
    }
    RefreshProductionControls();
}

// A new command class needs its line here and a NAME equal to its class name, because the
// qualified name is built from it.
void RegisterProductionUserActions() {
    RegisterProductionAction<RecruitHeroUserAction>();
    RegisterProductionAction<InventUserAction>();
    RegisterProductionAction<BuyTmpActionUserAction>();
    RegisterProductionAction<BuildingUserAction>();
    RegisterProductionAction<MakeUpgradeAction>();
    RegisterProductionAction<UpgradeUnitActionUserAction>();
    RegisterProductionAction<DeleteProductionRequestUserAction>();
}

}  // namespace Game::Ui

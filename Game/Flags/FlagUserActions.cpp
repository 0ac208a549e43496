/*
 * Carries the flag commands from the peer that issues them to their execution on every peer. A
 * constructor does the local part: a pending preview, a raised displayed prize with its
 * reservation, or markers taken down. Save and Load move the fields and must keep the same order.
 * Execute takes back a preview or reservation first, then tests the command and changes the
 * kingdom's orders. It looks the kingdom up afresh by descriptor, because the command holds no
 * pointer to it.
 */
#include "Game/Flags/FlagUserActions.h"

#include <cmath>

#include "Game/Flags/FlagOperations.h"
#include "Game/Flags/FlagView.h"
#include "Game/Flags/PendingFlagPreviews.h"
#include "Game/Flags/PrizeDeathQueries.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/PlayerManagement/KingdomControlsRefresh.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "engine/core/Format.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/UserActionFactory.h"

namespace Game::Flags {

namespace {

// Null when there is no kingdom list yet or the list does not hold the descriptor; callers test
// for both at once.
Kingdom* FindKingdom(const KingdomDescriptor& descriptor) {
    const Kingdoms* kingdoms = Kingdoms::Get();
    return kingdoms ? kingdoms->FindKingdom(descriptor) : nullptr;
}

// Compares names only. It decides whether this peer touches the displayed prize and the controls,
// which are local matters, so its answer may differ between peers and must not steer the shared
// state.
bool IsCurrentPlayers(const KingdomDescriptor& kingdom) {
    const PlayerManager* players = PlayerManager::Get();
    const Kingdom* current = players ? players->GetCurrentKingdom() : nullptr;
    return current && current->GetName() == kingdom.GetName();
}

// An unknown kingdom costs 0, which still passes as a usable prize; Execute is what stops such a
// command, when its own lookup of the kingdom fails.
float DefaultCost(const KingdomDescriptor& descriptor, int kind) {
    const Kingdom* kingdom = FindKingdom(descriptor);
    return kingdom ? kingdom->GetDefFlagCost(kind) : 0.0f;
}

// The finite test is needed beside the comparison: infinity would pass prize >= 0.
bool UsablePrize(float prize) { return std::isfinite(prize) && prize >= 0.0f; }

// An empty string means accepted, here and in each Refusal that builds on it.
string PrizeRefusal(float prize) {
    return UsablePrize(prize) ? string() : format("the prize %1% is not a finite number of 0 or more", prize).str();
}

// Whether the kingdom may place one more flag: its count on this peer less the previews this peer
// alone shows, so that every peer answers alike.
bool UnderFlagLimit(const Kingdom& kingdom) {
    if (kingdom.CanPlaceMoreFlags()) return true;
    const PendingFlagPreviews* control = PendingFlagPreviews::Find();
    // Without a preview control nothing is subtracted. With a limit of 5, a count of 5 and one
    // pending preview, 5 - 1 < 5 holds and the flag is allowed, as on a peer that counts only 4.
    const int local = control ? control->PendingCount(kingdom.GetDescriptor()) : 0;
    return kingdom.GetFlagCount() - local < kingdom.GetFlagLimit();
}

// The interface's controls that show the kingdom's money and flags follow a change of an order.
void RefreshKingdomControls(const KingdomDescriptor& kingdom) {
    RefreshControlsOfKingdom(kingdom, true, true);
}

// The descriptor's two items; the line is ended so that what follows is not taken into them.
void WriteKingdom(xIo::xSdl::eWriter& writer, const KingdomDescriptor& kingdom) {
    kingdom.Save(writer);
    writer << xIo::xSdl::endl;
}

// The descriptor's two items, in any order; what follows them stays for the next field.
void ReadKingdom(xIo::xSdl::eReader& reader, KingdomDescriptor& kingdom) {
    // Starting from the descriptor's present values means that an item missing from the stream
    // keeps what was there.
    eTag name = kingdom.GetName();
    bool human = kingdom.IsHumanPlayer();
    // Only the block name is peeked at, so the first block that is neither item is left unread and
    // ends the loop.
    for (std::string next = reader.PeekBlockName(); next == "kingdomdescriptor" || next == "humanplayer";
         next = reader.PeekBlockName()) {
        reader.EnterBlock();
        if (next == "kingdomdescriptor")
            reader >> name;
        else
            reader >> human;
        reader.endb();
    }
    kingdom = KingdomDescriptor(name, human);
}

// A null entity, such as a target that is gone by the time of writing, is written as NONE, so the
// field is there in either case and the fields after it stay in step.
void WriteEntity(xIo::xSdl::eWriter& writer, const xEntity::eEntity* entity) {
    const uint16_t id = entity ? entity->ActorId() : eEntityObjectId::NONE;
    writer << xIo::xSdl::hex << id << xIo::xSdl::endl;
}

// The flag a change or removal concerns: the selected entity's view's flagged entity's flag.
Flag* SelectedFlag(const xEntity::eEntity* entity) {
    // With a marker selected, the flag sits on the entity the marker hangs on, so the search
    // starts from there. Without a view the selected entity itself is searched.
    if (FlagView* view = FindFlagView(entity)) return FindFlag(view->FlaggedEntity());
    return FindFlag(entity);
}

template <class T>
void RegisterOnce(const char* name) {
    // A second registration of the same name is skipped, so RegisterFlagUserActions may run more
    // than once. With no factory yet, the call goes through.
    const UserActionFactory* factory = REGISTER_USER_ACTION_BaseRegistrator::userActionFactory;
    if (!factory || !factory->Has(name)) RegisterUserAction<T>(name, string("class Game::Flags::") + name);
}

}  // namespace

void RegisterFlagUserActions() {
    RegisterOnce<SetExploreFlagAction>(SetExploreFlagAction::NAME);
    RegisterOnce<SetFearFlagAction>(SetFearFlagAction::NAME);
    RegisterOnce<SetOrderFlagAction>(SetOrderFlagAction::NAME);
    RegisterOnce<ChangeOrderAction>(ChangeOrderAction::NAME);
    RegisterOnce<RemoveOrderAction>(RemoveOrderAction::NAME);
}

// --- planted flags ------------------------------------------------------------------------------

SetPositionalFlagAction::SetPositionalFlagAction(FlagKind kind, const Vec3& position, const KingdomDescriptor& kingdom)
    : m_kind(kind), m_prize(DefaultCost(kingdom, kind)), m_position(position), m_kingdom(kingdom) {
    // A command refused where it is issued shows nothing that its execution would take back.
    if (!Refusal().empty()) return;
    if (PendingFlagPreviews* control = PendingFlagPreviews::Find()) control->AddPendingFlag(position, kind, kingdom);
}

// The prize is tested first, so a command with both a bad prize and a bad position reports the
// prize.
string SetPositionalFlagAction::Refusal() const {
    if (string refusal = PrizeRefusal(m_prize); !refusal.empty()) return refusal;
    return PointRefusal("the position", m_position.x, m_position.y, m_position.z);
}

// The kind is not written: the derived class's default constructor sets it before Load runs.
void SetPositionalFlagAction::Save(xIo::xSdl::eWriter& writer) {
    writer << m_position.x << m_position.y << m_position.z << m_prize << xIo::xSdl::endl;
    WriteKingdom(writer, m_kingdom);
}

void SetPositionalFlagAction::Load(xIo::xSdl::eReader& reader) {
    m_position.x = reader.GetFloat();
    m_position.y = reader.GetFloat();
    m_position.z = reader.GetFloat();
    m_prize = reader.GetFloat();
    ReadKingdom(reader, m_kingdom);
}

void SetPositionalFlagAction::Execute() {
    // Lives until the function returns, so the settling covers each early return below as well.
    const QuietFlagOrderSettling settling(Key());
    // Done before any test, so that a refused command leaves no preview behind and an accepted one
    // does not stand beside its real flag.
    if (PendingFlagPreviews* control = PendingFlagPreviews::Find()) control->RemovePendingFlag(m_position, m_kind, m_kingdom);
    if (!Refusal().empty()) return;
    if (!SenderControlsKingdom(m_kingdom.GetName().str())) return;
    Kingdom* kingdom = FindKingdom(m_kingdom);
    if (!kingdom || !UnderFlagLimit(*kingdom) || !CanPlaceFlagAt(*kingdom, m_position, m_kind)) return;
    // The command's prize may exceed the default cost tested above: the money is tested before the
    // flag entity exists, so a refusal leaves nothing standing.
    if (m_prize > kingdom->Get(TreasureKeeper::MONEY)) return;
    // From here the flag entity exists, which is why the limit, the place and the money are all
    // tested above.
    Flag* flag = CreateFlagEntity(*kingdom, m_position, m_kind);
    if (!flag) return;
    // The displayed prize is raised only on peers whose current player has this kingdom, and only
    // after the order was really placed.
    if (PlaceOrderWithPrize(*kingdom, *flag, m_prize) && IsCurrentPlayers(m_kingdom)) flag->AddDisplayedPrize(m_prize);
}

// --- orders ---------------------------------------------------------------------------------------

SetOrderFlagAction::SetOrderFlagAction(FlagKind kind, xEntity::eEntity* target, const KingdomDescriptor& kingdom)
    : m_kind(kind), m_prize(DefaultCost(kingdom, kind)), m_target(target ? target->ActorId() : eEntityObjectId::NONE), m_kingdom(kingdom) {
    if (!Refusal().empty()) return;
    if (PendingFlagPreviews* control = PendingFlagPreviews::Find()) control->AddPendingFlag(m_target, kind, kingdom);
}

// The kind is tested as well as the prize because Load takes it from the stream as it stands,
// unlike the planted flags, whose class fixes it.
string SetOrderFlagAction::Refusal() const {
    if (!IsOrderKind(m_kind)) return format("the kind %1% is neither an attack (0) nor a protect (1) order", static_cast<int>(m_kind)).str();
    return PrizeRefusal(m_prize);
}

void SetOrderFlagAction::Save(xIo::xSdl::eWriter& writer) {
    // The target comes last of the plain fields because the stream is switched to hexadecimal for
    // it.
    writer << static_cast<int>(m_kind) << m_prize << xIo::xSdl::hex << m_target << xIo::xSdl::endl;
    WriteKingdom(writer, m_kingdom);
}

void SetOrderFlagAction::Load(xIo::xSdl::eReader& reader) {
    m_kind = reader.GetInt();
    m_prize = reader.GetFloat();
    eEntityObjectId id;
    // An id that cannot be read becomes NONE, which Execute treats as no target.
    m_target = Utility::ReadObjectId(reader, id) ? id.Value() : eEntityObjectId::NONE;
    ReadKingdom(reader, m_kingdom);
}

void SetOrderFlagAction::Execute() {
    const QuietFlagOrderSettling settling(Key());
    PendingFlagPreviews* control = PendingFlagPreviews::Find();
    // Uses the stored id, not the entity, so the preview is taken back even when the target no
    // longer exists.
    if (control) control->RemovePendingFlag(m_target, m_kind, m_kingdom);
    xEntity::eEntity* target = m_target == eEntityObjectId::NONE ? nullptr : xEntity::Find(eEntityObjectId(m_target));
    // The target may have died between the click and this quant (or a bot chose a body): its
    // death has paid out and ended its orders, so an order placed now would take the prize from
    // the treasury and lose it with the body.
    const auto dead = InstalledPrizeDeathQueries().dead;
    // The death query is optional: without an installed one the target counts as alive. Refusal
    // runs again here, since a loaded command has not passed the constructor's test.
    if (target && !(dead && dead(target)) && Refusal().empty() && SenderControlsKingdom(m_kingdom.GetName().str())) {
        Kingdom* kingdom = FindKingdom(m_kingdom);
        if (kingdom && UnderFlagLimit(*kingdom) && CanPlaceOrderFlag(*kingdom, target, m_kind)) {
            Flag* flag = AttachOrderFlag(*kingdom, target, m_kind);
            if (flag && PlaceOrderWithPrize(*kingdom, *flag, m_prize) && IsCurrentPlayers(m_kingdom)) flag->AddDisplayedPrize(m_prize);
        }
    }
    // Runs whether or not the order was placed, but only for a target that still exists, and after
    // the attempt, so that it finds the target's final flag.
    if (control && target) control->TransferPendingFlag(m_target);
}

// --- raising --------------------------------------------------------------------------------------

ChangeOrderAction::ChangeOrderAction(float prize, xEntity::eEntity* entity, const KingdomDescriptor& kingdom)
    : m_prize(prize), m_target(entity), m_kingdom(kingdom), m_reservation(kingdom, TreasureKeeper::MONEY) {
    if (!Refusal().empty()) return;
    Kingdom* found = FindKingdom(kingdom);
    Flag* flag = found ? SelectedFlag(entity) : nullptr;
    if (!flag) return;
    // The prize is a new total, so only the difference is charged: from a displayed 100 to 150
    // reserves 50. The displayed prize is used so that raises issued but not yet executed are not
    // counted twice.
    const float raise = prize - flag->DisplayedPrize();
    if (found->GetSpendableMoney(TreasureKeeper::MONEY) < raise) return;
    flag->AddDisplayedPrize(raise);
    // Shown and reserved together; Execute relies on this pairing when it takes a failed raise
    // back.
    m_reservation.ReserveFrom(*found, raise);
    if (IsCurrentPlayers(kingdom)) RefreshKingdomControls(kingdom);
}

string ChangeOrderAction::Refusal() const { return PrizeRefusal(m_prize); }

void ChangeOrderAction::Save(xIo::xSdl::eWriter& writer) {
    writer << m_prize << xIo::xSdl::endl;
    WriteEntity(writer, m_target.Get());
    WriteKingdom(writer, m_kingdom);
    m_reservation.Write(writer);
}

void ChangeOrderAction::Load(xIo::xSdl::eReader& reader) {
    m_prize = reader.GetFloat();
    Utility::ReadEntityLink(reader, m_target);
    ReadKingdom(reader, m_kingdom);
    m_reservation.Read(reader);
}

void ChangeOrderAction::Execute() {
    // The reservation was made on the issuing peer only, so only that peer gives it back.
    const float reserved = m_reservation.GetAmount();
    // Must come before PlaceOrderWithPrize: the reserved money has to be back with the kingdom
    // when the order is tested against it and paid.
    m_reservation.ReturnToCurrentKingdom();
    xEntity::eEntity* target = m_target.Get();
    Kingdom* kingdom = FindKingdom(m_kingdom);
    if (!target || !kingdom || !Refusal().empty() || !SenderControlsKingdom(m_kingdom.GetName().str())) return;
    Flag* flag = SelectedFlag(target);
    if (!flag) return;
    // On success the displayed prize already holds the raise from the constructor. On refusal that
    // raise is taken off again, 50 in the example of 100 raised to 150.
    if (!PlaceOrderWithPrize(*kingdom, *flag, m_prize) && IsCurrentPlayers(m_kingdom)) flag->AddDisplayedPrize(-reserved);
    if (IsCurrentPlayers(m_kingdom)) RefreshKingdomControls(m_kingdom);
}

// --- withdrawing ----------------------------------------------------------------------------------

RemoveOrderAction::RemoveOrderAction(xEntity::eEntity* entity, const KingdomDescriptor& kingdom) : m_target(entity), m_kingdom(kingdom) {
    // KIND_NONE matches each kind, so all the kingdom's entries leave the view at once, ahead of
    // the order itself, which Execute removes.
    if (FlagView* view = FindFlagView(entity)) view->RemoveEmote(kingdom, KIND_NONE);
}

void RemoveOrderAction::Save(xIo::xSdl::eWriter& writer) {
    WriteEntity(writer, m_target.Get());
    WriteKingdom(writer, m_kingdom);
}

void RemoveOrderAction::Load(xIo::xSdl::eReader& reader) {
    Utility::ReadEntityLink(reader, m_target);
    ReadKingdom(reader, m_kingdom);
}

void RemoveOrderAction::Execute() {
    xEntity::eEntity* target = m_target.Get();
    if (!target || !SenderControlsKingdom(m_kingdom.GetName().str())) return;
    Kingdom* kingdom = FindKingdom(m_kingdom);
    if (!kingdom) return;
    // An entity whose flag has gone in the meantime is no error: there is nothing left to
    // withdraw.
    if (Flag* flag = FindFlag(target)) flag->RemoveOrder(*kingdom);
}

}  // namespace Game::Flags

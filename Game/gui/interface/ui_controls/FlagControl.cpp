/*
 * Runs two jobs that share a class but little data. The placement side takes a flag type, turns a
 * click or a selected entity into a user action for the current kingdom, and goes back to type 4
 * when it ends. The preview side keeps a record in m_pending for each planted flag or order
 * target, listing the markers that commands have added. Flags and orders are changed only through
 * ApplyUserAction, while previews come and go through the PendingFlagPreviews interface. A record
 * is dropped once its last marker is gone.
 */
#include "Game/gui/interface/ui_controls/FlagControl.h"

#include <algorithm>

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Death/Death.h"
#include "Game/Flags/FlagUserActions.h"
#include "Game/Flags/FlagView.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Sound/InterfaceSoundManager.h"
#include "Game/gui/guiHelpers/ControlHelpers.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "Game/gui/interface/windows/SelectedGold.h"
#include "GUI/SystemLevel/Interfaces/SoundManagerInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "engine/core/Event.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Multiplayer.h"
#include "engine/ui/CameraControl.h"
#include "engine/ui/Cursor.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Linking.h"
#include "engine/entity/World.h"

namespace Game::Ui {

namespace {

// The square of 0.01, so distances are compared without a square root: points 0.005 apart give
// 0.000025 and match, points 0.02 apart give 0.0004 and do not.
constexpr float NEAR_SQUARED = 0.0001f;

struct FlagTypeNames {
    const char* button;
    const char* cursor;
    const char* sound;
};
// By flag type 0 attack, 1 protect, 2 fear, 3 explore.
constexpr FlagTypeNames FLAG_TYPE_NAMES[] = {
    {"but_create_flag", "cursor_flag_attack", "flag_attack"},
    {"but_create_flag_protect", "cursor_flag_protect", "flag_protect"},
    {"but_create_flag_fear", "cursor_flag_fear", "flag_fear"},
    {"but_create_flag_explore", "cursor_flag_explore", "flag_explore"},
};

void PlayFlagControlSound(const std::string& name) {
    if (GUI::SoundManagerInterface* sounds = GUI::System::GetSoundManager()) sounds->PlaySound(name);
}

Kingdom* FlaggingKingdom() {
    const PlayerManager* players = PlayerManager::Get();
    return players ? players->GetCurrentKingdom() : nullptr;
}

constexpr int FLAG_RELATION_NEUTRAL = 0;
constexpr int FLAG_RELATION_ENEMY = 1;

// The flag the entity carries, or the one of the entity its marker hangs on, or the one of the
// owner of the view it shows; null for none.
Flags::Flag* FlagOfEntity(const xEntity::eEntity* entity) {
    if (!entity) return nullptr;
    if (Flags::Flag* own = Flags::FindFlag(entity)) return own;
    if (Flags::Flag* carrier = Flags::FindFlag(xEntity::Uplink(entity))) return carrier;
    const Flags::FlagView* view = Flags::FindFlagView(entity);
    return view ? Flags::FindFlag(view->Owner()) : nullptr;
}

// Kingdoms are compared by name, so two separate descriptor objects of one kingdom still match.
bool SameMarker(const std::pair<KingdomDescriptor, int>& marker, const KingdomDescriptor& kingdom, int kind) {
    return marker.first.GetName() == kingdom.GetName() && marker.second == kind;
}

}  // namespace

// The loop is bounded by KIND_NONE and not by the table's size, so each kind below it needs a row
// at its own index.
int FlagTypeOfButton(const std::string& name) {
    for (int type = 0; type < Flags::KIND_NONE; ++type)
        if (name == FLAG_TYPE_NAMES[type].button) return type;
    return FlagControl::TYPE_NONE;
}

std::string FlagButtonOfType(int type) { return Flags::IsFlagKind(type) ? FLAG_TYPE_NAMES[type].button : ""; }

void PlayFlagSound(int type) {
    if (Flags::IsFlagKind(type)) PlayFlagControlSound(FLAG_TYPE_NAMES[type].sound);
}

void PlayCannotPlaceSound() { PlayFlagControlSound(Sound::InterfaceSoundManager::BLD_CANT_PLACE); }

FlagControl::FlagControl() {
    SetHandler(EV_SCENE_CLOSED, true);
    // The finder calls Find() each time instead of holding this object, so it follows the window
    // that is current and yields null when there is none.
    Flags::PendingFlagPreviews::SetFinder([]() -> Flags::PendingFlagPreviews* { return Find(); });
    m_pending.reserve(100);
}

FlagControl::~FlagControl() { SetHandler(EV_SCENE_CLOSED, false); }

FlagControl* FlagControl::Find() {
    MainGameWindow* window = MainGameWindow::Current();
    return window ? &window->GetFlagControl() : nullptr;
}

void FlagControl::Activate() {
    const std::string button = FlagButtonOfType(m_flagType);
    // The empty name stands for an invalid type. Ending here resets the type, so a control that
    // failed to start does not keep one.
    if (button.empty() || !IsControlActive(button)) {
        Deactivate(false);
        return;
    }
    Control::Activate();
    eEvent(MouseLocks::EV_LOCK, new LockEventData({kLockName, LOCK_KIND})).Send();
    // The index is in range, because a non-empty button name can only have come from a row of this
    // table.
    xUi::xCursor::Lock(FLAG_TYPE_NAMES[m_flagType].cursor);
}

void FlagControl::Deactivate(bool applyPause) {
    m_flagType = TYPE_NONE;
    // Cursor and lock are released only if the control was active, so an idle control can be ended
    // without freeing what another holds. The test has to come before the base step, which clears
    // m_active.
    if (m_active) {
        xUi::xCursor::Unlock();
        eEvent(MouseLocks::EV_UNLOCK, new UnlockEventData(kLockName)).Send();
    }
    Control::Deactivate(applyPause);
}

// A value that is no flag kind becomes type 4 and ends the control; the pause then starts only if
// the control was running.
void FlagControl::StartWithType(int type) {
    m_flagType = Flags::IsFlagKind(type) ? type : TYPE_NONE;
    m_startedFromButton = false;
    if (m_flagType == TYPE_NONE)
        Deactivate(true);
    else
        Activate();
}

void FlagControl::StartFromButton(const std::string& buttonName) {
    m_startedFromButton = true;
    m_flagType = FlagTypeOfButton(buttonName);
    if (m_flagType == TYPE_NONE)
        Deactivate(true);
    else
        Activate();
}

// Idle controls receive input too. The type is 4 then, so PlaceGroundFlag refuses and Deactivate
// starts no pause. With an attack or protect type the placing button does nothing here, because
// the order arrives through PlaceOrderFlag.
void FlagControl::HandleInput(int code, int x, int y) {
    const bool place = m_startedFromButton ? IsLeftButton(code) : IsRightButton(code);
    const bool cancel = m_startedFromButton ? IsRightButton(code) : IsLeftButton(code);
    if (place) {
        // A refused point leaves the control active, so the player can click elsewhere.
        if (PlaceGroundFlag(m_flagType, x, y)) Deactivate(true);
    } else if (cancel) {
        Deactivate(true);
    }
}

bool FlagControl::PlaceGroundFlag(int type, int x, int y) {
    if (type != Flags::KIND_FEAR && type != Flags::KIND_EXPLORE) return false;
    const Vec3 point = xSceneControl::ScreenToWorld(Vec2(static_cast<float>(x), static_cast<float>(y)));
    Kingdom* kingdom = FlaggingKingdom();
    if (!kingdom) return false;
    // Only a refusal by the flag limit or the placement rules is heard; a wrong type or a missing
    // kingdom returns silently.
    if (!kingdom->CanPlaceMoreFlags() || !Flags::CanPlaceGroundFlag(*kingdom, point, type)) {
        PlayCannotPlaceSound();
        return false;
    }
    PlayFlagSound(type);
    if (type == Flags::KIND_FEAR) {
        Flags::SetFearFlagAction action(point, kingdom->GetDescriptor());
        ApplyUserAction(action);
    } else {
        Flags::SetExploreFlagAction action(point, kingdom->GetDescriptor());
        ApplyUserAction(action);
    }
    return true;
}

void FlagControl::PlaceOrderFlag(const EntitySelect::SelectionItem& selection) {
    xEntity::eEntity* entity = selection.Entity();
    if (!entity || !m_active) return;
    if (m_flagType == TYPE_NONE) {
        Deactivate(true);
        return;
    }
    if (!Death::IsEntityAlive(entity)) return;
    // The prize text is set before the placement rules are tested, so it shows even when the order
    // is then refused.
    SetSelectedGoldText(DefaultPrize(entity));
    Kingdom* kingdom = FlaggingKingdom();
    if (!m_active || !kingdom) return;
    if (!kingdom->CanPlaceMoreFlags() || !Flags::CanPlaceOrderFlag(*kingdom, entity, m_flagType)) {
        PlayCannotPlaceSound();
        return;
    }
    // The sound and the action both read m_flagType, so they must come before Deactivate, which
    // resets it to 4.
    PlayFlagSound(m_flagType);
    Flags::SetOrderFlagAction action(m_flagType, entity, kingdom->GetDescriptor());
    ApplyUserAction(action);
    Deactivate(true);
}

void FlagControl::RemoveOrder(xEntity::eEntity* entity) {
    const Kingdom* kingdom = FlaggingKingdom();
    if (!entity || !kingdom) return;
    Flags::RemoveOrderAction action(entity, kingdom->GetDescriptor());
    ApplyUserAction(action);
}

// A negative GetPrize means the kingdom has no order on the flag, and the default of the current
// type is used instead. An order at 250.9 gives 250; with no order, an idle control (type 4) gives
// 0.
int FlagControl::DefaultPrize(xEntity::eEntity* entity) const {
    const Kingdom* kingdom = FlaggingKingdom();
    if (!kingdom) return 0;
    if (const Flags::Flag* flag = FlagOfEntity(entity)) {
        const int prize = static_cast<int>(flag->GetPrize(*kingdom));
        if (prize >= 0) return prize;
    }
    if (!Flags::IsFlagKind(m_flagType)) return 0;
    return static_cast<int>(kingdom->GetDefFlagCost(m_flagType));
}

bool FlagControl::ChangePrize(Flags::Flag* flag, xEntity::eEntity* entity, int prize) {
    if (!flag || !entity) return false;
    if (prize < 0) prize = DefaultPrize(entity);
    Kingdom* kingdom = FlaggingKingdom();
    if (!kingdom) return false;
    const float present = flag->GetPrize(*kingdom);
    // Without an order the present prize is negative and counts as 0, so the whole new prize is
    // then weighed against the money.
    const int current = std::max(0, static_cast<int>(present));
    if (present >= 0.0f && current > prize) {
        GUI::ShowLocalizedSystemMessage("#uiFlagPrizeChangeFailed", "#uiFlagFailedTitle", nullptr);
        return false;
    }
    // Only the increase has to be affordable: going from 300 to 500 needs 200. An unchanged prize
    // needs nothing and is still issued.
    if (prize - current > static_cast<int>(kingdom->GetTreasureTurnover(TreasureKeeper::MONEY))) {
        GUI::ShowLocalizedSystemMessage("#uiFlagPrizeMoneyFailed", "#uiFlagFailedTitle", nullptr);
        return false;
    }
    Flags::ChangeOrderAction action(static_cast<float>(prize), entity, kingdom->GetDescriptor());
    ApplyUserAction(action);
    SetSelectedGoldText(prize);
    return true;
}

// The test for an existing order ensures that DefaultPrize returns that order's prize and not the
// type's default. At 300, a delta of 100 asks for 400, while a delta of -100 asks for 200 and is
// refused by ChangePrize.
bool FlagControl::RaisePrize(xEntity::eEntity* entity, int delta) {
    const Kingdom* kingdom = FlaggingKingdom();
    Flags::Flag* flag = FlagOfEntity(entity);
    if (!kingdom || !flag || flag->GetPrize(*kingdom) < 0.0f) return false;
    return ChangePrize(flag, entity, delta + DefaultPrize(entity));
}

// While the kingdom has an order on the flag, DefaultPrize is that order's own prize, so the same
// amount is issued again; otherwise it is the default of the current type.
bool FlagControl::ResetPrize(xEntity::eEntity* entity) {
    Flags::Flag* flag = FlagOfEntity(entity);
    return flag && ChangePrize(flag, entity, DefaultPrize(entity));
}

void FlagControl::FilterTargets(std::vector<EntitySelect::SelectionItem>& candidates) {
    if (m_flagType == Flags::KIND_FEAR || m_flagType == Flags::KIND_EXPLORE) {
        candidates.clear();
        return;
    }
    const Kingdom* kingdom = FlaggingKingdom();
    // Without a current kingdom no relation can be judged, so the list stays as it is.
    if (!kingdom) return;
    const KingdomDescriptor descriptor = kingdom->GetDescriptor();
    const int type = m_flagType;
    std::erase_if(candidates, [&](const EntitySelect::SelectionItem& candidate) {
        const xEntity::eEntity* entity = candidate.Entity();
        if (!entity) return true;
        int relation = FLAG_RELATION_NEUTRAL;
        const bool known = Flags::RelationTo(descriptor, entity, relation);
        // An entity whose relation is unknown is dropped for attack but kept for protect: attack
        // needs a proven enemy, protect only rules one out.
        if (type == Flags::KIND_ATTACK) return !known || relation != FLAG_RELATION_ENEMY;
        if (type == Flags::KIND_PROTECT) return known && relation == FLAG_RELATION_ENEMY;
        return false;
    });
}

void FlagControl::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_SCENE_CLOSED) Clear();
}

// Deletes the previews and forgets the records. Markers that were put on a target's own view are
// not taken off here.
void FlagControl::Clear() {
    for (Pending& pending : m_pending) DeleteEntity(pending.preview.Get());
    m_pending.clear();
}

// The pointer is into m_pending and goes stale once a record is added or erased. There is at most
// one record per target, because AddPendingFlag extends the one it finds.
FlagControl::Pending* FlagControl::FindTarget(uint16_t target) {
    for (Pending& pending : m_pending)
        if (pending.target == target) return &pending;
    return nullptr;
}

// Every planted flag gets its own record, even at the same point as another, and none is kept if
// the preview could not be created.
void FlagControl::AddPendingFlag(const Vec3& position, int kind, const KingdomDescriptor& kingdom) {
    xEntity::eEntity* preview = Flags::CreatePendingFlagEntity(kingdom, position, kind);
    if (!preview) return;
    Pending pending;
    pending.preview = preview;
    pending.position = position;
    pending.markers.emplace_back(kingdom, kind);
    m_pending.push_back(std::move(pending));
}

void FlagControl::AddPendingFlag(uint16_t target, int kind, const KingdomDescriptor& kingdom) {
    xEntity::eEntity* entity = xEntity::Find(eEntityObjectId(target));
    if (!entity) return;
    Pending* pending = FindTarget(target);
    // The control's own preview comes first; the target's view is used only when there is no live
    // preview. For a first order on a target without a view, shown is null and a preview is
    // attached below; a second kingdom's order then finds that preview and adds its marker to it.
    Flags::FlagView* shown = pending && pending->preview.Get() ? Flags::GetFlagView(pending->preview.Get()) : Flags::FindFlagView(entity);
    // A marker already shown (the kingdom's order stands, or an earlier command's preview) is not
    // this command's: dropping the preview must not take it away, nor count it as this peer's own.
    if (shown && shown->Shows(kingdom, kind)) return;
    if (pending) {
        if (shown) shown->AddEmote(kingdom, kind);
        pending->markers.emplace_back(kingdom, kind);
        return;
    }
    Pending added;
    added.target = target;
    if (shown) {
        shown->AddEmote(kingdom, kind);
    } else {
        added.preview = Flags::AttachPendingFlagView(kingdom, entity, kind);
        // Without a preview there is nothing to show, so no record is stored and PendingCount does
        // not count the order.
        if (!added.preview.Get()) return;
    }
    added.markers.emplace_back(kingdom, kind);
    m_pending.push_back(std::move(added));
}

void FlagControl::RemovePendingFlag(const Vec3& position, int kind, const KingdomDescriptor& kingdom) {
    for (Pending& pending : m_pending) {
        // Orders are told apart by their target, so 0xFFFF limits the search to planted flags.
        if (pending.target != 0xFFFF || (pending.position - position).SqrLength() >= NEAR_SQUARED) continue;
        auto found = std::find_if(pending.markers.begin(), pending.markers.end(),
                                  [&](const auto& marker) { return SameMarker(marker, kingdom, kind); });
        if (found == pending.markers.end()) continue;
        pending.markers.erase(found);
        if (Flags::FlagView* view = Flags::GetFlagView(pending.preview.Get())) view->RemoveEmote(kingdom, kind);
        break;
    }
    // Empty records are erased after the loop, since erasing from m_pending inside it would
    // invalidate the iteration. The break above takes away one marker per call, even if several
    // previews match.
    DropEmpty();
}

void FlagControl::RemovePendingFlag(uint16_t target, int kind, const KingdomDescriptor& kingdom) {
    Pending* pending = FindTarget(target);
    if (!pending) return;
    auto found = std::find_if(pending->markers.begin(), pending->markers.end(),
                              [&](const auto& marker) { return SameMarker(marker, kingdom, kind); });
    // A marker that AddPendingFlag found already shown was never recorded, so it ends here and
    // stays on the view.
    if (found == pending->markers.end()) return;
    pending->markers.erase(found);
    xEntity::eEntity* shown = pending->preview.Get() ? pending->preview.Get() : xEntity::Find(eEntityObjectId(target));
    if (Flags::FlagView* view = Flags::FindFlagView(shown)) view->RemoveEmote(kingdom, kind);
    DropEmpty();
}

// Does nothing when the markers already sit on the target's own view. After the transfer the
// record is gone, so PendingCount no longer includes these markers and RemovePendingFlag no longer
// finds them.
void FlagControl::TransferPendingFlag(uint16_t target) {
    Pending* pending = FindTarget(target);
    if (!pending || !pending->preview.Get()) return;
    xEntity::eEntity* preview = pending->preview.Get();
    // The preview must go first, or the target's own view would be the preview's.
    const auto markers = pending->markers;
    if (Flags::FlagView* previewView = Flags::GetFlagView(preview))
        for (const auto& [kingdom, kind] : markers) previewView->RemoveEmote(kingdom, kind);
    UnlinkEntity(preview);
    DeleteEntity(preview);
    // With its markers cleared the record is erased by DropEmpty, and pending must not be used
    // afterwards. The loop below therefore works on the copy.
    pending->markers.clear();
    DropEmpty();
    xEntity::eEntity* entity = xEntity::Find(eEntityObjectId(target));
    // If the target has no view of its own, the markers are simply lost with the preview.
    if (Flags::FlagView* own = Flags::FindFlagView(entity))
        for (const auto& [kingdom, kind] : markers) own->AddEmote(kingdom, kind);
}

// Erases each record without markers, along with its preview if that still exists. Pointers and
// iterators into m_pending held by a caller are invalid after an erase.
void FlagControl::DropEmpty() {
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (!it->markers.empty()) {
            ++it;
            continue;
        }
        if (xEntity::eEntity* preview = it->preview.Get()) {
            UnlinkEntity(preview);
            DeleteEntity(preview);
        }
        // erase returns the following record, so the iterator is advanced only on the branch that
        // keeps one.
        it = m_pending.erase(it);
    }
}

xEntity::eEntity* FlagControl::FindPendingFlagEntity(uint16_t id) const {
    for (const Pending& pending : m_pending)
        if (xEntity::eEntity* preview = pending.preview.Get(); preview && preview->ActorId() == id) return preview;
    return nullptr;
}

// Counts markers, not records: a target with an attack and a protect marker of the same kingdom
// adds 2, and another kingdom's marker on it adds nothing.
int FlagControl::PendingCount(const KingdomDescriptor& kingdom) const {
    int count = 0;
    for (const Pending& pending : m_pending)
        for (const auto& marker : pending.markers)
            if (marker.first.GetName() == kingdom.GetName()) ++count;
    return count;
}

}  // namespace Game::Ui

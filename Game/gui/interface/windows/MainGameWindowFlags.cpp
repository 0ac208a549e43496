// The main game window's commands on the selection: its own castle, and on a selected reward flag
// withdrawing the current kingdom's order, going to the flagged entity, raising the reward.
#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/Utility/SelectionItem.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/Flags/FlagKind.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Flags/FlagView.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Utility/SelectionQueries.h"
#include "Game/gui/WorldQueries.h"
#include "engine/core/ConsoleWriter.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/EntityInfoPanel.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace Game::Ui {

namespace {

// Carries out commands on the window's castle or selected flag. The flag commands start from the
// entity in m_selection, find its flag view and resolve the flagged entity, which then receives
// the order change or becomes the new selection. DoSelectFlag instead gets its entity from
// outside, after an order was placed. Scene pick and window selection are separate, so a change of
// selection has to deal with both.
constexpr const char* kFlagOpsSource = "gui/interface/windows/MainGameWindow";
constexpr const char* kFlagMenu = "flag_main";

const Kingdom* FlagOpsKingdom() { return EntitySelect::CurrentKingdom(); }

// The entity the view's flag hangs on: the flagged entity, else the view's own entity.
xEntity::eEntity* FlagOpsTarget(const Flags::FlagView& view) {
    xEntity::eEntity* target = view.FlaggedEntity();
    return target ? target : view.Owner();
}

// Explore and fear flags answer false. FocusOnFlagTarget therefore ignores them, and
// DeleteSelectedFlag selects nothing after removing one.
bool HasOrderEntry(const Flags::FlagView& view) { return view.HasKind(Flags::KIND_ATTACK) || view.HasKind(Flags::KIND_PROTECT); }

}  // namespace

void MainGameWindow::SelectMyCastle() {
    xEntity::eEntity* castle = FindCastle();
    if (!castle) {
        xConsole::eWriter() << "castle was not found" << xConsole::endl;
        return;
    }
    // The scene's pick is set here and the window's own selection by Select below; leaving one out
    // would let the two disagree.
    if (GameEntitySelectionControl* control = ClearSelection()) control->SetSelection(castle);
    Select(EntitySelect::MakeItem(castle), 0, true, true);
}

void MainGameWindow::DeleteSelectedFlag() {
    xEntity::eEntity* selected = m_selection.GetEntity();
    const Kingdom* kingdom = FlagOpsKingdom();
    const Flags::FlagView* view = selected ? Flags::FindFlagView(selected) : nullptr;
    // The current kingdom must have its own part in the flag; another kingdom's order cannot be
    // withdrawn from here.
    if (!selected || !kingdom || !view || !view->ContainsKingdom(kingdom->GetDescriptor())) return;
    xEntity::eEntity* target = FlagOpsTarget(*view);
    if (!target || !Flags::FindFlag(target)) return;
    // Read before RemoveOrder, because the view may change or go with the order.
    const bool order = HasOrderEntry(*view);
    GetFlagControl().RemoveOrder(target);
    ShowMenuGroup(kFlagMenu, false);
    Deselect();
    // After an attack or protect order the selection moves to the entity that carried the flag.
    if (order) SelectEntityRef(target);
}

void MainGameWindow::FocusOnFlagTarget() {
    xEntity::eEntity* selected = m_selection.GetEntity();
    if (!selected || !FlagOpsKingdom()) return;
    const Flags::FlagView* view = Flags::FindFlagView(selected);
    if (!view) {
        xDebug::Warning(0, kFlagOpsSource, 1759, format("FlagView not found for entity: %1%", selected->RawId().Text()));
        return;
    }
    if (!HasOrderEntry(*view)) return;
    // Resolved while the view is at hand, before the selection is cleared.
    xEntity::eEntity* target = FlagOpsTarget(*view);
    ClearSelection();
    ShowMenuGroup(kFlagMenu, false);
    SelectEntityRef(target);
    FocusCameraOnEntity(m_selection.GetEntity(), false);
}

bool MainGameWindow::IncreaseFlagReward(int amount) {
    xEntity::eEntity* selected = m_selection.GetEntity();
    // False means that nothing was selected or the raise was refused; the shortcut keys then do
    // not count as used.
    return selected && GetFlagControl().RaisePrize(selected, amount);
}

void MainGameWindow::DoSelectFlag(xEntity::eEntity* entity, const KingdomDescriptor& kingdom) {
    // Another kingdom's flag is never selected here, so its target gone is nothing to report: in a
    // multiplayer game the other players' flags arrive here too.
    const Kingdom* current = FlagOpsKingdom();
    if (!current || current->GetDescriptor().GetName() != kingdom.GetName()) return;
    if (!entity) {
        xDebug::Warning(0, kFlagOpsSource, 1042, "the flag owner entity was kelled during the flag selection");
        return;
    }
    const Flags::FlagView* view = Flags::FindFlagView(entity);
    if (!view) return;
    int relation = 0;
    // Only a known relation of 1 counts as enemy. Such an entity needs an attack entry in the
    // view, and one of relation 2 or of unknown relation needs a protect entry; a fear or explore
    // entry passes either way.
    const bool enemy = Flags::RelationTo(current->GetDescriptor(), entity, relation) && relation == 1;
    if (!view->HasKind(enemy ? Flags::KIND_ATTACK : Flags::KIND_PROTECT) && !view->HasKind(Flags::KIND_FEAR) &&
        !view->HasKind(Flags::KIND_EXPLORE))
        return;
    xEntity::eEntity* owner = FlagOpsTarget(*view);
    // The target is already selected, so only the cost shown for it is brought up to date.
    if (owner && owner == m_selection.GetEntity()) {
        m_entityInfoPanel->UpdateFlagCost(owner, kingdom);
        return;
    }
    if (GameEntitySelectionControl* control = ClearSelection()) control->SetSelection(owner);
    SelectEntityRef(owner);
}

}  // namespace Game::Ui

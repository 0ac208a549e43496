/*
 * Sends the selection of one entity along three routes in a fixed order: the selection event, the
 * selection control, then the main window's descriptor. The control and the window are skipped
 * when absent, and the event goes out without them. The shorter forms fill in fixed flags of 256
 * and end in the same function.
 */
#include "Game/gui/SelectionQueries.h"

#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/core/Event.h"

namespace Game::Ui {

void SelectEntity(xEntity::eEntity* entity, int flags, int focusMode, int extra) {
    if (!entity) return;
    SendSelectionEvent(new SelectionEventData(flags, focusMode, extra));
    if (GameEntitySelectionControl* control = GameEntitySelectionControl::Current()) control->SetSelection(entity);
    if (MainGameWindow* window = MainGameWindow::Existing()) window->SelectDescriptor(EntitySelect::MakeItem(entity), focusMode, extra != 0);
}

void SelectEntityPlain(xEntity::eEntity* entity) { SelectEntity(entity, 256, 0, 0); }

void SelectEntityWithFocus(xEntity::eEntity* entity, int focusMode, int extra) { SelectEntity(entity, 256, focusMode, extra); }

GameEntitySelectionControl* ClearSelection() {
    GameEntitySelectionControl* control = GameEntitySelectionControl::Current();
    if (!control) return nullptr;
    // Emptied before the event is sent, so a handler that reads the control finds no selection.
    control->Entities().Clear();
    SendSelectionEvent(new SelectionEventData(0, 0, 0));
    return control;
}

void SendSelectionEvent(eEventData* data) { eEvent(EV_SELECTION_CHANGED, data).Send(); }

void SendInputLockEvent(eEventData* data) { eEvent(EV_INPUT_LOCK, data).Send(); }

}  // namespace Game::Ui

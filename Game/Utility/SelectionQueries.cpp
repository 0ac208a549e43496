/*
 * Announces a selection as an event, then hands the entity to the installed followers. These are
 * plain function pointers shared by the whole program and null until set. The two shorthands only
 * fill in arguments and end in the same function.
 */
#include "Game/Utility/SelectionQueries.h"

#include "engine/core/Event.h"

namespace Game::Ui {

namespace {
SelectionFollower g_selectionControlFollower = nullptr;
SelectionFollower g_selectionWindowFollower = nullptr;
}  // namespace

void SetSelectionControlFollower(SelectionFollower follower) { g_selectionControlFollower = follower; }

void SetSelectionWindowFollower(SelectionFollower follower) { g_selectionWindowFollower = follower; }

void SelectEntity(xEntity::eEntity* entity, int flags, int focusMode, int extra) {
    if (!entity) return;
    // The record carries numbers only; the entity itself reaches just the followers, which run
    // after the event.
    SendSelectionEvent(new SelectionEventData(flags, focusMode, extra));
    if (g_selectionControlFollower) g_selectionControlFollower(entity, focusMode, extra);
    if (g_selectionWindowFollower) g_selectionWindowFollower(entity, focusMode, extra);
}

void SelectEntityPlain(xEntity::eEntity* entity) { SelectEntity(entity, 256, 0, 0); }

void SelectEntityWithFocus(xEntity::eEntity* entity, int focusMode, int extra) { SelectEntity(entity, 256, focusMode, extra); }

void SendSelectionEvent(eEventData* data) { eEvent(EV_SELECTION_CHANGED, data).Send(); }

void SendInputLockEvent(eEventData* data) { eEvent(EV_INPUT_LOCK, data).Send(); }

}  // namespace Game::Ui

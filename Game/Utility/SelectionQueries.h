#pragma once
// Selecting one entity (from a portrait, a list entry, a script, or the world keeping an upgraded
// lord selected), with the events that tell the interface: 7000268 (the selection changed) and
// 7200030 (input locked or unlocked). The interface follows a selection made here through the two
// followers it installs: the game's selection control and the main game window, each when first
// made (before that there is nothing of it to follow the selection).
#include <array>
#include <cstdint>

#include "engine/core/EventData.h"

namespace xEntity {
class eEntity;
}

namespace Game::Ui {

inline constexpr int EV_SELECTION_CHANGED = 7000268;
inline constexpr int EV_INPUT_LOCK = 7200030;
// The first value of a selection event's record.
inline constexpr int32_t SELECTION_EVENT_KIND = 3;

// The record of 7000268: 3, then the flags, the focus mode and the extra value of a selection (all
// 0 when the selection was cleared).
class SelectionEventData : public eEventData {
public:
    SelectionEventData(int32_t flags, int32_t focusMode, int32_t extra) : values{SELECTION_EVENT_KIND, flags, focusMode, extra} {}
    const char* ClassName() const override { return "class Game::Ui::SelectionEventData"; }
    std::array<int32_t, 4> values;
};

// Nothing for null. Otherwise 7000268 with {3, flags, focus mode, extra}, and the game's selection
// control, when current, holds only this entity; then the main game window selects it (focus mode
// as its focus, a non-zero extra plays the selection sound).
void SelectEntity(xEntity::eEntity* entity, int flags, int focusMode, int extra);
// SelectEntity with the flags 256 (and no focus, respectively the focus given).
void SelectEntityPlain(xEntity::eEntity* entity);
void SelectEntityWithFocus(xEntity::eEntity* entity, int focusMode, int extra);
// 7000268, respectively 7200030, with the record given (owned by the event).
void SendSelectionEvent(eEventData* data);
void SendInputLockEvent(eEventData* data);

// A follower of SelectEntity, called after the event: first the selection control's, then the
// main window's. Installing one replaces the one before.
using SelectionFollower = void (*)(xEntity::eEntity* entity, int focusMode, int extra);
void SetSelectionControlFollower(SelectionFollower follower);
void SetSelectionWindowFollower(SelectionFollower follower);

}  // namespace Game::Ui

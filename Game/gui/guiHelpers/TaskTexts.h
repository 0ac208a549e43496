#pragma once
// What the interface shows of the task a unit is doing: its picture and its caption.
#include <string>

namespace Game::AI {
class Behaviour;
}

namespace Game::Ui {

// The current task's image key in capitals; "IMG_STATE_HOMELESS" instead for a unit without an
// owner building; empty without a behaviour or a current task.
void TaskImageKey(const AI::Behaviour* behaviour, std::string& key);
// The localized "#ai_Death_name" for a dead unit, else the name of the innermost active task,
// else empty (also for a null behaviour).
void TaskDisplayName(const AI::Behaviour* behaviour, std::string& text);

}  // namespace Game::Ui

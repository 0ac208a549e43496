/*
 * Reads a behaviour's current task and its owner's state to choose a picture key and a caption,
 * with special cases for homeless and dead units.
 */
#include "Game/gui/guiHelpers/TaskTexts.h"

#include <algorithm>
#include <cctype>

#include "engine/entity/Entity.h"
#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Task/Task.h"
#include "Game/Death/Death.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/Units/Unit.h"
#include "Game/Utility/Localize.h"
#include "engine/entity/Entity.h"

namespace Game::Ui {

void TaskImageKey(const AI::Behaviour* behaviour, std::string& key) {
    key.clear();
    if (!behaviour || !behaviour->GetCurrentTask()) return;
    key = behaviour->GetCurrentTask()->GetImageKey();
    // The unsigned parameter matters: toupper is undefined for negative char values.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const Unit* unit = Unit::FromEntity(behaviour->Owner());
    // This comes after the task test, so a homeless unit without a task still gets an empty key.
    if (unit && !unit->OwnerBuilding()) key = "IMG_STATE_HOMELESS";
}

void TaskDisplayName(const AI::Behaviour* behaviour, std::string& text) {
    text.clear();
    if (!behaviour) return;
    const xEntity::eEntity* owner = behaviour->Owner();
    // Death is tested first, so a task still set on a dead unit isn't shown.
    if (!Death::IsEntityAlive(owner) && GetUnitDeath(owner)) {
        Localize("#ai_Death_name", text);
        return;
    }
    if (behaviour->GetCurrentTask()) text = behaviour->GetCurrentTaskName();
}

}  // namespace Game::Ui

#include "Game/gui/interface/windows/utils/SelectedEntityInfo.h"

#include "Game/Buildings/Building.h"
#include "Game/Death/Death.h"
#include "Game/EntitySelect/SelectionType.h"

namespace Game::Ui {

bool SelectedEntityInfo::IsOwnBuildingReady(const xEntity::eEntity* entity, bool requireBuilt, bool requireNotUpgrading) {
    if (!entity) return false;
    const EntitySelect::SelectionType type = EntitySelect::GetSelectionType(entity);
    if (type.relation != 3 || type.kind != EntitySelect::KIND_BUILDING || !Death::IsEntityAlive(entity)) return false;
    const Building* building = Building::FromEntity(entity);
    if (!building) return false;
    const bool built = !building->InBuild() || building->IsUpgrading();
    if (requireBuilt && !built) return false;
    if (requireNotUpgrading && building->IsUpgrading()) return false;
    return true;
}

}  // namespace Game::Ui

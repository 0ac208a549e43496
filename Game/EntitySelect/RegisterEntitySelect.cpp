#include "Game/EntitySelect/RegisterEntitySelect.h"

#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "engine/ui/SceneControl.h"

namespace Game {

void RegisterEntitySelect() {
    static xSceneControl::eSceneControlInfo info(GameEntitySelectionControl::NAME,
                                                 []() -> xSceneControl::eSceneControl* { return new GameEntitySelectionControl; });
    xSceneControl::RegisterSceneControl(info);
}

}  // namespace Game

/*
 * Hooks entity selection into the engine at start-up. The scene control is handed over as a
 * factory, so this call creates no control itself.
 */
#include "Game/EntitySelect/RegisterEntitySelect.h"

#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/EntitySelect/HiListener.h"
#include "Game/EntitySelect/MagnetCursor.h"
#include "Game/gui/interface/windows/MouseLocks.h"
#include "engine/ui/SceneControl.h"

namespace Game {

void RegisterEntitySelect() {
    // Static, so the record outlives this call and a repeated call hands over the same one.
    static xSceneControl::eSceneControlInfo info(GameEntitySelectionControl::NAME,
                                                 []() -> xSceneControl::eSceneControl* { return new GameEntitySelectionControl; });
    xSceneControl::RegisterSceneControl(info);
    EntitySelect::RegisterMagnetCursor();
    xRender::RegisterHighlighting();
    Ui::RegisterMouseLockCommands();
}

}  // namespace Game

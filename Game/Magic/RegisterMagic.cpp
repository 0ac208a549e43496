/*
 * Hands the magic's classes to the registries of scene extenders, console commands and preloads.
 */
#include "Game/Magic/RegisterMagic.h"

#include <memory>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Magic/CulldownManager.h"
#include "Game/Magic/GamePreloadAction_MagicFXs.h"
#include "Game/Magic/MagicCursor.h"
#include "Game/Magic/Wands.h"
#include "Game/Magic/ZQCursorLoader.h"
#include "Game/Utility/ConsoleCommand.h"

namespace Game {

void RegisterMagic() {
    Utility::RegisterSceneExtender<Magic::CulldownManager>(1);
    Utility::RegisterSceneExtender<Magic::Wands>(1);
    Utility::RegisterSceneExtender<Magic::ZQCursorLoader>(1);
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqCursorDigit>("zqCursorDigit");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqCursorAlphaMul>("zqCursorAlphaMul");
    // A factory is registered, not an object: each call makes a new action, and the unique_ptr
    // passes its ownership to the caller. The name is the same text that the action's Name()
    // returns.
    RegisterGamePreloadAction("MagicFXs", []() -> std::unique_ptr<GamePreloadAction> {
        return std::make_unique<Magic::GamePreloadAction_MagicFXs>();
    });
}

}  // namespace Game

/*
 * Parses one boolean console argument and hands it to the hint panel's SetActive, which also
 * resets the panel; without a main game window a valid argument changes nothing.
 */
#include "Game/gui/interface/windows/frames/HintActiveCommand.h"

#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/HintPanel.h"
#include "engine/script/Arguments.h"

namespace xConsole {

int eAtom_hintActive::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    bool on = false;
    if (!xScript::GetBoolArgument(on, args[0], "")) return 0;
    if (Game::Ui::MainGameWindow* window = Game::Ui::MainGameWindow::Existing()) window->GetHintPanel().SetActive(on);
    return 0;
}

}  // namespace xConsole

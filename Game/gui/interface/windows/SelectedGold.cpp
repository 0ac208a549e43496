/*
 * Writes one caption of the main game window; the integer version formats its number and takes the
 * same route, so 250 becomes "250".
 */
#include "Game/gui/interface/windows/SelectedGold.h"

#include "GUI/SystemLevel/Messages/MessageSending.h"
#include "Game/gui/interface/windows/MainGameWindow.h"

namespace Game::Ui {

void ShowSelectedGold(const std::string& text) {
    GUI::BeginChangePropertiesForWindow(MainGameWindow::kWindowName);
    GUI::ChangeProperty("select_obj_gold_text", "caption", text);
    GUI::EndChangeProperties();
}

void SetSelectedGoldText(int amount) { ShowSelectedGold(std::to_string(amount)); }

}  // namespace Game::Ui

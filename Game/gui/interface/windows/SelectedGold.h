#pragma once
// The gold shown for the selected object under its name ("select_obj_gold_text" of the main game
// window): a flag's prize, a building's purse.
#include <string>

namespace Game::Ui {

// Sets the text in one batch of property changes of the main game window.
void ShowSelectedGold(const std::string& text);
// The decimal amount.
void SetSelectedGoldText(int amount);

}  // namespace Game::Ui

#pragma once
// The panels of the main game window that show prices are filled again (the treasury changed).
// So far no such panel exists.
namespace Game::Ui {

inline void RefreshPricedPanels() {}

}  // namespace Game::Ui

#pragma once
// The panels of the main game window that show prices in gold are filled again (the treasury
// changed, prices changed): the magic panel's gold and buttons, the lords selection and graveyard
// panels when open, then a forced refresh of the dynamic menus is requested.
namespace Game::Ui {

void RefreshPricedPanels();

}  // namespace Game::Ui

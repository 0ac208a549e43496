#include "Game/InventoryItems/RegisterInventoryItems.h"

#include "Game/InventoryItems/Armour.h"
#include "Game/InventoryItems/Artefact.h"
#include "Game/InventoryItems/Bottle/Elixir.h"
#include "Game/InventoryItems/Bottle/HealthPotion.h"
#include "Game/InventoryItems/Bottle/ManaPotion.h"

namespace Game {

void RegisterInventoryItems() {
    RegisterInventoryItem<Armour>(Armour::CLASS_NAME, "class Game::Armour");
    RegisterInventoryItem<HealthPotion>(HealthPotion::CLASS_NAME, "class Game::HealthPotion");
    RegisterInventoryItem<ManaPotion>(ManaPotion::CLASS_NAME, "class Game::ManaPotion");
    RegisterInventoryItem<Elixir>(Elixir::CLASS_NAME, "class Game::Elixir");
    RegisterInventoryItem<Artefact>(Artefact::CLASS_NAME, "class Game::Artefact");
}

}  // namespace Game

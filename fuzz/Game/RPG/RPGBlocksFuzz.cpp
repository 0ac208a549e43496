// libFuzzer target: the saved blocks of a unit's role play as a saved game holds them. The same
// bytes are read as a role-playing module's block (effect cash, class randomization, counters,
// the older keys) and as an inventory's (its stat total and its items by class name, the game's
// item classes among them); the unit then spawns (the pending items are added, its first weapon
// and armour equipped), takes and gives up an item, and both are stored again. Any bytes end in data or in EFormat, never in a crash, a hang, another exception or the
// end of the program (a save is the player's data).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/RPGModule.h"
#include "Game/RPG/ZQInventory.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/Game/SavedBlocks.h"

namespace {

const char* const HERO =
    R"({extenders {"entityclasses" "unit" "hero"} {"level" {maxlevel 10}} {"itemsattachment"} {"rpgmodule"} {"zqinventory"}})";

// The item classes of the game register elsewhere; this one stands for them.
class FuzzItem : public Game::InventoryItem {
public:
    bool IsTransferable() const override { return false; }
    int GetInventoryType() const override { return EQUIPMENT; }
    string GetItemName() const override { return "FuzzItem"; }
    string GetClassName() const override { return "FuzzItem"; }
    int GetCategory() const override { return 0; }
    std::unique_ptr<InventoryItem> Clone() const override {
        auto copy = std::make_unique<FuzzItem>();
        copy->CopyFrom(*this);
        return copy;
    }
};

using FuzzSupport::Read;
using FuzzSupport::Write;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    xScene::eScene& scene = FuzzSupport::FreshScene();
    Game::RegisterInventoryItem<FuzzItem>("FuzzItem", "class FuzzItem");
    FuzzSupport::Install("fuzz_hero", HERO);
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId("fuzz_hero")).World(&scene.World());

    if (Game::RPGModule* module = Game::RPGModule::Find(entity)) {
        Read(bytes, [&](xIo::xSdl::eReader& r) { module->Load(r); });
        for (int kind = -1; kind < 4; ++kind) (void)(module->GetDPS(kind) + module->GetDefence(kind));
        Write([&](xIo::xSdl::eWriter& w) { module->Store(w, nullptr); });
    }
    if (Game::ZQInventory* inventory = Game::ZQInventory::FromEntity(entity)) {
        Read(bytes, [&](xIo::xSdl::eReader& r) { inventory->Load(r); });
        xEntity::NC_Spawn::Send(entity);
        auto item = std::make_unique<FuzzItem>();
        item->Params().SetStrength(2.0f, nullptr, false);
        if (Game::InventoryItem* added = inventory->AddItem(std::move(item))) inventory->DeleteFromInventory(added);
        (void)(inventory->GetStrength() + inventory->GetMovement());
        Write([&](xIo::xSdl::eWriter& w) { inventory->Store(w, nullptr); });
    }
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    return 0;
}

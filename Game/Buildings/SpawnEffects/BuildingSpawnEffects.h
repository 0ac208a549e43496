#pragma once
// The scene extender "building_spawn_effects": one instance of every registered building spawn
// effect (BuildingSpawnEffect.h), made at Init in registry order. It passes them, in that order,
// the ground shaped under a new building (7000316, with the ground dummy), a building set up
// (7000308, with its entity) and the scene quant: those of entities of its own scene only (peers
// that share a process hear each other's events). In a saved game's state.sav it holds a block
// of each effect that keeps its work over quanta (Saved), named by the effect's name in lower case
// (older saves lack it).
#include <memory>
#include <vector>

#include "Game/Buildings/SpawnEffects/BuildingSpawnEffect.h"
#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eWorld;
}

namespace Game {

class BuildingSpawnEffects : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "building_spawn_effects";
    static constexpr std::size_t RESERVE = 16;

    // The current scene's effects, or null.
    static BuildingSpawnEffects* Get();

    ~BuildingSpawnEffects() override;
    void Init() override;
    void Destroy() override;
    void Quant(unsigned step) override;
    void HandleEvent(const eEvent& event) override;
    int StorePlace() const override { return xScene::PLACE_STATE; }
    void StoreTo(xIo::xSdl::eWriter& writer, int place) override;
    void LoadFrom(xIo::xSdl::eReader& reader, int place) override;
    const eIR_Info& E_StaticInfo() const override;

    const std::vector<std::unique_ptr<BuildingSpawnEffect>>& Effects() const { return m_effects; }
    // The effect of that name, or null.
    BuildingSpawnEffect* Find(const char* name) const;

private:
    std::vector<std::unique_ptr<BuildingSpawnEffect>> m_effects;
    const xEntity::eWorld* m_world = nullptr;  // the scene's, taken at Init
};

}  // namespace Game

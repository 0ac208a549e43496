#pragma once
// The mission's spawn programs (scene extender "helper/spawn_program_collection"), stored with the
// mission. Every load ends with event 7000452, so executors link their programs again.
#include "Game/Spawn/Programs/SpawnProgramCollectionBase.h"
#include "engine/scene/Extender.h"

namespace Game {

class SpawnProgramCollection : public xScene::eExtender, public SpawnProgramCollectionBase {
public:
    static constexpr const char* NAME = "helper/spawn_program_collection";
    static constexpr int EV_PROGRAMS_LOADED = 7000452;

    // The current scene's collection, or null.
    static SpawnProgramCollection* Get();

    xDda::eServer* DDA_Server() override { return this; }
    void Init() override {}
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    std::pair<int, int> QuantInfo() const override { return {1, -1}; }
    void LoadFrom(xIo::xSdl::eReader& reader, int place) override;
    void StoreTo(xIo::xSdl::eWriter& writer, int place) override;
    const eIR_Info& E_StaticInfo() const override;
};

}  // namespace Game

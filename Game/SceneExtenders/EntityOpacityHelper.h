#pragma once
// The opacity watchdog (scene extender "entity_opacity_helper"): every
// zqEntityOpacityHelperUpdateTime seconds of game time (3 by default) it walks the units of all
// kingdoms and makes fully opaque, under its own opacity key, every unit that the current
// player's fog does not hide but whose value under that key is below 0.1; below 0.01 it warns
// first. zqEnableEntityOpacityHelper false stops the checks (the timer keeps running). Without a
// current player nothing is checked. A saved game keeps the timer's phase in the state: {due <ms>}.
#include "Game/EntityExtenders/QuantTimer.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class Kingdom;

class EntityOpacityHelper : public xScene::eExtender {
public:
    static constexpr const char* NAME = "entity_opacity_helper";

    EntityOpacityHelper() : m_timer("EntityOpacityHelper") {}
    // The two tunables, registered at load time.
    static void RegisterTunables();

    void Quant(unsigned) override;
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    const eIR_Info& E_StaticInfo() const override;
    int StorePlace() const override { return xScene::PLACE_STATE; }
    void StoreTo(xIo::xSdl::eWriter& writer, int place) override;
    void LoadFrom(xIo::xSdl::eReader& reader, int place) override;

    // One pass over the units, as a due quant runs it.
    void CheckUnits();

private:
    void CheckUnit(xEntity::eEntity* unit, const Kingdom& viewer);

    AI::QuantTimer m_timer;
};

}  // namespace Game

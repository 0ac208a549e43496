#pragma once
// An explore flag (entity extender "exploreflag"): pays its whole prize to the first hero who
// reaches it, opens the fog around itself and withdraws on the next quant.
//
// Saved form: {order ...} then {isactivate true|false}. A flag loaded activated withdraws on the
// first quant after the load without paying again.
//
// Tunables: "zqExploreFlag_FogRadius" (10, the radius of the fog visor an activated flag opens),
// "zqExploreFlag_ActivationRadius" (10, where a hero counts as arrived) and
// "zqExploreFlag_ShowInfo" (false, draws both radii; free in a multiplayer game).
#include <cstdint>

#include "Game/Flags/FlagEvents.h"
#include "Game/Flags/PlantedFlag.h"
#include "engine/entity/FastId.h"

namespace Game::Flags {

class ExploreFlag : public PlantedFlag {
public:
    static constexpr const char* NAME = "exploreflag";

    ExploreFlag() : PlantedFlag(KIND_EXPLORE, EV_EXPLORE_FLAG_ATTACHED, EV_EXPLORE_FLAG_GONE) {}

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new ExploreFlag; }
    void OnNotify(xEntity::eNotify& notify) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

    // Pays the prize to the hero and opens the fog, once.
    void Activate(xEntity::eEntity* hero);
    void Explore(xEntity::eEntity* hero) { Activate(hero); }
    bool IsActivated() const { return m_activated; }

    static void RegisterTunables();
    static float ActivationRadius();

private:
    void StoreMore(xIo::xSdl::eWriter& writer) const override;
    bool LoadMore(xIo::xSdl::eReaderIterator& it) override;

    bool m_activated = false;
    uint32_t m_activationQuant = 0;
};

// The entity's explore flag, or null.
ExploreFlag* FindExploreFlag(const xEntity::eEntity* entity);

}  // namespace Game::Flags

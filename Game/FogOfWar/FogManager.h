#pragma once
// Fades entities in and out as they leave or enter the fog (scene extender "fog_manager"): a fade
// runs one second through the entity's opacity, in a flat list of records with a list of free
// indexes, so that no allocation happens while up to 128 fades run. Local to each peer.
#include <vector>

#include "engine/core/Eventable.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class FogManager : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "fog_manager";
    static constexpr int RESERVED = 128;

    FogManager();
    static eIR_Info static_info;
    const eIR_Info& E_StaticInfo() const override { return static_info; }
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    static FogManager* Get();

    void Init() override;
    void Quant(unsigned) override;
    void HandleEvent(const eEvent& event) override;

    void FadeIn(xEntity::eEntity* entity, bool instant);
    void FadeOut(xEntity::eEntity* entity, bool instant);
    int LiveFades() const { return m_live; }

private:
    struct Fade {
        xEntity::eEntity* entity = nullptr;
        bool out = false;
        float value = 1.0f;
    };
    Fade& Take(xEntity::eEntity* entity);
    void Free(size_t index);

    std::vector<Fade> m_fades;
    std::vector<size_t> m_free;
    int m_live = 0;
};

}  // namespace Game

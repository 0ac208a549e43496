#pragma once
// Parameter "kingdom": a kingdom's name. As first step every entity of the scene's list whose
// nationality names the kingdom; as a later step it keeps those and removes the rest (entities
// without nationality included), writing one console line per entity it examines:
//     K == <entity's kingdom>; stored kingdom == <parameter> result == <1 removed, 0 kept>
#include "Game/TriggersSystem/StepSelect/SelectionGatherer.h"
#include "engine/core/Tag.h"

namespace Game::TriggerSystem {

class SelectionGathererKingdom : public SelectionGatherer {
public:
    static constexpr const char* NAME = "kingdom";
    const eInfo& IR_Info() const override { return GathererInfo<SelectionGathererKingdom>(NAME); }

    void DDA_Handle() override;
    void Gather() override;
    void Filter() override;

    eTag& Value() { return m_value; }

private:
    eTag m_value;
};

}  // namespace Game::TriggerSystem

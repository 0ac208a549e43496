#pragma once
// Parameter "zone": a mission zone id. As first step the units of every kingdom (kingdom by
// kingdom) inside the zone; as a later step it keeps the entities inside it. A zone id no mission
// zone has gathers nothing and filters nothing, silently.
#include "Game/TriggersSystem/StepSelect/SelectionGatherer.h"
#include "engine/core/String.h"

namespace Game::TriggerSystem {

class SelectionGathererZone : public SelectionGatherer {
public:
    static constexpr const char* NAME = "zone";
    const eInfo& IR_Info() const override { return GathererInfo<SelectionGathererZone>(NAME); }

    void DDA_Handle() override;
    void Gather() override;
    void Filter() override;

    string& Value() { return m_value; }

private:
    string m_value;
};

}  // namespace Game::TriggerSystem

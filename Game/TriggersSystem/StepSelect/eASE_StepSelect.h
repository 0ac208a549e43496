#pragma once
// The game's entity-selection engine "step_select" for the engine's entity selector: its settings
// are an ordered list of gatherers (stored in a sub-level "items"). Select runs them in order on
// the caller's list: the gatherer in the first position gathers, every later one filters; an empty
// first position leaves the later ones to filter what the list already held. Select only adds to
// the list it is given (never clears it first) and never adds an entity twice, so running it twice
// on one list duplicates nothing. No step draws random numbers.
//
//     std::unique_ptr<xHelper::xSelection::eEngine> engine(xHelper::xSelection::CreateEngine("step_select"));
//     std::vector<xEntity::eEntity*> chosen;
//     engine->Select(chosen, nullptr);
#include "Game/TriggersSystem/StepSelect/SelectionGatherers.h"
#include "engine/scene/SelectionEngine.h"

namespace Game::TriggerSystem {

class eASE_StepSelect : public xHelper::xSelection::eEngine {
public:
    static constexpr const char* NAME = "step_select";
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

    // The second argument is not used.
    void Select(std::vector<xEntity::eEntity*>& result, void* unused) override;
    bool Query() const override { return false; }
    void DDA_Handle() override;

    SelectionGatherers& Gatherers() { return m_gatherers; }

private:
    SelectionGatherers m_gatherers;
};

}  // namespace Game::TriggerSystem

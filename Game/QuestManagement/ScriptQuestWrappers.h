#pragma once
// The quest components made of the engine's script items: a condition wraps the engine's "script"
// condition (a term list, compiled to "{expr <term> ...}"), a reaction its "script" action (a
// command list, compiled to the commands' calls, the reaction's atoms in order). The atom is compiled into the quest threads'
// collection on the quest script base and run on their instance. The collection owns the atom; a
// condition compiled again (Reset) hands its old atom to the quest threads, which free it once no
// stack runs it.
//
// Saved running state: {atom ...the atom's own data...} for each compiled atom, nothing otherwise;
// a condition adds {below <n> {atom ...} ...} for the atoms under its top atom that keep data of
// their own between evaluations (a started days counter's count; AtomTreeData.h), which a save
// without it lacks (its counters then start at their first evaluation). Loading compiles first,
// then hands the "atom" blocks to the atoms in order (extra ones skipped) and a condition's
// "below" block to the atoms under its top atom. A reaction's atoms keep their running data with
// the stacks that run them, in the quest threads.
#include <memory>
#include <vector>

#include "Game/QuestManagement/QuestComponents.h"
#include "engine/scene/Trigger.h"

namespace xScript {
class eAtom;
}

namespace Game {

class ScriptQuestConditionWrapper : public QuestComponent::Condition {
public:
    ScriptQuestConditionWrapper();
    ~ScriptQuestConditionWrapper() override;

    void Search(xHelper::eSearch& search) override;
    xDda::eServer* Server() override { return m_condition.get(); }
    void Prepare() override;
    void Reset() override;
    bool Evaluate() override;
    void Build() override;
    bool IsEmpty() const override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    xHelper::eTrigger::eCondition* Engine() const { return m_condition.get(); }
    const xScript::eAtom* Atom() const { return m_atom; }

private:
    std::unique_ptr<xHelper::eTrigger::eCondition> m_condition;
    xScript::eAtom* m_atom = nullptr;
};

class ScriptQuestActionWrapper : public QuestComponent::Action {
public:
    ScriptQuestActionWrapper();
    ~ScriptQuestActionWrapper() override;

    xDda::eServer* Server() override { return m_action.get(); }
    void Execute() override;
    void Build() override;
    void Search(xHelper::eSearch& search) override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    xHelper::eTrigger::eAction* Engine() const { return m_action.get(); }
    const std::vector<xScript::eAtom*>& Code() const { return m_code; }

private:
    std::unique_ptr<xHelper::eTrigger::eAction> m_action;
    std::vector<xScript::eAtom*> m_code;
    bool m_built = false;
};

// The creators every new quest makes its components with.
using QuestConditionFactory = QuestComponent::Condition* (*)();
using QuestActionFactory = QuestComponent::Action* (*)();
QuestConditionFactory& ConditionFactory();
QuestActionFactory& ActionFactory();

}  // namespace Game

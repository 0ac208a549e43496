#pragma once
// A script counter of a kingdom's buildings and units of an entity class (the class count of
// ScriptCounts.h). Page: "class" (a class of the entity class list), "kingdom", "count". Saved
// form: {class "archer"} {kingdom "k1"}. Tree label "Cl: archer C: 3.0"; script text
// {sc_class_counter  3.0 "archer" "k1"}.
#include "Game/QuestManagement/ScriptCounter.h"
#include "engine/core/Eventable.h"

namespace Game {

class ClassScriptCounter : public ScriptCounter, public eEventable {
public:
    static constexpr int KIND = SCT_CLASS;
    static constexpr const char* ATOM = "sc_class_counter";

    int Kind() const override { return KIND; }
    float GetValue() const override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    void HandleParams() override;
    void Describe(string& label) const override;
    void Store(xHelper::eCompiler& compiler) const override;

    string& EntityClass() { return m_class; }
    string& Kingdom() { return m_kingdom; }

private:
    string m_class;
    string m_kingdom;
};

// The editor's list of entity classes: the names of the entity class list, in its order.
void GetEntityClassNames(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);

}  // namespace Game

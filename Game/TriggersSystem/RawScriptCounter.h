#pragma once
// A script counter of a kingdom's buildings and units of an entity type (the raw count of
// ScriptCounts.h). Page: "raw" (a unit or building type), "kingdom", "count". Saved form:
// {raw "tavern"} {kingdom "k1"}. Tree label "R: xC: 3.0" (no blank before "C: "); script text
// {sc_raw_counter  3.0 "x" "k1"}.
#include "Game/QuestManagement/ScriptCounter.h"
#include "engine/core/Eventable.h"

namespace Game {

class RawScriptCounter : public ScriptCounter, public eEventable {
public:
    static constexpr int KIND = SCT_RAW;
    static constexpr const char* ATOM = "sc_raw_counter";

    int Kind() const override { return KIND; }
    float GetValue() const override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    void HandleParams() override;
    void Describe(string& label) const override;
    void Store(xHelper::eCompiler& compiler) const override;

    string& Raw() { return m_raw; }
    string& Kingdom() { return m_kingdom; }

private:
    string m_raw;
    string m_kingdom;
};

}  // namespace Game

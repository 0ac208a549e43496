#pragma once
// A script counter of the living entities carrying a tag (ScriptCounts.h). Page: "tag", "count".
// Saved form: {tag "guards"}. Tree label "T: guardsC: 3.0" (no blank before "C: "); script text
// {sc_tags_counter  3.0 "guards"}.
#include "Game/QuestManagement/ScriptCounter.h"
#include "engine/core/Eventable.h"

namespace Game {

class TagsScriptCounter : public ScriptCounter, public eEventable {
public:
    static constexpr int KIND = SCT_TAGS;
    static constexpr const char* ATOM = "sc_tags_counter";

    int Kind() const override { return KIND; }
    float GetValue() const override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    void HandleParams() override;
    void Describe(string& label) const override;
    void Store(xHelper::eCompiler& compiler) const override;

    string& Tag() { return m_tag; }

private:
    string m_tag;
};

}  // namespace Game

#pragma once
// "Tags count": compares the number of living entities carrying a tag (ScriptCounts.h) with a
// value, as signed ints. Page: "Tag", "Operation", "Value". Label "T: t; O: ==; V: 2"; script
// text {st_tags_count "t" "==" 2}.
#include "Game/TriggersSystem/Conditions/ConditionParams.h"
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/SC_ParamsItem.h"
#include "Game/TriggersSystem/SC_TypeBase.h"

namespace Game::TriggerSystem {

inline constexpr char TAGS_COUNT_ATOM[] = "st_tags_count";

class ST_TagsCountParams
    : public SC_Variant<TAGS_COUNT_ATOM, TriggerParams<ConditionParams::AnyTag, ConditionParams::Operation, ConditionParams::Value>> {
public:
    void Describe(string& label) override;
};

class ST_TagsCount : public SC_ParamsItem<ST_TagsCountParams> {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_st_tags_count : public TermAtom<TAGS_COUNT_ATOM, 3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem

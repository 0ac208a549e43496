#pragma once
// "Building exist": compares the number of a kingdom's buildings of a type, optionally inside a
// mission zone, with a count. Page: "Kingdom", "Building", "Zone", "Count" (1), "Operation" ("==").
// Label "K:k1; B:tavern; Z:; C:1"; script text  {ST_Building_Exist "k1" "tavern" "" 1 "=="}.
//
// A building counts when its type is the one given, its nationality's kingdom is the kingdom, it
// stands in the zone (when one is given), it has the building extender and it is not being built
// for the first time (an upgrade under construction counts). The count and the Count compare as
// unsigned numbers, so a negative Count is a very large one. An unknown kingdom, or a zone given
// that no mission zone has, writes an error line and the term is false.
#include "Game/TriggersSystem/Conditions/ConditionParams.h"
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/SC_ParamsItem.h"
#include "Game/TriggersSystem/SC_TypeBase.h"

namespace Game::TriggerSystem {

inline constexpr char BUILDING_EXIST_ATOM[] = "ST_Building_Exist";

namespace BuildingExistParams {
struct Equals {
    static string value() { return "=="; }
};
using Operation = DDATemplatedSelectParam<string, ParamNameGenerated_Operationname, &Utility::GetBoolOperations, Equals>;
}  // namespace BuildingExistParams

class ST_BuildingExistParams
    : public SC_Variant<BUILDING_EXIST_ATOM, TriggerParams<ConditionParams::Kingdom, ConditionParams::Building, ConditionParams::Zone,
                                                           ConditionParams::Count, BuildingExistParams::Operation>> {
public:
    void Describe(string& label) override;
};

class ST_Building_Exist : public SC_ParamsItem<ST_BuildingExistParams> {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
    void Store(xHelper::eCompiler& compiler) override;
};

class eAtom_ST_Building_Exist : public TermAtom<BUILDING_EXIST_ATOM, 5> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem

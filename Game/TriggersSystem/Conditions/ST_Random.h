#pragma once
// "Random": compares a value with a fresh draw of the synchronised generator (xRnd::randomizer),
// so every peer draws alike. Page: "MaxRndValue" (0), "Operation", "Value". Label
// "R: 99; O: <<; V: 30"; script text {st_random 99 "<<" 30}.
//
// The draw lies in 0..max (the generator's value modulo max + 1, taken unsigned); max -1 draws
// nothing and takes 0. The value is the left operand: "<<" with value 30 holds for draws above 30.
#include "Game/TriggersSystem/Conditions/ConditionParams.h"
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/SC_ParamsItem.h"
#include "Game/TriggersSystem/SC_TypeBase.h"

namespace Game::TriggerSystem {

inline constexpr char RANDOM_ATOM[] = "st_random";

namespace RandomParams {
using MaxRndValue = DDATemplatedParam<int, ParamNameGenerated_MaxRndValuename>;
}

class ST_RandomParams
    : public SC_Variant<RANDOM_ATOM, TriggerParams<RandomParams::MaxRndValue, ConditionParams::Operation, ConditionParams::Value>> {
public:
    void Describe(string& label) override;
};

class ST_Random : public SC_ParamsItem<ST_RandomParams> {
public:
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

class eAtom_st_random : public TermAtom<RANDOM_ATOM, 3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem

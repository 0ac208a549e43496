#pragma once
// The parameters of a kingdom's value check ("Kingdom", "Operation", "Value"), shared by the gold
// and the city value checks: label "K: k1; O: >=; V: 100", script text {<atom> "k1" ">=" 100}.
#include <string>

#include "Game/TriggersSystem/Conditions/ConditionParams.h"
#include "Game/TriggersSystem/SC_TypeBase.h"

namespace Game::TriggerSystem {

template <const char* Atom>
class KingdomOperationValueParams : public SC_Variant<Atom, ConditionParams::KingdomOperationValue> {
public:
    void Describe(string& label) override {
        label = "K: " + this->ConditionParams::Kingdom::Value() + "; O: " + this->ConditionParams::Operation::Value() +
                "; V: " + std::to_string(this->ConditionParams::Value::Value());
    }
};

}  // namespace Game::TriggerSystem

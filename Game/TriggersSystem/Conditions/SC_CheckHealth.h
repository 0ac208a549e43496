#pragma once
// "Check health": compares the health in percent of tagged entities with a number. Page: "Tag",
// "Operation", "Health" (100 at first). Label "T: <tag> <operation> <health>"; script text
// {SC_check_health  "<operation>" "<tag>" <health>}.
//
// The atom takes the entities carrying the tag (none: the error value) and, for each one with a
// health extender, sets the answer anew, so the last such entity in the tag's order decides:
//   "==" the percent lies within 0.05 of the number; "!=" it lies further than 0.05;
//   ">", "<<", ">=", "<<=" compare both rounded to whole numbers, halves away from zero;
//   any other operation leaves the answer as it was.
// An entity whose maximum health is 0 has no percent and is passed over.
// On the mission check (7000398) a number outside 0..100 is reported on the console; it is
// compiled as it stands.
#include "Game/TriggersSystem/Conditions/ConditionParams.h"
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/SC_Item.h"
#include "engine/core/Eventable.h"
#include "engine/scene/ScriptItems.h"

namespace Game::TriggerSystem {

inline constexpr char CHECK_HEALTH_ATOM[] = "SC_check_health";

class SC_CheckHealth : public SC_Item<xHelper::eScriptTerm>, public eEventable {
public:
    SC_CheckHealth();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

    string& Tag() { return m_tag.Value(); }
    string& Operation() { return m_operation.Value(); }
    float& Health() { return m_health.Value(); }

    string DDA_Export() const override;
    void Store(xHelper::eCompiler& compiler) override;
    void OnStore(xHelper::eCompiler& compiler) override;
    void HandleEvent(const eEvent& event) override;

protected:
    void HandleFields() override;

private:
    struct Hundred {
        static float value() { return 100.0f; }
    };
    ConditionParams::Tag m_tag;
    ConditionParams::Operation m_operation;
    DDATemplatedParam<float, ParamNameGenerated_Healthname, Hundred> m_health;
};

class eAtom_SC_check_health : public TermAtom<CHECK_HEALTH_ATOM, 3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem

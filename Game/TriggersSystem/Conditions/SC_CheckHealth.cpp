/*
 * Lets a trigger ask how the health of tagged entities compares with a percentage. The item half
 * edits tag, operation and number and compiles them to script text; the atom half reads those
 * arguments at run time and answers. The two halves meet in the argument order, which OnStore
 * writes and Execute reads. HealthVerdict judges one entity, and Execute hands each answer on to
 * the next call.
 */
#include "Game/TriggersSystem/Conditions/SC_CheckHealth.h"

#include <cmath>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/Utility/NumberHelpers.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/core/ToString.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Tags.h"
#include "engine/scene/MissionCheck.h"

namespace Game::TriggerSystem {

namespace {

// The verdict of one percent; `unchanged` for an operation the check does not know.
bool HealthVerdict(const string& operation, float percent, float health, bool unchanged) {
    const float difference = std::fabs(percent - health);
    if (operation == "==") return difference < 0.05f;
    if (operation == "!=") return difference > 0.05f;
    // The ordering operations see whole percents: 49.5 becomes 50, so against 50 it fails ">" and
    // "<<" but passes ">=", while "!=" above holds on the raw difference of 0.5.
    const float actual = Utility::RoundHalfAwayFromZero(percent);
    const float expected = Utility::RoundHalfAwayFromZero(health);
    if (operation == ">") return actual > expected;
    if (operation == "<<") return actual < expected;
    if (operation == ">=") return actual >= expected;
    if (operation == "<<=") return actual <= expected;
    return unchanged;
}

}  // namespace

SC_CheckHealth::SC_CheckHealth() { SetHandler(xHelper::EV_VALIDATE_MISSION_ITEMS, true); }

SC_CheckHealth::eInfo& SC_CheckHealth::Info() {
    static eInfo info("Check health", []() -> xHelper::eScriptTerm* { return new SC_CheckHealth; });
    return info;
}

void SC_CheckHealth::HandleFields() {
    m_tag.HandleDDA();
    m_operation.HandleDDA();
    m_health.HandleDDA();
}

string SC_CheckHealth::DDA_Export() const {
    return "T: " + m_tag.Value() + " " + m_operation.Value() + " " + ToString(m_health.Value());
}

void SC_CheckHealth::Store(xHelper::eCompiler& compiler) {
    compiler << "{" << CHECK_HEALTH_ATOM << " ";
    OnStore(compiler);
    compiler << "}";
}

void SC_CheckHealth::OnStore(xHelper::eCompiler& compiler) {
    // The operation goes before the tag, although the page and label put the tag first. Both are
    // strings, so swapping them here would still read without error in the atom.
    m_operation.StoreParams(compiler);
    m_tag.StoreParams(compiler);
    m_health.StoreParams(compiler);
}

void SC_CheckHealth::HandleEvent(const eEvent& event) {
    if (event.Id() != xHelper::EV_VALIDATE_MISSION_ITEMS) return;
    const float health = m_health.Value();
    if (health > 100.0f || health < 0.0f)
        xConsole::eWriter(xConsole::MODE_ERROR) << "Incorrect health value == <" << ToString(health)
                                                << " > in trigger health condition. Health must be in [0..100]" << xConsole::endl;
}

int eAtom_SC_check_health::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    // Set before anything can fail, so each early return leaves the error value and not a false.
    xScript::SetErr(result);
    string operation, tag;
    float health = 0.0f;
    if (!ReadScriptArguments(args, operation, tag, health)) return 0;
    // Empty slots of the engine's tag list (the tag taken off, the entity deleted in this quant)
    // are no carriers: with none left the verdict stays the error value, so an inverted check
    // does not fire.
    const eTag carried(tag);
    std::vector<const xEntity::eEntity*> carriers;
    for (const xEntity::eEntity* entity : xEntity::GetEntitiesByTag(carried))
        if (entity && xEntity::Tagged(entity, carried)) carriers.push_back(entity);
    if (carriers.empty()) return 0;
    bool verdict = false;
    for (const xEntity::eEntity* entity : carriers) {
        const Health* extender = FindExtender<Health>(entity);
        // Guards the division below. A skipped carrier leaves the verdict alone; if all are
        // skipped, the answer is false, not the error value.
        if (!extender || extender->GetMax() == 0.0f) continue;
        const float percent = extender->GetValue() / extender->GetMax() * 100.0f;
        // With "<<" 50 and carriers at 30 and then 80 percent, the verdict goes true, then false,
        // and false is packed.
        verdict = HealthVerdict(operation, percent, health, verdict);
    }
    PackVerdict(result, verdict);
    return 0;
}

}  // namespace Game::TriggerSystem

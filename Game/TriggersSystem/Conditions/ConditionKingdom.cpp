/*
 * Turns the kingdom name in a condition's arguments into a kingdom, with null as the one answer
 * for failure.
 */
#include "Game/TriggersSystem/Conditions/ConditionKingdom.h"

#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "engine/core/ConsoleWriter.h"

namespace Game::TriggerSystem {

const Kingdom* FindConditionKingdom(const string& name) {
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Kingdom* kingdom = kingdoms ? kingdoms->FindKingdomByName(name) : nullptr;
    if (!kingdom)
        xConsole::eWriter(xConsole::MODE_ERROR) << "error in trigger condition. Kingdom <" << name << "> not found" << xConsole::endl;
    return kingdom;
}

const Kingdom* ReadKingdomComparison(std::span<const xDda::eValue> args, string& operation, int& value) {
    string name;
    // Unreadable arguments return before the lookup, so they do not write the not-found error.
    // Callers must test for null before they use operation and value.
    if (!ReadScriptArguments(args, name, operation, value)) return nullptr;
    return FindConditionKingdom(name);
}

}  // namespace Game::TriggerSystem

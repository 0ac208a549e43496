/*
 * Sets the relation of two kingdoms from a script and writes the command out as script text. Store
 * emits first kingdom, second kingdom and relation, and Execute reads them in that order, so the
 * two must change together; the label puts the relation first. Errors thrown by the diplomacy
 * calls end as a console line.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_ChangeKingdomsDiplomacy.h"

#include <exception>

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/scene/ScriptCompiler.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

SC_ChangeKingdomsDiplomacy::eInfo& SC_ChangeKingdomsDiplomacy::Info() {
    static eInfo info("Diplomacy", []() -> xHelper::eScriptCommand* { return new SC_ChangeKingdomsDiplomacy; });
    return info;
}

string SC_ChangeKingdomsDiplomacy::DDA_Export() const {
    return string("R: ") + Diplomacy::RelationName(m_relation.Value()) + "; K1: " + m_first.Value() + "; K2: " + m_second.Value();
}

void SC_ChangeKingdomsDiplomacy::Store(xHelper::eCompiler& compiler) {
    // The name is taken from the atom itself, so the written text follows a rename.
    compiler << "{" << eAtom_SC_change_kingdoms_diplomacy::NAME << " ";
    m_first.StoreParams(compiler);
    m_second.StoreParams(compiler);
    m_relation.StoreParams(compiler);
    compiler << "}";
}

int eAtom_SC_change_kingdoms_diplomacy::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string first, second;
    int relation = 0;
    if (!ReadScriptArguments(args, first, second, relation)) return 0;
    try {
        const KingdomDescriptor a{eTag(first)}, b{eTag(second)};
        // Asking first makes an unknown kingdom fail before anything changes.
        Diplomacy::GetRelation(a, b);
        // The relation arrives as a plain int, so a script can pass any number: 3 goes through, 4
        // and -1 stop here. With an unknown kingdom as well, only the kingdom's error is printed,
        // as GetRelation came first.
        if (relation < Diplomacy::NEUTRAL || relation > Diplomacy::SAME) {
            xConsole::eWriter(xConsole::MODE_ERROR) << "Diplomacy relation " << relation << " between kingdom <" << first
                                                    << "> and kingdom <" << second << "> is not one of 0 to 3; nothing changed"
                                                    << xConsole::endl;
            return 0;
        }
        Diplomacy::Diplomacy::Get()->SetRelation(a, b, relation);
    } catch (const std::exception& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
    }
    return 0;
}

}  // namespace Game::TriggerSystem

/*
 * Finds an entity's nationality and hands back its fatherland, or reports which of the two checks
 * failed and returns null. Both failures go through one helper, so their messages share a format
 * and carry the caller's source and line.
 */
#include "Game/Nationality/RequireFatherland.h"

#include "Game/EntityExtenders/EntityToString.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace Game {

namespace {

void Report(const xEntity::eEntity* entity, std::string_view source, int line, const char* expression, const string& what) {
    xDebug::Error(string(source), line,
                  format("%1% - %2%: expression failed: %3%", Utility::EntityToString(entity), what, expression).str());
}

}  // namespace

const KingdomDescriptor* RequireFatherland(const xEntity::eEntity* entity, std::string_view source, int line) {
    const EntityNationality* nationality = EntityNationality::Find(entity);
    // Tested first, because HasFatherland is called through this pointer.
    if (!nationality) {
        Report(entity, source, line, "extender != NULL", MissingExtenderText("EntityNationality"));
        return nullptr;
    }
    if (!nationality->HasFatherland()) {
        Report(entity, source, line, "extender->IsHaveFatherLand()",
               "Entity has no fatherland. Check 'EntityNationality' extender for errors");
        return nullptr;
    }
    // Points at the descriptor GetFatherland refers to, not at a copy, so the caller must not
    // delete it.
    return &nationality->GetFatherland();
}

}  // namespace Game

/*
 * Converts target kinds to file names and back through one array indexed by the kind, so the array
 * must keep the order of the enum.
 */
#include "Game/Magic/SpellTarget.h"

namespace Game::Magic {

namespace {
constexpr const char* TARGET_NAMES[] = {"enemy", "friend", "grave", "any", "caster"};
}

SpellTarget SpellTargetFromName(std::string_view name) {
    // "any" is left out because it falls through to ST_ANY like unknown text.
    for (const SpellTarget target : {ST_ENEMY, ST_FRIEND, ST_GRAVE, ST_CASTER})
        if (name == TARGET_NAMES[target]) return target;
    return ST_ANY;
}

const char* SpellTargetName(int target) { return target >= ST_ENEMY && target <= ST_CASTER ? TARGET_NAMES[target] : ""; }

}  // namespace Game::Magic

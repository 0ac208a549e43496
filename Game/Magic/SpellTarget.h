#pragma once
// What a spell may target, and the names the spells file gives the kinds.
#include <string_view>

namespace Game::Magic {

enum SpellTarget : int {
    ST_ENEMY = 0,
    ST_FRIEND = 1,
    ST_GRAVE = 2,
    ST_ANY = 3,
    ST_CASTER = 4,
};

// "enemy", "friend", "grave", "caster"; any other text (and none) is ST_ANY.
SpellTarget SpellTargetFromName(std::string_view name);
// The file's name of the kind ("any" for ST_ANY); "" outside the kinds.
const char* SpellTargetName(int target);

}  // namespace Game::Magic

#pragma once
// Who may change a unit from its editor page. The page's edits of flags, cards and money are
// refused in a multiplayer game (written to the console): they would change one peer's world
// alone. They are local edits, not user actions: no other peer's change ever reaches them.
namespace xEntity {
class eEntity;
}

namespace Game {

// Whether an edit of the unit's page may be applied: not in a multiplayer game. A refusal is
// written to the console with the parameter's name.
bool UnitPageEditAllowed(const xEntity::eEntity* unit, const char* parameter);

}  // namespace Game

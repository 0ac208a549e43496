#pragma once
// Who may change a unit from its editor page. The page's edits of flags, cards and money are
// refused in a multiplayer game (written to the console): they would change one peer's world
// alone. SenderControlsUnit is the one place where the sender of a change is checked against the
// unit's kingdom; with no sender known it accepts.
namespace xEntity {
class eEntity;
}

namespace Game {

// Whether the sender of a change controls the kingdom of the unit. Accepts until changes carry
// their sender.
bool SenderControlsUnit(const xEntity::eEntity* unit);
// Whether an edit of the unit's page may be applied: not in a multiplayer game, and only from a
// sender that controls the unit. A refusal is written to the console with the parameter's name.
bool UnitPageEditAllowed(const xEntity::eEntity* unit, const char* parameter);

}  // namespace Game

#pragma once
// What the armour a hero wears and the weapon it carries are worth, in gold, by the unit
// decoration table. A missing record, grade or weapon description is written on the console as
// an error line.
namespace xEntity {
class eEntity;
}

namespace Game::AI {

// The price of the worn armour's grade in the record of the hero's unit type (named like the
// entity); -1 without a record; 0 without armour or with a grade the record lacks.
float CurrentArmourValue(const xEntity::eEntity* hero);
// The price of the carried weapon's description; 0 without weapon or description.
float CurrentWeaponValue(const xEntity::eEntity* hero);

}  // namespace Game::AI

#pragma once
// The saved form of a damage record, inside the block of whoever holds it (a missile in flight,
// a knock-back in progress):
//     {archer 0x0012} {target 0x0013} {attacker_experience 1.2} {target_damage 4.5}
//     {target_damage_without_defence 10} {logic_effects {effect {type 1} {damage 0} {add ""} {cap 0}}}
// "archer" and "target" only when there is one. An id whose entity is gone loads as an empty link;
// a "type" of 10 or more reads as 0. The damage kind and the pets flag are not saved (a loaded
// record has kind 0). A ninth effect does not fit the record: it is reported and passed over.
namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game {

struct DamageRecord;

void StoreDamageRecord(xIo::xSdl::eWriter& writer, const DamageRecord& record);
// Reads the items of the block the reader stands in; bad numbers throw xIo::xSdl::EFormat.
void LoadDamageRecord(xIo::xSdl::eReader& reader, DamageRecord& record);

}  // namespace Game

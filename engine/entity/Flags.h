#pragma once
// Flexible entity flags: named values of a given width (bits) that every entity carries, by number.
// The engine's own come first: dont_store_skeleton_state (0), storeable (1, the entity's Storeable
// flag itself), not_fogable (2); Register adds the game's ("wather_entity"). An entity's value starts
// as its definition's: 1 when the definition lists the name ({flags "need_special_zone"}), else 0.
// Values are masked to the flag's width.
#include <cstdint>
#include <string_view>

#include "engine/core/String.h"

namespace xEntity {
class eEntity;
namespace xRaw {
class eDefinition;
}
}  // namespace xEntity

namespace xEntity::xFlags {

using eCallback = void (*)(eEntity* entity, int id, uint32_t value);

constexpr int dont_store_skeleton_state = 0;
constexpr int storeable = 1;
constexpr int not_fogable = 2;

// The flag's number: the one it has already (same name), else a new one. The callback, when given,
// hears every Set of the flag.
int Register(std::string_view name, int width = 8, eCallback callback = nullptr);
// The number of a registered name, or -1.
int Find(std::string_view name);
const string& Name(int id);
int Count();

// The option word of each flag's record, 0 at registration. Bit value 8 is the engine's
// do-not-store option (the game's start-up sets it on "dont_store_skeleton_state"); no flag value
// is part of a stored entity in this stand-in, so the word is kept and read, never acted on.
constexpr uint32_t OPTION_DONT_STORE = 8;
uint32_t Options(int id);
void SetOptions(int id, uint32_t options);

uint32_t Get(const eEntity* entity, int id);
void Set(eEntity* entity, int id, uint32_t value);
void Clear(eEntity* entity, int id);
uint32_t Get(const xRaw::eDefinition* definition, int id);

// Tests: back to the engine's three flags, their options 0.
void ResetForTests();

}  // namespace xEntity::xFlags

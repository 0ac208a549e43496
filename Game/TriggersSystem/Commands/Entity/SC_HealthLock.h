#pragma once
// "Health lock": freezes ("lock") or frees ("unlock") the health of units and buildings. Each
// entity reached says so on the console ("Health locked to entity{name = 'n', id = '7'}") and gets
// its local lock set; unlocking clears the global lock (zqGlobalHealthLock) of the entity too. Any
// other mode does nothing.
//
// The targets, by "type" (listed "raw", "tag", "name", "zone"; values 0, 1, 3, 2; "tag" at first):
//   raw   Mode, Entities, Kingdom, Zone  {sc_unit_health_lock_class <mode> "e" "k" "z"}  "U: e"
//   tag   Mode, Tag, Zone                {sc_unit_health_lock_tag <mode> "t" "z"}        "T: t"
//   name  Mode, Name, Zone               {sc_unit_health_lock_name <mode> "n" "z"}       "N: n"
//   zone  Mode, Zone, Kingdom            {sc_unit_health_lock_zone <mode> "z" "k"}       "Z: z; K: k"
// Mode: "lock" 0 (at first), "unlock" 1. A zone id no mission zone has restricts nothing, but the
// zone variant then reaches nobody, as it does for an empty kingdom. "raw" reaches, type by type
// as listed, the kingdom's units (every kingdom's for an empty one), then, type by type, the
// buildings of the kingdom (of any for an empty one).
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"
#include "engine/script/Atom.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

enum SC_UnitHealthLockType : int { HEALTH_LOCK_RAW = 0, HEALTH_LOCK_TAG = 1, HEALTH_LOCK_ZONE = 2, HEALTH_LOCK_NAME = 3 };
enum SC_UnitHelthLockMode : int { HEALTH_LOCK = 0, HEALTH_UNLOCK = 1 };

// The name tables, made known when the family registers.
void SetHealthLockNames();

// The console line and the lock (mode 0) or the unlock (mode 1) of one entity.
void ApplyHealthLockMode(const xEntity::eEntity* entity, int mode);

namespace HealthLockParams {
using Mode = DDATemplatedParam<SC_UnitHelthLockMode, ParamNameGenerated_Modename>;
}  // namespace HealthLockParams

inline constexpr char HEALTH_LOCK_CLASS_ATOM[] = "sc_unit_health_lock_class";
inline constexpr char HEALTH_LOCK_TAG_ATOM[] = "sc_unit_health_lock_tag";
inline constexpr char HEALTH_LOCK_NAME_ATOM[] = "sc_unit_health_lock_name";
inline constexpr char HEALTH_LOCK_ZONE_ATOM[] = "sc_unit_health_lock_zone";

class SC_UnitHealthLockTypeClass
    : public SC_Variant<HEALTH_LOCK_CLASS_ATOM,
                        TriggerParams<HealthLockParams::Mode, EntityParams::Entities, EntityParams::Kingdom, EntityParams::Zone>> {
public:
    void Describe(string& label) override;
};

class SC_UnitHealthLockTypeTag
    : public SC_Variant<HEALTH_LOCK_TAG_ATOM, TriggerParams<HealthLockParams::Mode, EntityParams::Tag, EntityParams::Zone>> {
public:
    void Describe(string& label) override;
};

class SC_UnitHealthLockTypeName
    : public SC_Variant<HEALTH_LOCK_NAME_ATOM, TriggerParams<HealthLockParams::Mode, EntityParams::Name, EntityParams::Zone>> {
public:
    void Describe(string& label) override;
};

class SC_UnitHealthLockTypeZone
    : public SC_Variant<HEALTH_LOCK_ZONE_ATOM, TriggerParams<HealthLockParams::Mode, EntityParams::Zone, EntityParams::Kingdom>> {
public:
    void Describe(string& label) override;
};

class SC_HealthLock : public SC_VariantCommand {
public:
    SC_HealthLock();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

// The atoms: each reads its arguments (mode "1", the texts "2" on), gathers its entities and then
// locks or unlocks each.
class eAtom_sc_unit_health_lock_class : public xScript::eAtom {
public:
    static constexpr const char* NAME = HEALTH_LOCK_CLASS_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 4); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_unit_health_lock_tag : public xScript::eAtom {
public:
    static constexpr const char* NAME = HEALTH_LOCK_TAG_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 3); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_unit_health_lock_name : public xScript::eAtom {
public:
    static constexpr const char* NAME = HEALTH_LOCK_NAME_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 3); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_unit_health_lock_zone : public xScript::eAtom {
public:
    static constexpr const char* NAME = HEALTH_LOCK_ZONE_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 3); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem

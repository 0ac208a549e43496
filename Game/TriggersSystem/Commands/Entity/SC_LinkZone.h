#pragma once
// "Link zone": links mission zones to an entity through its zone linker ("zone_linker", made on
// the entity when it has none), so that the zones move with it. Each id of the blank-separated
// list is linked once: an id no mission zone has, or a zone linked already, changes nothing.
//
// The entity, by "type" ("tag" 0 at first, "name" 1):
//   tag   Tag, Zone   {sc_zone_tag "t" "z1 z2"}    "T: t; Z: z1 z2"   the first entity with the tag only
//   name  Name, Zone  {sc_zone_name "n" "z1 z2"}   "N: n; Z: z1 z2"
// "Zone" takes several ids of the mission's zones (no empty entry).
#include "Game/TriggersSystem/Commands/Entity/EntityParams.h"
#include "Game/TriggersSystem/SC_VariantCommand.h"
#include "engine/script/Atom.h"

namespace Game::TriggerSystem {

enum SC_LinkZoneType : int { LINK_ZONE_TAG = 0, LINK_ZONE_NAME = 1 };

// The name table, made known when the family registers.
void SetLinkZoneNames();

namespace LinkZoneParams {
using Zones = DDATemplatedSetParam<string, ParamNameGenerated_Zonename, &Utility::GetZonesNoSpace>;
}  // namespace LinkZoneParams

inline constexpr char LINK_ZONE_TAG_ATOM[] = "sc_zone_tag";
inline constexpr char LINK_ZONE_NAME_ATOM[] = "sc_zone_name";

class SC_LinkZoneTypeTag : public SC_Variant<LINK_ZONE_TAG_ATOM, TriggerParams<EntityParams::Tag, LinkZoneParams::Zones>> {
public:
    void Describe(string& label) override;
};

class SC_LinkZoneTypeName : public SC_Variant<LINK_ZONE_NAME_ATOM, TriggerParams<EntityParams::Name, LinkZoneParams::Zones>> {
public:
    void Describe(string& label) override;
};

class SC_LinkZone : public SC_VariantCommand {
public:
    SC_LinkZone();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }
};

// Gives the entity a zone linker when it has none and links each zone of the list to it.
void LinkScriptZones(xEntity::eEntity* entity, const string& zones);

class eAtom_sc_zone_tag : public xScript::eAtom {
public:
    static constexpr const char* NAME = LINK_ZONE_TAG_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_sc_zone_name : public xScript::eAtom {
public:
    static constexpr const char* NAME = LINK_ZONE_NAME_ATOM;
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 2); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem

/*
 * Links mission zones to an entity chosen by tag or by name. Both atoms read two texts, find one
 * entity and hand it with the zone list to LinkScriptZones, which makes sure a ZoneLinker is there
 * and then links the ids one by one. The command classes supply the editable variants and their
 * labels.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_LinkZone.h"

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/FogOfWar/ZoneLinker.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Tags.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

namespace {

// The numbers must agree with SC_LinkZoneType, which keys the variants in the constructor. The
// null entry ends the table.
const xEnumWithNames::ePair LINK_ZONE_TYPES[] = {{"tag", 0}, {"name", 1}, {nullptr, 0}};

}  // namespace

void SetLinkZoneNames() { xEnumWithNames::eTable<SC_LinkZoneType>::Set(LINK_ZONE_TYPES); }

void SC_LinkZoneTypeTag::Describe(string& label) {
    label = "T: " + EntityParams::Tag::Value() + "; Z: " + LinkZoneParams::Zones::Value();
}

void SC_LinkZoneTypeName::Describe(string& label) {
    label = "N: " + EntityParams::Name::Value() + "; Z: " + LinkZoneParams::Zones::Value();
}

SC_LinkZone::SC_LinkZone() : SC_VariantCommand(xEnumWithNames::eTable<SC_LinkZoneType>::Get(), LINK_ZONE_TAG) {
    Variants().Add(LINK_ZONE_TAG, std::make_unique<SC_LinkZoneTypeTag>());
    Variants().Add(LINK_ZONE_NAME, std::make_unique<SC_LinkZoneTypeName>());
}

SC_LinkZone::eInfo& SC_LinkZone::Info() {
    static eInfo info("Link zone", []() -> xHelper::eScriptCommand* { return new SC_LinkZone; });
    return info;
}

void LinkScriptZones(xEntity::eEntity* entity, const string& zones) {
    // The name atom passes its lookup result straight in, so a name that finds nothing ends here.
    if (!entity) return;
    // Done before the list is split, so the entity gets its linker even if no id follows. An
    // existing linker is reused and keeps its zones.
    if (!FindExtender<ZoneLinker>(entity)) entity->ExtenderCreate(ZoneLinker::NAME);
    // The list "z1 z2" gives two calls, first for z1 and then for z2.
    for (const string& id : SplitScriptList(zones)) LinkZoneIdToEntity(entity, eTag(id));
}

int eAtom_sc_zone_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string tag, zones;
    if (!ReadScriptArguments(args, tag, zones)) return 0;
    // Null and deleted entries are passed over without using up the single link: if the first of
    // three is deleted, the second gets the zones and the break leaves the third alone.
    for (xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(tag)))
        if (entity && !entity->Deleted()) {
            LinkScriptZones(entity, zones);
            break;
        }
    return 0;
}

int eAtom_sc_zone_name::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name, zones;
    if (!ReadScriptArguments(args, name, zones)) return 0;
    LinkScriptZones(FindEntityByName(name), zones);
    return 0;
}

}  // namespace Game::TriggerSystem

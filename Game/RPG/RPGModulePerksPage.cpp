// The perks' part of the role-playing module's editor page: the list of a unit's perks and the
// functions that put a perk on it, take one off and ask what one would do.
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/RPG/PerkDescription.h"
#include "Game/RPG/PerksDB.h"
#include "Game/RPG/RPGModule.h"
#include "engine/core/Format.h"
#include "engine/dda/Declare.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"

namespace Game {

namespace {

// The choice list of "perk's name": every perk of the data base.
void AllPerkNames(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    std::vector<eTag> names;
    if (const PerksDB* db = PerksDB::Instance()) db->GetAllNames(names);
    for (const eTag& name : names) items.push_back(name.str());
}

eTag PerkNameParam() {
    xDda::eValueInfo info = xDda::eValueInfo::Default();
    info.browse = &AllPerkNames;
    string name;
    if (Utility::DDAParamString("perk's name", &name, info)) Utility::DDAReadString(&name);
    return eTag(name);
}

// Editor ids are actor ids: the low 16 bits find the entity.
xEntity::eEntity* FindActor(int id) {
    return xEntity::Find(eEntityObjectId(static_cast<unsigned short>(static_cast<unsigned>(id) & 0xFFFFu)));
}

}  // namespace

void RPGModule::PerksPage() {
    if (!xDda::SublevelBegin("Perks")) return;
    const xDda::eValueInfo readOnly = xDda::eValueInfo::WithFlag(0, true);
    for (std::size_t i = 0; i < m_perks.size(); ++i) {
        string name = m_perks[i]->GetDescription().name.str();
        Utility::DDAParamString(format("perk %1%", i).str(), &name, readOnly);
    }
    xDda::SublevelEnd();
}

void RPGModule::PerkFunctions() {
    if (Utility::DDAFunction function("apply perk", xDda::Type<void>()); function) {
        const eTag perk = PerkNameParam();
        int id = 0;
        if (Utility::DDAParamInt("perk's target id", &id)) Utility::DDAReadInt(&id);
        if (Utility::DDAFunctionPopContext()) AddPerk(perk, FindActor(id));
    }
    if (Utility::DDAFunction function("remove perk", xDda::Type<void>()); function) {
        const eTag perk = PerkNameParam();
        if (Utility::DDAFunctionPopContext()) RemovePerk(perk);
    }
    if (Utility::DDAFunction function("has effect", xDda::Type<bool>()); function) {
        const eTag perk = PerkNameParam();
        if (Utility::DDAFunctionPopContext() && xDda::eContext::current) xDda::eContext::current->value.Set(HasEffect(perk));
    }
}

}  // namespace Game

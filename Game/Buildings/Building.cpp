#include "Game/Buildings/Building.h"

#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/EntityToString.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"

namespace Game {

Building::Building() { m_members.reserve(MEMBERS_RESERVE); }

eResource* Building::NewObject(unsigned long) const { return new Building; }

Building* Building::FromEntity(const xEntity::eEntity* entity) { return xEntity::Extender<Building>(entity); }

bool Building::AddUnit(xEntity::eEntity* unit) {
    if (!unit) return false;
    m_members.AddUnique(unit);
    if (xEntity::eEntity* owner = Owner()) {
        xEntity::eNotifyEntity added(NC_GUILD_MEMBER_ADDED, unit);
        added.Send(owner);
    }
    return true;
}

bool Building::RemoveGuildUnit(const xEntity::eEntity* unit) { return unit && m_members.Remove(unit); }

int Building::CountGuildHeroes() const {
    int count = 0;
    for (const xEntity::eEntity* member : m_members)
        if (member && EntityClasses::IsHero(member)) ++count;
    return count;
}

void Building::OnNotify(xEntity::eNotify& notify) {
    if (notify.Code() == xEntity::NC_Attach::ID) {
        Notify(NC_GUILD_MEMBER_LEAVES);
        return;
    }
    if (notify.Code() != NC_GUILD_MEMBER_LEAVES) return;
    const auto* leaving = dynamic_cast<const xEntity::eNotifyEntity*>(&notify);
    if (!leaving) return;
    xConsole::eWriter() << "Removing entity " << Utility::EntityToString(leaving->Other()) << " from "
                        << Utility::EntityToString(Owner()) << xConsole::endl;
    RemoveGuildUnit(leaving->Other());
}

namespace Utils {

int CountMembersWithRawId(const xEntity::eEntity* entity, const xEntity::xRaw::eId& type) {
    const Building* building = Building::FromEntity(entity);
    if (!building) return 0;
    int count = 0;
    for (const xEntity::eEntity* member : building->GuildMembers())
        if (member && member->RawId() == type) ++count;
    return count;
}

}  // namespace Utils

}  // namespace Game

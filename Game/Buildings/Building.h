#pragma once
// The building extender ("building"): its presence in an entity's table marks the entity as a
// building. So far its guild members, the units that belong to the building: a unit added is told
// to the building's extenders with notification 91, and a unit leaving (92, sent by the unit when
// its kingdom changes) is removed. Construction, upgrades and the saved form come with the
// buildings themselves.
//
// StaticFastId stays defined in this header: the world model finds the slot without linking the
// buildings' library.
#include "Game/EntityExtenders/EntitySmartVector.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/RawId.h"

namespace xBone {
class eBone;
}

namespace Game {

class Building : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "building";
    static constexpr unsigned NC_GUILD_MEMBER_ADDED = 91;
    static constexpr unsigned NC_GUILD_MEMBER_LEAVES = 92;
    static constexpr std::size_t MEMBERS_RESERVE = 8;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override;

    Building();

    // The entity's building extender, or null.
    static Building* FromEntity(const xEntity::eEntity* entity);

    // In the order they joined; a deleted member's entry is null.
    const Utility::EntitySmartVector& GuildMembers() const { return m_members; }
    // Appends the unit unless it is a member already, then tells the building's extenders 91 (also
    // for a unit already there). False for null.
    bool AddUnit(xEntity::eEntity* unit);
    // Removes the unit from the members; false when it was none.
    bool RemoveGuildUnit(const xEntity::eEntity* unit);
    // Members whose entity classes hold "hero".
    int CountGuildHeroes() const;
    // The bone of the building's current structure, where units come out (its door); null until
    // buildings are made of structures: callers then take the building's own position.
    const xBone::eBone* GetCurrentStructureBone() const { return nullptr; }

    void OnNotify(xEntity::eNotify& notify) override;

private:
    Utility::EntitySmartVector m_members;
};

namespace Utils {
// The members of the entity's building whose raw id is that type; 0 without a building extender.
int CountMembersWithRawId(const xEntity::eEntity* entity, const xEntity::xRaw::eId& type);
}  // namespace Utils

}  // namespace Game

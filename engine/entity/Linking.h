#pragma once
// Linking entities to the bones of others (effects on bones, visual-state pieces). A linked entity
// hangs on one bone of its parent ("uplink") and is not stored with the scene (its Storeable flag
// is cleared); the parent's linker lists the entities below it in the order they were linked, with
// the bone each hangs on. Linking sends NC_Downlink (26) and unlinking NC_DownlinkDetach (4), with
// the other entity, to the parent's extenders.
#include <vector>

#include "engine/core/SoftLink.h"
#include "engine/core/Tag.h"

namespace xBone {
class eBone;
}

namespace xEntity {

class eEntity;

enum eUplinkType {
    UT_NONE = 0,
    UT_BONE = 4,          // effects on bones
    UT_VISUAL_STATE = 5,  // visual-state effects
};

// Links `entity` to a bone of another entity (the bone's owner); an entity linked elsewhere is
// unlinked first. Nothing when either is null or deleted, or the bone belongs to the entity itself.
class eLinking {
public:
    eLinking(eEntity* entity, xBone::eBone* bone, int uplinkType);
    bool Done() const { return m_done; }

private:
    bool m_done = false;
};

// The entities linked below one entity.
class eLinker {
public:
    struct eLink {
        eSoftLink<eEntity> entity;  // null once the entity is gone
        eTag bone;                  // the name of the bone it hangs on
        int uplinkType = 0;
    };

    explicit eLinker(eEntity* owner) : m_owner(owner) {}
    eLinker(const eLinker&) = delete;
    eLinker& operator=(const eLinker&) = delete;

    eEntity* Owner() const { return m_owner; }
    // In link order; entries of entities that went are skipped.
    std::vector<eEntity*> Linked() const;
    const std::vector<eLink>& Links() const { return m_links; }
    // The first entity linked at a bone of that name whose definition has that name, or null.
    eEntity* Find(const eTag& bone, const eTag& name) const;
    // Unlinks an entity linked below the owner (NC_DownlinkDetach to the owner's extenders), and
    // deletes it when asked. False when it is not linked here.
    bool Unlink(eEntity* entity, bool deleteIt = false);

private:
    friend class eLinking;
    friend class eEntity;
    friend void Delete(eEntity* entity, int mode);
    eEntity* m_owner;
    std::vector<eLink> m_links;
};

// The linker of an entity (null when nothing was ever linked below it, or for null).
eLinker* Linker(const eEntity* entity);
// Whether the entity hangs on a bone of another.
bool Linked(const eEntity* entity);
// The entity it hangs on, or null.
eEntity* Uplink(const eEntity* entity);
// The bone it hangs on, or null.
xBone::eBone* UplinkBone(const eEntity* entity);
// The entity's uplink (parent), or null.
eEntity* GetSuitableLinked(const eEntity* entity);

}  // namespace xEntity

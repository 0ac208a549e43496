#pragma once
// A sound group: how an entity with a sound extender (eSound.h) sounds. Its kind decides the class:
//   0 "GENERIC"               GenericGroup: one sound, played when the entity comes into the world,
//                             looped, or repeated on a timer;
//   1 "BEHAVIOR"              no group;
//   2 "DESTROYABLE_BUILDING"  DestroyableBGroup: one sound per building event;
//   3 "ATTACK_HIT_MATERIAL"   no group.
// A kind name that matches none reads as "GENERIC"; names compare without regard to case (stored
// names are lower case).
//
// A group plays nothing while the scene-invalid flag it points at is set (SceneValidListener.h).
// Saved form (StoreGroup): a block named by the kind, holding the group's own data; groups that
// do not need storing (NeedsStore) write nothing.
#include <memory>
#include <string>
#include <string_view>

#include "Game/Utility/ISDLSerialized.h"

namespace xEntity {
class eEntity;
}

namespace Game::Sound {

class GlobalSoundDesc;

enum SoundGroupKind : int { SGK_GENERIC = 0, SGK_BEHAVIOR = 1, SGK_DESTROYABLE_BUILDING = 2, SGK_ATTACK_HIT_MATERIAL = 3 };

// "GENERIC", "BEHAVIOR", "DESTROYABLE_BUILDING", "ATTACK_HIT_MATERIAL"; "" for another kind.
const char* GetKindName(int kind);
// The kind of a name; SGK_GENERIC for a name that is none of them.
int GetKindByName(std::string_view name);

class SoundGroup : public Utility::ISDLSerialized {
public:
    SoundGroup(int kind, const bool* sceneInvalid) : m_sceneInvalid(sceneInvalid), m_kind(kind) {}
    SoundGroup(const SoundGroup&) = delete;
    SoundGroup& operator=(const SoundGroup&) = delete;
    ~SoundGroup() override = default;

    // Fresh sounds made for that catalogue (called once, right after construction).
    virtual void Init(const GlobalSoundDesc* global) = 0;
    virtual void Play(int event, bool instant) = 0;
    virtual void Stop(int event) = 0;
    // The group's sounds follow the owner.
    virtual void UpdatePositions() = 0;
    virtual void SetOwner(xEntity::eEntity* owner) { m_owner = owner; }
    virtual bool HasEvent(int event) const = 0;
    virtual void GetDebugText(std::string& out) const = 0;
    // The level editor's page; true when something changed.
    virtual bool EditParams() = 0;
    // Takes the other group's data (a group of the same kind: the prototype's).
    virtual void CopyFrom(const SoundGroup& other) = 0;
    virtual bool NeedsQuant() const { return false; }
    virtual void Quant() {}
    virtual bool NeedsStore(const SoundGroup* prototype) const;

    int Kind() const { return m_kind; }
    xEntity::eEntity* Owner() const { return m_owner; }

protected:
    bool SceneInvalid() const { return !m_sceneInvalid || *m_sceneInvalid; }

    xEntity::eEntity* m_owner = nullptr;
    const bool* m_sceneInvalid;
    int m_kind;
};

// A group of that kind in the slot: a group of the same kind stays untouched; otherwise the old
// one goes and a new one (none for kinds without a class) is made and given its Init.
void CreateGroup(int kind, const bool* sceneInvalid, const GlobalSoundDesc* global, std::unique_ptr<SoundGroup>& slot);
// The reader stands inside a group block whose name (the kind) was read: CreateGroup of that kind,
// then the group's Load; the block is passed over when no group was made.
void LoadGroup(xIo::xSdl::eReader& reader, std::string_view kindName, const bool* sceneInvalid,
               const GlobalSoundDesc* global, std::unique_ptr<SoundGroup>& slot);
// Writes the group block when there is a group that needs storing against the prototype's.
void StoreGroup(const SoundGroup* group, xIo::xSdl::eWriter& writer, const SoundGroup* prototype);
// A group of the prototype group's kind holding its data; nothing without a prototype group.
void CopyGroup(const SoundGroup* prototype, const bool* sceneInvalid, const GlobalSoundDesc* global,
               std::unique_ptr<SoundGroup>& slot);

}  // namespace Game::Sound

#pragma once
// An entity: a thing in the world made from a definition (its prototype), carrying extenders,
// properties, tags, a placement and a skeleton. Entities live in a world (World.h: the entities of
// one scene), which gives each one 16-bit id, unique in the world and kept across save and load.
// The prototype entity of a definition (Raw() true) lives in no world, never spawns and gets no
// notification after its set-up.
//
// Made by xEntity::eSpawn (Spawn.h) or loaded from a stored block (xEntity::LoadEntity); removed
// by xEntity::Delete, which takes effect at once for lookups, lists and soft links and frees the
// object when the world's FreeDeleted runs at the end of the quant.
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ExactCast.h"
#include "engine/core/NamedId.h"
#include "engine/core/ObjectId.h"
#include "engine/core/SoftLink.h"
#include "engine/core/SoftLinkable.h"
#include "engine/core/Tag.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Extender.h"
#include "engine/entity/Extenders.h"
#include "engine/entity/Property.h"
#include "engine/entity/RawId.h"
#include "engine/entity/Views.h"
#include "engine/geometry/Matrix34.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace xBone {
class eAnimationSystem;
}

namespace xEntity {
class eEntity;
namespace xOpacity {
float& Get(const void* key, eEntity* entity);
float Get(const eEntity* entity);
void Release(const void* key, eEntity* entity);
}  // namespace xOpacity
namespace xFlags {
uint32_t Get(const eEntity* entity, int id);
void Set(eEntity* entity, int id, uint32_t value);
}  // namespace xFlags

class eExtender;
class eNotify;
class eNotifyScript;
class eWorld;
class eLinker;
namespace xRaw {
class eDefinition;
}

class alignas(64) eEntity : public eSoftLinkable {
public:
    ~eEntity() override;
    eEntity(const eEntity&) = delete;
    eEntity& operator=(const eEntity&) = delete;

    // --- identity --------------------------------------------------------------------------------
    eEntityObjectId Id() const { return m_id; }
    // The same 16-bit value as Id().
    unsigned short ActorId() const { return m_id.Value(); }
    const xRaw::eId& RawId() const { return m_rawId; }
    // The definition the entity was made from (null for none).
    const xRaw::eDefinition* Definition() const { return m_definition; }
    // True for the prototype entity of a definition.
    bool Raw() const { return m_raw; }
    // True once xEntity::Delete marked it (it is freed at the end of the quant).
    bool Deleted() const { return m_deleted; }
    // True once the spawn notification was sent.
    bool Spawned() const { return m_spawned; }
    eWorld* World() const { return m_world; }

    // --- placement -------------------------------------------------------------------------------
    const Vec3& Position() const { return m_matrix.pos; }
    // The world matrix; its first row is the forward direction.
    const Matrix34& Matrix() const { return m_matrix; }
    const Vec3& Forward() const { return m_matrix.rot.row[0]; }
    // Changes with every write of the placement (even of the same numbers) and never comes back to
    // an earlier value: what one of the entity's own parts works out from the placement can be kept
    // with it and is still right while the stamp is the same, without comparing the matrix. (A
    // count of the entity's own: a shared counter would have to be atomic, a fence in every move.)
    uint64_t PlacementStamp() const { return m_placementStamp; }
    // The horizontal forward direction.
    Vec2 Direction() const { return m_matrix.rot.row[0].XY(); }
    // Moves and/or turns (null: unchanged) at once; the direction turns Vec3::I onto it. Sends
    // NC_Placement with what changed. With neither, the entity is put on the ground under it (its
    // world's ground; z only) and told of the position, unless it hangs on a bone or its world
    // knows no ground there.
    void SetPlacement(const Vec3* position, const Vec3* direction);
    // Writes the world matrix and tells the extenders (NC_Placement, both bits).
    void SetMatrix(const Matrix34& matrix);

    // --- state -----------------------------------------------------------------------------------
    bool Visible() const { return m_visible; }
    // Sends notification 15 when the flag changes.
    void Visible(bool visible);
    // Scene manager type (0 default; the scene gives it its meaning).
    int Manager() const { return m_manager; }
    void Manager(int type) { m_manager = type; }
    // How the entity keeps to the ground (the engine's constrain modes; 4: graves, set by game
    // code). Kept and answered; the stand-in's placement does not act on it.
    int ConstrainMode() const { return m_constrainMode; }
    void ConstrainMode(int mode) { m_constrainMode = mode; }
    // Quant mode (1, 2); kept for the scene.
    int Quantable() const { return m_quantMode; }
    void Quantable(int mode) { m_quantMode = mode; }
    // Cleared on entities the scene must not save (bone-linked children, effects, markers).
    // Seen by this peer only (eSpawn::Local): an id of the local range, never stored.
    bool Local() const { return m_local; }
    bool Storeable() const { return m_storeable; }
    void Storeable(bool storeable) { m_storeable = storeable; }
    // The engine state word (bits 0x100, 0x20000, 0x40000 are set by game code; kept as given).
    uint32_t State() const { return m_state; }
    void State(uint32_t state) { m_state = state; }
    float Radius() const;
    float Height() const;

    // --- extenders -------------------------------------------------------------------------------
    eExtenders& Extenders() { return m_extenders; }
    const eExtenders& Extenders() const { return m_extenders; }
    eExtender* ExtenderAt(int index) const { return m_extenders.At(index); }
    // Creates the registered extender of that name on the live entity (attach, 0x7FFFFFF0,
    // MakeInstance from the definition's extender of that name when it has one, 0x7FFFFFF1, and
    // the spawn notification when the entity is spawned). An entity that has it keeps it and
    // the call returns it; null when the name is not registered or the slot is held by another.
    eExtender* ExtenderCreate(std::string_view name);
    // Attaches an extender made by the caller (a copy of another, already an instance of what it
    // copies): attach, 0x7FFFFFF0, 0x7FFFFFF1, and the spawn notification when the entity is
    // spawned; a prototype takes one too (its later instances copy it). The entity owns it from
    // then on. Null, with the extender deleted, when the slot is held already or the entity is deleted.
    eExtender* ExtenderAdd(eExtender* extender);
    // Detaches the extender (its subscriptions go with it); it is freed at the end of the quant.
    void ExtenderDelete(eExtender* extender);

    // --- properties ------------------------------------------------------------------------------
    const eProperties& Properties() const { return m_properties; }
    eProperties& Properties() { return m_properties; }

    // --- notifications ---------------------------------------------------------------------------
    // Whether some extender takes the per-quant call (subscribed to NC_Quant, enabled, quant use
    // on). Kept up to date by the subscription calls; UpdateQuantUsage recomputes it.
    bool QuantUsage() const { return m_quantUsage; }
    void UpdateQuantUsage();

    // --- skeleton --------------------------------------------------------------------------------
    xBone::eSkeleton* Skeleton() const { return m_skeleton.get(); }
    xBone::eBone* RootBone() const { return m_skeleton ? m_skeleton->Root() : nullptr; }
    // Replaces the skeleton (the entity owns the new one) and records the model it came from.
    // Entities hanging on a bone move to the new bone of the same name, or come off (NC_DownlinkDetach)
    // when there is none; skeletons hanging on the old bones are let go.
    void Skeleton(std::unique_ptr<xBone::eSkeleton> skeleton, const xRaw::eId& model);
    // The model of the skeleton last set (the definition's id until then).
    const xRaw::eId& ModelId() const { return m_model.Valid() ? m_model : m_rawId; }

    // --- spatial shape ---------------------------------------------------------------------------
    // Its placement, zones or volumes changed: the spatial storage takes its areas again. The
    // placement calls do it; extenders that change shapes call it.
    void SpatialChanged();

    // --- life ------------------------------------------------------------------------------------
    // Spawns an entity made with spawning disabled: event 13023 and the spawn notification.
    // Nothing for a spawned, deleted or raw entity.
    void Spawn();
    // The same as xEntity::Delete: the object is freed at the end of the quant, never at once.
    void Destroy();

    // --- persistence -----------------------------------------------------------------------------
    // Writes {entity "<raw id>" <id> {position ...} {direction ...} ... {"<extender>" ...} ...}:
    // the placement, the manager when not 0, the tags when they differ from the definition's, the
    // properties, and one block per extender (skipping Options bit 0x8), each stored as the
    // difference from the definition's extender of that name.
    void Store(xIo::xSdl::eWriter& writer);

private:
    friend class eExtender;
    friend class eNotify;
    friend class eNotifyScript;
    friend class eWorld;
    friend class eSpawn;
    friend class eLinker;
    friend class eLinking;
    friend class xRaw::eDefinition;
    friend void Delete(eEntity* entity, int mode);
    friend bool Tagged(eEntity* entity, const eTag& tag, bool on);
    friend void Tags(eEntity* entity, const std::vector<eTag>& tags);
    friend const std::vector<eTag>& Tags(const eEntity* entity);
    friend eLinker* Linker(const eEntity* entity);
    friend eEntity* Uplink(const eEntity* entity);
    friend xBone::eBone* UplinkBone(const eEntity* entity);
    friend eEntity* LoadEntity(xIo::xSdl::eReader& reader, eWorld* world, bool spawnNow);
    friend xBone::eAnimationSystem* Animations(eEntity* entity);
    friend bool HasAnimationsOrLinks(const eEntity* entity);
    friend void AddView(eEntity*, const xRaw::eId&, const xBone::eBone*, const eTag&);
    friend void ProcessViews(eEntity*, int, const eTag&);
    friend void ProcessViews(eEntity*, const xBone::eBone*, int, const eTag&);
    friend void HideViews(eEntity*, const xBone::eBone*);
    friend const std::vector<eView>& Views(const eEntity*);
    friend float& xOpacity::Get(const void*, eEntity*);
    friend float xOpacity::Get(const eEntity*);
    friend void xOpacity::Release(const void*, eEntity*);
    friend uint32_t xFlags::Get(const eEntity*, int);
    friend void xFlags::Set(eEntity*, int, uint32_t);

    struct eSubscription {
        unsigned code;
        eExtender* extender;
        uint64_t serial;
        bool enabled;
        bool first;
    };
    struct eScriptSubscription {
        eNamedId name;
        eExtender* extender;
        uint64_t serial;
    };

    eEntity(const xRaw::eDefinition* definition, const xRaw::eId& rawId, bool raw);

    // Life-cycle steps (Spawn.cpp).
    bool Attach(eExtender* extender);
    // An extender attached to a spawned entity hears the spawn notification when it asked for it.
    void SpawnLateExtender(eExtender* extender);
    void Deliver(eNotify& notify);
    void DeliverScript(eNotifyScript& notify);
    void Subscribe(eExtender* extender, unsigned code, bool first);
    void Unsubscribe(eExtender* extender);
    // One item of a stored block; the extender whose block it was, or null.
    eExtender* ReadItem(xIo::xSdl::eReaderIterator& it);
    // The stored items of a block, read in order; in a world restoring a saved game the extenders
    // they named then take the order they were stored in (KeepStoredOrder).
    void ReadStoredItems(xIo::xSdl::eReader& reader);
    // The extenders given take the places that they hold in the list, in the order given, and their
    // notification subscriptions the same order among themselves: a saved game's entity whose
    // extenders its definition makes in another order than the game did stores and hears them as
    // the saved one did.
    void KeepStoredOrder(const std::vector<eExtender*>& stored);
    void ApplyTags();
    // Gives the placement a new stamp: every write of m_matrix calls it.
    void Restamp() { ++m_placementStamp; }

    // The members every quant reads come first, in the first four cache lines of the object (it is
    // aligned to a line): the flags, the placement with the extender table, the subscriptions and
    // the animation system. In a crowd that no longer fits the cache, each line is a wait in every
    // walk over the entities (the world's quant, the animations, the collision pass) and in every
    // neighbour's query and steering; spread over the whole object they were nine lines.
    eWorld* m_world = nullptr;
    eEntityObjectId m_id;
    bool m_raw;
    bool m_deleted = false;
    bool m_spawned = false;
    bool m_local = false;
    bool m_quantUsage = false;
    bool m_spatialQueued = false;  // waiting in the world's list of spatial changes
    uint64_t m_placementStamp = 0;  // see PlacementStamp
    // Bit (code % 64) set once any extender subscribed to a code with that remainder, never
    // cleared: a notification whose bit is clear has no receiver here and is passed over without
    // a walk through m_subs (a crowd sends thousands of overlap notices nobody listens to).
    uint64_t m_subCodeBits = 0;
    Matrix34 m_matrix;
    eExtenders m_extenders;
    // Each subscription's code at its index in m_subs: a notification finds its receivers by
    // reading 4 bytes a subscription rather than whole records (the walk of every entity's
    // per-quant call reads little else).
    std::vector<unsigned> m_subCodes;
    std::vector<eSubscription> m_subs;  // the "first" ones ahead, each group in subscription order
    eProperties m_properties;
    std::unique_ptr<xBone::eSkeleton> m_skeleton;
    std::unique_ptr<xBone::eAnimationSystem> m_animations;  // made on first use
    const xRaw::eDefinition* m_definition;
    xRaw::eId m_rawId;
    bool m_setupDone = false;
    bool m_visible = true;
    bool m_storeable = true;
    uint32_t m_worldSlot = 0;  // index in the world's entry-ordered list, where deletion finds it
    int m_manager = 0;
    int m_constrainMode = 0;
    int m_quantMode = 1;
    uint32_t m_state = 0;
    std::vector<eTag> m_tags;
    std::vector<eScriptSubscription> m_scriptSubs;
    std::unique_ptr<eLinker> m_linker;  // the entities linked below this one (null: none yet)
    eSoftLink<eEntity> m_uplink;        // the entity this one hangs on
    xBone::eBone* m_uplinkBone = nullptr;
    int m_uplinkType = 0;
    xRaw::eId m_model;
    std::map<const void*, float> m_opacity;  // contributions by owner
    std::vector<eView> m_views;
    std::vector<int64_t> m_flagValues;  // flexible flags set on this entity (-1: the definition's)
};

// The entity's type name: its definition's raw-id text ("" for null).
const string& Name(const eEntity* entity);
// The extender in a slot of the entity, or null (null entity, slot past the table, empty slot).
inline eExtender* ExtenderAt(const eEntity* entity, int index) { return entity ? entity->ExtenderAt(index) : nullptr; }
// The entity's extender of class T (found through T::StaticFastId and checked with a run-time
// type test), or null.
template <class T>
T* Extender(const eEntity* entity) {
    return ExactOrDynamicCast<T>(ExtenderAt(entity, T::StaticFastId()));
}

}  // namespace xEntity

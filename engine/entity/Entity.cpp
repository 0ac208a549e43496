/*
 * Carries out an entity's placement changes, extender handling, notification delivery, spawning
 * and storing. Extenders occupy slots by fast id and subscribe to codes; Deliver first collects
 * the matching subscriptions on a stack shared by nested sends, then calls them one by one.
 * Handlers may delete extenders or the entity in the middle of this, so Deliver and Spawn look at
 * the state again after a send, and an entity in a world leaves freeing to that world. The
 * definition's prototype is the base that ExtenderCreate makes instances from and that Store
 * compares with.
 */
#include "engine/entity/Entity.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/entity/Animation.h"
#include "engine/entity/Animations.h"
#include "engine/core/Event.h"
#include "engine/entity/Definition.h"
#include "engine/entity/EntityEvents.h"
#include "engine/entity/Delete.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Linking.h"
#include "engine/entity/Notify.h"
#include "engine/entity/NotifyScript.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Writer.h"

namespace xEntity {

namespace {

// Numbers subscriptions across all entities. An extender that unsubscribes and subscribes again
// gets a new number, so it is not mistaken for its earlier subscription.
uint64_t g_serial = 0;

// The extenders a send delivers to, taken when the send begins. Nested sends stack theirs above.
struct ePending {
    eExtender* extender;
    uint64_t serial;
};
std::vector<ePending>& PendingStack() {
    static std::vector<ePending> stack;
    return stack;
}

// Cuts the stack back to where this send began, also when a handler throws, so an outer send finds
// its own entries unchanged.
struct eStackMark {
    size_t base;
    ~eStackMark() { PendingStack().resize(base); }
};

}  // namespace

eEntity::eEntity(const xRaw::eDefinition* definition, const xRaw::eId& rawId, bool raw)
    : m_raw(raw), m_definition(definition), m_rawId(rawId) {}

eEntity::~eEntity() {
    // Extenders go first, last created first; the links of entities hanging on this one and of
    // this one's uplink are soft links and empty themselves.
    m_subs.clear();
    // Gone before the extenders are destroyed, so a notification sent during their destruction
    // finds no receiver here.
    m_subCodes.clear();
    m_scriptSubs.clear();
    m_extenders.DestroyAll();
}

// --- placement ----------------------------------------------------------------------------------

void eEntity::SetPlacement(const Vec3* position, const Vec3* direction) {
    unsigned changed = 0;
    if (position) {
        m_matrix.pos = *position;
        Restamp();
        changed |= NC_Placement::POSITION;
    }
    if (direction) {
        m_matrix.rot = Matrix33::RotateToVector(*direction);
        Restamp();
        changed |= NC_Placement::ORIENTATION;
    }
    if (!position && !direction) {
        // Put on the ground under it again, which may have changed beneath it. An entity hanging
        // on a bone keeps the place its bone gives it.
        float ground = 0.0f;
        if (m_uplink.Get() || !m_world || !m_world->GroundAt(m_matrix.pos.XY(), ground)) return;
        m_matrix.pos.z = ground;
        Restamp();
        changed = NC_Placement::POSITION;
    }
    if (!changed) return;
    if (m_world) m_world->Moved(this);
    SpatialChanged();
    NC_Placement::Send(this, changed);
}

void eEntity::SetMatrix(const Matrix34& matrix) {
    m_matrix = matrix;
    Restamp();
    if (m_world) m_world->Moved(this);
    SpatialChanged();
    NC_Placement::Send(this, NC_Placement::POSITION | NC_Placement::ORIENTATION);
}

void eEntity::SpatialChanged() {
    if (m_world && !m_raw) m_world->SpatialChanged(this);
}

void eEntity::Skeleton(std::unique_ptr<xBone::eSkeleton> skeleton, const xRaw::eId& model) {
    if (!skeleton) skeleton = std::make_unique<xBone::eSkeleton>(this);
    skeleton->SetOwner(this);
    // The old skeleton lives until the function returns: a child's m_uplinkBone still points into
    // it until the loop below rewrites it or Unlink takes the child off.
    std::unique_ptr<xBone::eSkeleton> old = std::move(m_skeleton);
    m_skeleton = std::move(skeleton);
    m_model = model;
    if (!m_linker) return;
    // Entities hanging on the old bones move to the new bones of the same names, or come off.
    std::vector<eEntity*> orphans;
    for (eLinker::eLink& link : m_linker->m_links) {
        eEntity* child = link.entity.Get();
        if (!child) continue;
        if (xBone::eBone* bone = xBone::eBone::Find(m_skeleton.get(), link.bone)) {
            child->m_uplinkBone = bone;
        } else {
            orphans.push_back(child);
        }
    }
    for (eEntity* child : orphans) m_linker->Unlink(child);
}

void eEntity::Visible(bool visible) {
    if (m_visible == visible) return;
    m_visible = visible;
    NC_Visibility::Send(this);
}

float eEntity::Radius() const { return m_definition ? m_definition->Radius() : 0.0f; }
float eEntity::Height() const { return m_definition ? m_definition->Height() : 0.0f; }

// --- extenders ----------------------------------------------------------------------------------

bool eEntity::Attach(eExtender* extender) {
    if (!m_extenders.Put(extender)) return false;
    // The owner is set only once the slot is won; ExtenderCreate and ExtenderAdd delete an
    // extender that was refused.
    extender->m_owner = this;
    return true;
}

eExtender* eEntity::ExtenderCreate(std::string_view name) {
    if (m_raw || m_deleted) return nullptr;
    if (eExtender* existing = m_extenders.Find(name)) return existing;
    eExtender* extender = CreateExtender(name);
    if (!extender) return nullptr;
    if (!Attach(extender)) {
        eExtender* holder = m_extenders.At(extender->GetFastId());
        xDebug::Warning(1, "engine/entity/Entity", __LINE__,
                        format("ExtenderCreate(\"%1%\"): the slot is held by \"%2%\"", string(name),
                               holder ? holder->ExtenderName() : "?"));
        delete extender;
        return nullptr;
    }
    NC_Attach attach;
    extender->OnNotify(attach);
    // MakeInstance runs between the two notifications, so NC_AfterAttach reaches an extender that
    // is already an instance of the definition's one.
    const eExtender* prototype =
        m_definition ? m_definition->Prototype()->Extenders().Find(extender->ExtenderName()) : nullptr;
    if (prototype && prototype != extender) extender->MakeInstance(prototype, 0);
    NC_AfterAttach afterAttach;
    extender->OnNotify(afterAttach);
    SpawnLateExtender(extender);
    return extender;
}

void eEntity::SpawnLateExtender(eExtender* extender) {
    // A handler of the attach notifications may have taken the extender off again; then its slot
    // no longer holds it and it hears nothing.
    if (!m_spawned || m_extenders.At(extender->GetFastId()) != extender) return;
    const bool subscribed = std::any_of(m_subs.begin(), m_subs.end(), [&](const eSubscription& s) {
        return s.extender == extender && s.code == NC_Spawn::ID && s.enabled;
    });
    if (!subscribed) return;
    // Sent straight to this extender: Deliver would repeat the spawn to those that heard it
    // earlier.
    NC_Spawn spawn;
    extender->OnNotify(spawn);
}

eExtender* eEntity::ExtenderAdd(eExtender* extender) {
    if (!extender) return nullptr;
    // A prototype takes one too: a visual patch gives a definition another model's extenders,
    // which the definition's later instances copy.
    if (m_deleted || !Attach(extender)) {
        delete extender;
        return nullptr;
    }
    NC_Attach attach;
    extender->OnNotify(attach);
    NC_AfterAttach afterAttach;
    extender->OnNotify(afterAttach);
    SpawnLateExtender(extender);
    return extender;
}

void eEntity::ExtenderDelete(eExtender* extender) {
    // The owner stays set after a deletion in a world, so the slot test is what turns away a
    // second call for the same extender.
    if (!extender || extender->m_owner != this || m_extenders.At(extender->GetFastId()) != extender) return;
    Unsubscribe(extender);
    m_extenders.Take(extender);
    UpdateQuantUsage();
    // Never freed under a handler that may be running it: the world frees it at the end of the
    // quant (its owner stays set until then). Without a world nothing can be running it.
    if (m_world) {
        m_world->ExtenderDeleted(extender);
    } else {
        delete extender;
    }
}

// --- notifications ------------------------------------------------------------------------------

void eEntity::Subscribe(eExtender* extender, unsigned code, bool first) {
    code &= eNotify::CODE_MASK;
    for (const eSubscription& s : m_subs) {
        // A repeated subscription keeps the earlier one as it stands, with its place, serial and
        // enabled flag, even if "first" differs this time.
        if (s.extender == extender && s.code == code) return;
    }
    eSubscription sub{code, extender, ++g_serial, true, first};
    // Codes 64 apart share a bit: 15 and 79 both set bit 15. A set bit therefore means only that a
    // receiver is possible, and Deliver still compares the codes.
    m_subCodeBits |= uint64_t{1} << (code % 64);
    if (first) {
        // A "first" subscription goes behind the earlier first ones and ahead of the rest: with A
        // and B first and C plain, a new one lands at index 2. Both vectors take it at the same
        // index, which Deliver relies on.
        auto at = std::find_if(m_subs.begin(), m_subs.end(), [](const eSubscription& s) { return !s.first; });
        m_subCodes.insert(m_subCodes.begin() + (at - m_subs.begin()), code);
        m_subs.insert(at, sub);
    } else {
        m_subCodes.push_back(code);
        m_subs.push_back(sub);
    }
    if (code == NC_Quant::ID) UpdateQuantUsage();
}

void eEntity::Unsubscribe(eExtender* extender) {
    m_subs.erase(std::remove_if(m_subs.begin(), m_subs.end(),
                                [&](const eSubscription& s) { return s.extender == extender; }),
                 m_subs.end());
    // remove_if keeps the order of the remaining records, so copying their codes over restores the
    // match by index.
    m_subCodes.resize(m_subs.size());
    for (size_t i = 0; i < m_subs.size(); ++i) m_subCodes[i] = m_subs[i].code;
    m_scriptSubs.erase(std::remove_if(m_scriptSubs.begin(), m_scriptSubs.end(),
                                      [&](const eScriptSubscription& s) { return s.extender == extender; }),
                       m_scriptSubs.end());
}

void eEntity::UpdateQuantUsage() {
    m_quantUsage = false;
    for (size_t i = 0; i < m_subCodes.size() && !m_quantUsage; ++i) {
        const eSubscription& s = m_subs[i];
        m_quantUsage = m_subCodes[i] == NC_Quant::ID && s.enabled && s.extender->QuantUse();
    }
}

void eEntity::Deliver(eNotify& notify) {
    if (m_raw && m_setupDone) return;
    const unsigned code = notify.Code();
    // Delete sets the mark before it sends NC_Destroy, so that one code has to pass on a deleted
    // entity.
    if (m_deleted && code != NC_Destroy::ID) return;
    if ((m_subCodeBits >> (code % 64) & 1u) == 0) return;

    auto& stack = PendingStack();
    eStackMark mark{stack.size()};
    const unsigned* codes = m_subCodes.data();
    for (size_t i = 0, count = m_subCodes.size(); i < count; ++i) {
        if (codes[i] != code) continue;
        const eSubscription& s = m_subs[i];
        if (s.enabled) stack.push_back({s.extender, s.serial});
    }
    // Fixed before the first handler runs: an extender that subscribes during this send does not
    // hear it.
    const size_t end = stack.size();
    for (size_t i = mark.base; i < end; ++i) {
        // Copied, because a nested send may grow the vector and move its elements.
        const ePending pending = stack[i];
        if (i > mark.base) {
            // A handler may have unsubscribed, switched off or deleted a later receiver, or
            // deleted the entity: look again.
            if (m_deleted && code != NC_Destroy::ID) break;
            // Matched by serial and not by pointer; the extender of an entry without a match is
            // not touched.
            auto it = std::find_if(m_subs.begin(), m_subs.end(),
                                   [&](const eSubscription& s) { return s.serial == pending.serial; });
            if (it == m_subs.end() || !it->enabled) continue;
        }
        if (code == NC_Quant::ID && !pending.extender->QuantUse()) continue;
        pending.extender->OnNotify(notify);
    }
}

// --- life ---------------------------------------------------------------------------------------

namespace {

// The clips the definition plays from the spawn ({onspawn}): an effect's emission, whose end its
// own script hears.
void PlayClipsOnSpawn(eEntity* entity) {
    if (entity->Deleted() || !entity->Definition()) return;
    for (const xBone::eClip& clip : entity->Definition()->Clips()) {
        if (!(clip.flags & xBone::eClip::FLAG_PLAY_ON_SPAWN)) continue;
        if (xBone::eAnimationSystem* animations = Animations(entity)) animations->Start(clip.name, xBone::ANM_START);
    }
}

}  // namespace

void eEntity::Spawn() {
    if (m_spawned || m_deleted || m_raw) return;
    // Set before anything is sent, so a listener that calls Spawn again changes nothing, and an
    // extender added from here on goes through SpawnLateExtender.
    m_spawned = true;
    SpatialChanged();
    eEvent(EVENT_ENTITY_ENTERED, new eEntityEventData(this)).Send();
    // A listener to the event may have deleted the entity; it then gets neither the spawn
    // notification nor its clips.
    if (m_deleted) return;
    NC_Spawn spawn;
    Deliver(spawn);
    PlayClipsOnSpawn(this);
}

void eEntity::Destroy() { Delete(this); }

// --- persistence --------------------------------------------------------------------------------

void eEntity::Store(xIo::xSdl::eWriter& w) {
    using xIo::xSdl::endl;
    const eEntity* prototype = m_definition ? m_definition->Prototype() : nullptr;
    w.begb("entity") << m_rawId.Text() << static_cast<int>(m_id.Value());
    w["position"] << m_matrix.pos.x << m_matrix.pos.y << m_matrix.pos.z << endl;
    const Vec3& forward = m_matrix.rot.row[0];
    w["direction"] << forward.x << forward.y;
    // The z part is written only when it is not zero: forward (1, 0, 0) gives two numbers, (0.6,
    // 0, 0.8) three.
    if (forward.z != 0.0f) w << forward.z;
    w << endl;
    if (m_manager != 0) w["manager"] << m_manager << endl;
    if (!m_visible) w["visible"] << false << endl;
    const std::vector<eTag> noTags;
    // The lists are compared in order, so the same tags in another order are written too, and an
    // entity that lost all its definition's tags gets an empty block.
    if (m_tags != (m_definition ? m_definition->Tags() : noTags)) {
        w.begb("tags");
        for (const eTag& tag : m_tags) w << tag.str();
        w.endbl();
    }
    bool anyProperty = false;
    for (int i = 0; i < m_properties.Size(); ++i) anyProperty = anyProperty || m_properties.At(i);
    if (anyProperty) {
        w.begb("properties");
        for (int i = 0; i < m_properties.Size(); ++i) {
            eProperty* p = m_properties.At(i);
            if (!p) continue;
            w.begb(p->IR_Info().name);
            // The prototype's property is looked up by the same slot index, while the extenders
            // below are matched by name; without a definition both are given null.
            p->Store(w, prototype ? prototype->m_properties.At(i) : nullptr);
            w.endbl();
        }
        w.endbl();
    }
    for (eExtender* x : m_extenders.List()) {
        if (x->Options() & eExtender::OPTION_NO_STORE) continue;
        w.begb(x->ExtenderName());
        x->Store(w, prototype ? prototype->m_extenders.Find(x->ExtenderName()) : nullptr);
        w.endbl();
    }
    w.endbl();
}

const string& Name(const eEntity* entity) {
    // Static, so that the reference returned for a null entity stays valid.
    static const string empty;
    return entity ? entity->RawId().Text() : empty;
}

}  // namespace xEntity

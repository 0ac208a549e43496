/*
 * Makes entities from definitions and fills them from stored blocks. eSpawn::Entity adds a bare
 * entity to the world, copies the prototype's skeleton, tags and properties, and takes the
 * extenders through attach and MakeInstance; stored items are then read over those values, and
 * spawning comes last unless disabled. The load functions at the end check a block's header and
 * drive an eSpawn, in one step or in two, where MakeStoredEntity must have run for a block before
 * LoadStoredItems can find its entity. An exception while the entity is being built or read
 * discards it and goes on to the caller.
 */
#include "engine/entity/Spawn.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/ToString.h"
#include "engine/entity/Definition.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Tags.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"

namespace xEntity {

using xIo::xSdl::eReader;
using xIo::xSdl::eReaderIterator;

namespace {

// A placement: a stored entity stands somewhere in the world, so "nan" and "inf" - which the format
// reads as floats - and a place beyond any world are refused where they stand.
Vec3 Coordinates(eReader& reader, const std::string& item) {
    Vec3 v;
    v.x = reader.ReadCoordinate(item);
    v.y = reader.ReadCoordinate(item);
    // The third number is optional: with two, z keeps the value Vec3 starts with.
    if (!reader.End()) v.z = reader.ReadCoordinate(item);
    return v;
}

// A new instance of the prototype's class: its NewObject, else the registered factory.
eExtender* NewExtender(const eExtender& prototype) {
    if (eResource* made = prototype.NewObject(0)) {
        // An object of another class is no use as an extender, so it is deleted and the factory is
        // tried instead.
        if (auto* extender = dynamic_cast<eExtender*>(made)) return extender;
        delete made;
    }
    return CreateExtender(prototype.ExtenderName());
}

// The same scheme as NewExtender, with the class's create function as the fallback; null when
// there is none.
eProperty* NewProperty(const eProperty& prototype) {
    if (eResource* made = prototype.NewObject(0)) {
        if (auto* property = dynamic_cast<eProperty*>(made)) return property;
        delete made;
    }
    const eProperty::eIR_Info& info = prototype.IR_Info();
    return info.create ? info.create() : nullptr;
}

// Still attached to its entity (not deleted by a handler of an earlier step)?
bool Attached(const eEntity& entity, const eExtender* extender) {
    return entity.ExtenderAt(extender->GetFastId()) == extender;
}

}  // namespace

eEntity* eSpawn::Entity() {
    if (m_done) return m_result;
    // Set before anything can fail, so a failed spawn is not tried again: later calls answer the
    // null in m_result.
    m_done = true;
    // Declared at function scope so that the local generator stays in use to the end, including
    // the Spawn call below.
    std::optional<xRnd::eUseGenerator> localDraws;
    if (m_local) localDraws.emplace(xRnd::std);
    eWorld* world = m_world ? m_world : eWorld::Current();
    if (!world) {
        xDebug::Error("engine/entity/Spawn", __LINE__, "eSpawn: there is no current world");
        return nullptr;
    }
    const xRaw::eDefinition* definition = xRaw::Definition(m_rawId);
    if (!definition) return nullptr;
    const eEntity& prototype = *definition->Prototype();

    auto* e = new eEntity(definition, m_rawId, false);
    if (m_local) {
        e->m_local = true;
        e->m_storeable = false;
    }
    if (m_local ? !world->AddLocal(e) : !world->Add(e, m_id)) {
        // The world did not take the entity, so it is still owned here.
        delete e;
        xDebug::Error("engine/entity/Spawn", __LINE__,
                      format("eSpawn(\"%1%\"): the entity id %2% is already used", m_rawId.Text(), m_id));
        return nullptr;
    }
    try {
        e->m_manager = m_manager;
        if (m_hasPosition) e->m_matrix.pos = m_position;
        if (m_hasDirection) e->m_matrix.rot = Matrix33::RotateToVector(m_direction);
        if (m_hasPosition || m_hasDirection) e->Restamp();
        if (prototype.m_skeleton) e->m_skeleton = prototype.m_skeleton->Clone(e);
        // The skeleton is the prototype's, and so is the model it came from (another definition's
        // once the prototype was given a new model).
        e->m_model = prototype.m_model;
        // Given through Tagged, not by copying the list, so that the world's list for each tag is
        // updated too.
        for (const eTag& tag : definition->Tags()) Tagged(e, tag, true);
        e->m_views = definition->Views();
        for (int i = 0; i < prototype.m_properties.Size(); ++i) {
            const eProperty* p = prototype.m_properties.At(i);
            if (!p) continue;
            eProperty* copy = NewProperty(*p);
            if (!copy) continue;
            e->m_properties.Put(copy);
            copy->MakeInstance(p, 0);
        }

        // Each extender of the prototype, in its order: made and attached; then the attach
        // notification to each; then MakeInstance to each.
        std::vector<std::pair<eExtender*, const eExtender*>> made;
        for (const eExtender* p : prototype.m_extenders.List()) {
            eExtender* x = NewExtender(*p);
            if (!x) {
                xDebug::Error("engine/entity/Spawn", __LINE__,
                              format("eSpawn(\"%1%\"): extender \"%2%\" could not be made", m_rawId.Text(),
                                     p->ExtenderName()));
                continue;
            }
            // A refused extender was not taken over by the entity, so it is deleted here and gets
            // none of the later steps.
            if (!e->Attach(x)) {
                delete x;
                continue;
            }
            made.emplace_back(x, p);
        }
        // A pass of its own, after the attaching, so that a handler can already find the entity's
        // other extenders.
        for (auto& [x, p] : made) {
            if (!Attached(*e, x)) continue;
            NC_Attach attach;
            x->OnNotify(attach);
        }
        for (auto& [x, p] : made) {
            if (Attached(*e, x) && p != x) x->MakeInstance(p, 0);
        }
        // Leaves before the stored items, the after-attach notification and Spawn. This test comes
        // first, so a reader given as well is not touched.
        if (m_holdItems) {
            m_result = e;
            return m_result;
        }
        // Read after MakeInstance, so that stored values replace the prototype's and not the other
        // way round.
        if (m_reader) e->ReadStoredItems(*m_reader);
        // Copied only now because the stored items may have attached further extenders, which need
        // the notification too; a copy also stays valid if a handler changes the entity's list.
        const std::vector<eExtender*> all = e->m_extenders.List();
        for (eExtender* x : all) {
            if (!Attached(*e, x)) continue;
            NC_AfterAttach afterAttach;
            x->OnNotify(afterAttach);
        }
    } catch (...) {
        world->Discard(e);
        throw;
    }
    // Set before Spawn, so that a call of Entity() made while spawning already gets the entity.
    m_result = e;
    if (!m_disableSpawn) e->Spawn();
    return m_result;
}

// Does what Entity() skips for a held entity, apart from Spawn, which is left to the caller. The
// steps must stay in line with those in Entity(), or one-step and two-step loads would differ.
void eSpawn::ReadHeldItems(eEntity* e, eReader& reader) {
    if (!e) return;
    eWorld* world = e->World();
    try {
        e->ReadStoredItems(reader);
        const std::vector<eExtender*> all = e->m_extenders.List();
        for (eExtender* x : all) {
            if (!Attached(*e, x)) continue;
            NC_AfterAttach afterAttach;
            x->OnNotify(afterAttach);
        }
    } catch (...) {
        if (world) world->Discard(e);
        throw;
    }
}

// Gathers the extenders in the order of their blocks; that order is imposed on the entity only
// while its world is being restored.
void eEntity::ReadStoredItems(eReader& reader) {
    std::vector<eExtender*> stored;
    reader.Walk([&](eReaderIterator& it) {
        if (eExtender* x = ReadItem(it)) stored.push_back(x);
    });
    if (m_world && m_world->Restoring()) KeepStoredOrder(stored);
}

// Puts the stored extenders into their stored order using only the places they already hold, so
// the others do not move. With the list A B C D and the stored order C A, places 0 and 2 are
// refilled and the list becomes C B A D.
void eEntity::KeepStoredOrder(const std::vector<eExtender*>& stored) {
    std::vector<eExtender*> order;
    for (eExtender* x : stored)
        if (std::find(order.begin(), order.end(), x) == order.end()) order.push_back(x);
    std::vector<eExtender*>& list = m_extenders.m_list;
    const auto named = [&](const eExtender* x) { return std::find(order.begin(), order.end(), x) != order.end(); };
    // One gone from the list meanwhile has no place to take.
    order.erase(std::remove_if(order.begin(), order.end(),
                               [&](const eExtender* x) { return std::find(list.begin(), list.end(), x) == list.end(); }),
                order.end());
    // After the removal above, order holds just the listed extenders, once each, so next cannot
    // run past its end.
    size_t next = 0;
    for (eExtender*& slot : list)
        if (named(slot)) slot = order[next++];
    // Ranks come from the list as just reordered, so this has to follow the refill.
    const auto rank = [&](const eExtender* x) { return std::find(list.begin(), list.end(), x) - list.begin(); };
    // The subscriptions asked for first stay ahead of the others.
    for (const bool first : {true, false}) {
        // The same refill for subscriptions, one group at a time. With the list C B A D, a group
        // A1 B1 C1 A2 whose B is not stored has places 0, 2 and 3 to fill and becomes C1 B1 A1 A2.
        std::vector<size_t> places;
        std::vector<eSubscription> subs;
        for (size_t i = 0; i < m_subs.size(); ++i) {
            if (m_subs[i].first != first || !named(m_subs[i].extender)) continue;
            places.push_back(i);
            subs.push_back(m_subs[i]);
        }
        // Stable, so that several subscriptions of one extender keep their order among themselves.
        std::stable_sort(subs.begin(), subs.end(),
                         [&](const eSubscription& a, const eSubscription& b) { return rank(a.extender) < rank(b.extender); });
        for (size_t k = 0; k < places.size(); ++k) {
            m_subs[places[k]] = subs[k];
            // m_subCodes repeats the code of the subscription at the same index, so both must be
            // written together.
            m_subCodes[places[k]] = subs[k].code;
        }
    }
}

// One item of a stored entity block (eEntity::Store).
eExtender* eEntity::ReadItem(eReaderIterator& it) {
    // Null stands for an item that is not an extender block; only extenders take part in the
    // stored order.
    if (!it.Named()) return nullptr;
    eReader& reader = it.reader;
    const string& key = it.Token();
    if (key == "position") {
        m_matrix.pos = Coordinates(reader, key);
        Restamp();
    } else if (key == "direction") {
        // The stored forward row comes back as it was written (a tilted body's row may be off unit
        // length in its last digits), so that a loaded entity stores the same text again.
        const Vec3 forward = Coordinates(reader, key);
        m_matrix.rot = Matrix33::RotateToVector(forward);
        // The squared length decides: (1, 0.003, 0) gives 1.000009 and is kept as written, while
        // (1, 0.004, 0) gives 1.000016 and leaves the row RotateToVector made.
        if (std::fabs(forward.SqrLength() - 1.0f) < 1e-5f) m_matrix.rot.row[0] = forward;
        Restamp();
    } else if (key == "manager") {
        reader >> m_manager;
    } else if (key == "visible") {
        reader >> m_visible;
    } else if (key == "tags") {
        std::vector<eTag> tags;
        while (!reader.End()) tags.emplace_back(reader.GetString());
        // The stored tags are the full set: a tag from the definition that is not listed is taken
        // away, and an empty item clears them all.
        Tags(this, tags);
    } else if (key == "properties") {
        const eEntity* prototype = m_definition ? m_definition->Prototype() : nullptr;
        reader.Walk([&](eReaderIterator& item) {
            if (item.First() || item.Last()) return;
            if (!item.Named()) reader.Fail("property block expected in \"properties\"");
            eProperty::eIR_Info* info = eProperty::Find(item.Token());
            // The code after a Fail relies on it throwing; here info would be null on the next
            // line.
            if (!info) reader.Fail("unknown property \"" + item.Token() + "\"");
            eProperty* property = m_properties.At(info->index);
            if (!property) {
                property = info->create ? info->create() : nullptr;
                if (!property) reader.Fail("property \"" + item.Token() + "\" could not be made");
                // A property the entity lacks starts from the prototype's values, if the prototype
                // has it, before the block is loaded over them.
                m_properties.Put(property);
                if (const eProperty* p = prototype ? prototype->m_properties.At(info->index) : nullptr)
                    property->MakeInstance(p, 0);
            }
            property->Load(reader);
        });
    } else {
        // An extender block: the entity's extender of that name, or one created at run time and
        // saved with the entity.
        eExtender* extender = m_extenders.Find(key);
        // An extender already attached is only loaded. A new one first goes through the steps of
        // Entity(): attach, notification, MakeInstance if the prototype has one of that name. Its
        // after-attach notification is sent by Entity() or ReadHeldItems once all items are read.
        if (!extender) {
            if (!FindExtenderEntry(key)) reader.Fail("unknown extender \"" + key + "\"");
            extender = CreateExtender(key);
            if (!extender) reader.Fail("extender \"" + key + "\" could not be made");
            if (!Attach(extender)) {
                delete extender;
                reader.Fail("extender \"" + key + "\" takes the slot of another extender");
            }
            NC_Attach attach;
            extender->OnNotify(attach);
            const eExtender* p = m_definition ? m_definition->Prototype()->m_extenders.Find(key) : nullptr;
            if (p) extender->MakeInstance(p, 0);
        }
        extender->Load(reader);
        return extender;
    }
    return nullptr;
}

namespace {

// The entity of a stored block: its definition checked, the id free; made as `hold` says.
eEntity* MakeFromBlock(eReader& reader, eWorld* world, bool spawnNow, bool hold) {
    const string raw = reader.GetString();
    unsigned short id = 0;
    reader >> id;
    const xRaw::eId rawId(raw);
    eWorld* target = world ? world : eWorld::Current();
    if (!target) reader.Fail("no world to load the entity \"" + raw + "\" into");
    const xRaw::eDefinition* definition = nullptr;
    try {
        // A malformed definition throws an error about its own text; it is reported again through
        // this reader, so that the message also names the entity whose block asked for it.
        definition = xRaw::Load(rawId);
    } catch (const xIo::xSdl::EFormat& error) {
        reader.Fail("entity " + std::to_string(id) + ": the definition \"" + raw + "\" is malformed: " + error.what());
    }
    if (!definition) reader.Fail("entity " + std::to_string(id) + ": unknown definition \"" + raw + "\"");
    // Checked ahead of the spawn, which would only log a taken id and answer null; here the load
    // fails with the block's position.
    if (!target->IdFree(id)) reader.Fail("entity \"" + raw + "\": the id " + std::to_string(id) + " is already used");
    eSpawn spawn(rawId);
    spawn.Id(id).World(target);
    if (!spawnNow) spawn.DisableSpawn();
    // A held spawn gets no reader: just the raw id and the id have been read, and the items wait
    // for LoadStoredItems.
    if (hold) spawn.HoldItems();
    else spawn.Load(reader);
    eEntity* entity = spawn.Entity();
    if (!entity) reader.Fail("entity \"" + raw + "\" " + std::to_string(id) + " could not be made");
    return entity;
}

}  // namespace

eEntity* LoadEntity(eReader& reader, eWorld* world, bool spawnNow) { return MakeFromBlock(reader, world, spawnNow, false); }

eEntity* MakeStoredEntity(eReader& reader, eWorld* world) { return MakeFromBlock(reader, world, false, true); }

eEntity* LoadStoredItems(eReader& reader, eWorld* world) {
    // Read only to get past it; the id alone finds the entity.
    reader.GetString();
    unsigned short id = 0;
    reader >> id;
    eWorld* target = world ? world : eWorld::Current();
    eEntity* entity = target ? target->Find(id) : nullptr;
    // Returns with the items unread.
    if (!entity || entity->Deleted()) return nullptr;
    eSpawn::ReadHeldItems(entity, reader);
    return entity;
}

}  // namespace xEntity

#include "Game/EntityExtenders/TemporaryActionHolder.h"

#include <cmath>
#include <string>
#include <utility>

#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/EntityExtenders/UnitHooks.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/QuantClock.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Flags.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {

// A time of a saved action: a number of 0 or more, or the save is refused.
float ReadActionTime(xIo::xSdl::eReader& reader, const char* key) {
    float seconds = 0.0f;
    reader >> seconds;
    if (!(std::isfinite(seconds) && seconds >= 0.0f)) reader.Fail(std::string("a temporary action's ") + key + " below 0 or no number");
    return seconds;
}

}  // namespace

// --- the record -------------------------------------------------------------------------------------

void TemporaryActionHolder::ActionRecord::Save(xIo::xSdl::eWriter& writer) const {
    writer["action"] << action.str() << xIo::xSdl::endl;
    writer["life_t"] << life_t << xIo::xSdl::endl;
    writer["elapsed_t"] << elapsed_t << xIo::xSdl::endl;
    if (action_owner.Get()) Utility::StoreEntityId(writer, "action_owner", action_owner.Get());
    // Saved again before its first quant, a loaded record has no effect yet, only the id it takes.
    if (const unsigned short id = effect.Get() ? effect.Get()->Id().Value() : effect_id; id != eEntityObjectId::NONE)
        writer["effect"] << xIo::xSdl::hex << id << xIo::xSdl::endl;
}

void TemporaryActionHolder::ActionRecord::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        Utility::SdlBlockCursor cursor(it);
        if (cursor.Accept("action")) action = eTag(reader.GetString());
        else if (cursor.Accept("life_t")) life_t = ReadActionTime(reader, "life_t");
        else if (cursor.Accept("elapsed_t")) elapsed_t = ReadActionTime(reader, "elapsed_t");
        else if (cursor.Accept("action_owner")) Utility::ReadEntityLink(reader, action_owner);
        else if (cursor.Accept("effect")) {
            // The effect is no entity of the save: the id is only taken again, never looked up.
            eEntityObjectId id;
            reader >> id;
            effect_id = id.Value();
        }
    });
}

// --- the holder -------------------------------------------------------------------------------------

TemporaryActionHolder::~TemporaryActionHolder() {
    for (ActionRecord& record : m_records) DeleteEntity(record.effect.Get());
}

TemporaryActionHolder* TemporaryActionHolder::FromEntity(const xEntity::eEntity* entity) {
    return entity ? dynamic_cast<TemporaryActionHolder*>(entity->Extenders().Find(NAME)) : nullptr;
}

xSet::eString& TemporaryActionHolder::MagicTowerFx() { return xSet::RegisterString("zqMagicTowerFx", "magic_towerpower"); }

xEntity::eEntity* TemporaryActionHolder::SpawnEffect(unsigned short id) const {
    xEntity::eEntity* owner = Owner();
    if (!owner) return nullptr;
    xEntity::eSpawn spawn(xEntity::xRaw::eId(MagicTowerFx().Get()));
    spawn.Manager(owner->Manager()).Position(owner->Position());
    // The saved effect's id while no other entity holds it: a resumed game then counts its ids as
    // the straight one, which made the effect once.
    if (const xEntity::eWorld* world = owner->World(); world && world->IdFree(id) && !xEntity::eWorld::LocalId(id)) spawn.Id(id);
    xEntity::eEntity* effect = spawn;
    if (!effect) return nullptr;
    if (const int flag = xEntity::xFlags::Find(EFFECT_FLAG); flag >= 0) xEntity::xFlags::Set(effect, flag, 1);
    // The holder makes the effect again after a load; a saved one would stay, linked to nothing.
    effect->Storeable(false);
    return effect;
}

bool TemporaryActionHolder::AddAction(const eTag& action, float lifeTime, int startCount) {
    xEntity::eEntity* owner = Owner();
    if (!owner || !m_records.Empty()) return false;
    ActionRecord& record = m_records.Add(ActionRecord());
    record.action = action;
    record.life_t = lifeTime;
    record.elapsed_t = 0.0f;
    record.action_owner = owner;
    if (startCount == 0) record.effect = SpawnEffect();
    if (const UnitHooks& units = InstalledUnitHooks(); units.addAction) units.addAction(owner, action, startCount);
    record.elapsed_t = 0.0f;
    return true;
}

void TemporaryActionHolder::Quant() {
    for (ActionRecord& record : m_records) {
        if (std::exchange(m_refreshEffect, false)) {
            const bool running = std::fabs(record.life_t) > 0.00001f && record.elapsed_t / record.life_t * 100.0f > 1.1920929e-7f &&
                                 record.life_t > record.elapsed_t;
            if (running) record.effect = SpawnEffect(record.effect_id);
            record.effect_id = 65535;
        }
        record.elapsed_t += eQuantImpl::delta;
        xEntity::eEntity* owner = record.action_owner.Get();
        if (!record.IsExpired() || !owner) continue;
        if (const UnitHooks& units = InstalledUnitHooks(); units.removeAction) units.removeAction(owner, record.action);
        DeleteEntity(record.effect.Get());
    }
    for (int i = m_records.Size() - 1; i >= 0; --i)
        if (m_records[i].IsExpired()) m_records.RemoveAt(i);
}

void TemporaryActionHolder::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    if (notify.Code() == xEntity::NC_Attach::ID) {
        Notify(xEntity::NC_Quant::ID);
        Notify(xEntity::NC_Dda::ID);
    } else if (notify.Code() == xEntity::NC_Quant::ID) {
        Quant();
    }
}

void TemporaryActionHolder::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    for (const ActionRecord& record : m_records) {
        writer.begb("action");
        record.Save(writer);
        writer.endbl();
    }
}

void TemporaryActionHolder::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("action")) {
        // The first action read stays held when a second one is refused.
        if (m_records.Full()) it.reader.Fail("a second \"action\" block: a temporary action holder holds one action");
        m_records.Add(ActionRecord()).Load(it.reader);
        m_refreshEffect = true;
    }
    xEntity::eExtender::LoadIt(it);
}

void RegisterTemporaryActionHolder() {
    Utility::RegisterEntityExtender<TemporaryActionHolder>();
    // The effect is spawned on every peer and takes an id of the shared world.
    RefuseChangesInMultiplayer(TemporaryActionHolder::MagicTowerFx());
    xEntity::xFlags::Register(TemporaryActionHolder::EFFECT_FLAG, 8);
}

}  // namespace Game

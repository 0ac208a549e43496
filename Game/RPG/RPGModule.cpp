#include "Game/RPG/RPGModule.h"

#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/Units/RPGParamsDB.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/ReaderIterator.h"

namespace Game {

RPGModule* RPGModule::Find(const xEntity::eEntity* entity) { return xEntity::Extender<RPGModule>(entity); }

void RPGModule::LoadIt(xIo::xSdl::eReaderIterator& it) {
    if (it.First() && Owner()) {
        const RPGParamsDB* table = RPGParamsDB::Instance();
        m_unitTypeRecord = table ? table->Find(eTag(xEntity::Name(Owner()))) : nullptr;
    }
    xEntity::eExtender::LoadIt(it);
}

void RPGModule::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    if (const RPGModule* p = Utility::PrototypeAs<RPGModule>(prototype); p && p != this) {
        m_unitTypeRecord = p->m_unitTypeRecord;
    }
}

}  // namespace Game

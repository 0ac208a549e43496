#include "Game/EntityExtenders/Home.h"

#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/PrototypeDiff.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {

constexpr const char* HOME_SOURCE = "EntityExtenders/Home";

bool HasLiving(const Utility::EntitySmartVector& list) {
    for (const xEntity::eEntity* entity : list)
        if (entity) return true;
    return false;
}

void StoreList(xIo::xSdl::eWriter& writer, const char* key, const Utility::EntitySmartVector& list) {
    for (const xEntity::eEntity* entity : list)
        if (entity) Utility::StoreEntityId(writer, key, entity);
}

}  // namespace

Home::Home() {
    m_residents.reserve(RESERVED_RESIDENTS);
    m_visitors.reserve(RESERVED_VISITORS);
}

Home* GetHome(const xEntity::eEntity* entity) {
    return RequireExtender<Home>(entity, HOME_SOURCE, 85, MissingExtenderText("Home"));
}

bool Home::AddVisitor(xEntity::eEntity* entity) { return entity && m_visitors.AddUnique(entity); }

bool Home::HasVisitor(const xEntity::eEntity* entity) const { return entity && m_visitors.Contains(entity); }

void Home::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    switch (notify.Code()) {
        case xEntity::NC_Attach::ID:
            Notify(xEntity::NC_Dda::ID);
            Notify(xEntity::NC_Quant::ID);
            Notify(xEntity::NC_Spawn::ID);
            break;
        case xEntity::NC_Quant::ID:
            if (xScene::eScene::the && xScene::eScene::the->GameMode()) {
                m_residents.RemoveNulls();
                m_visitors.RemoveNulls();
            }
            break;
        default: break;
    }
}

void Home::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eExtender::Store(writer, prototype);
    // A list of units that are all gone saves as an empty one, so that what loads back stores the
    // same way.
    if (!HasLiving(m_residents) && !HasLiving(m_visitors)) {
        writer.begb("empty").endbl();
        return;
    }
    StoreList(writer, "unit", m_residents);
    StoreList(writer, "visitor", m_visitors);
}

void Home::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    // The entities are appended as found, "empty" is passed over.
    if (cursor.Accept("unit"))
        m_residents.push_back(Utility::ReadEntityReference(it.reader));
    else if (cursor.Accept("visitor"))
        m_visitors.push_back(Utility::ReadEntityReference(it.reader));
    xEntity::eExtender::LoadIt(it);
}

void Home::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eExtender::MakeInstance(prototype, flags);
    const Home* source = Utility::PrototypeAs<Home>(prototype);
    if (!source || source == this) return;
    m_residents = source->m_residents;
    m_visitors = source->m_visitors;
}

}  // namespace Game

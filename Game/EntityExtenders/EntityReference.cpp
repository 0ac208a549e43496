#include "Game/EntityExtenders/EntityReference.h"

#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Utility {
namespace {

unsigned short IdOf(const xEntity::eEntity* entity) { return entity ? entity->ActorId() : eEntityObjectId::NONE; }

}  // namespace

void StoreEntityId(xIo::xSdl::eWriter& writer, std::string_view key, const xEntity::eEntity* entity) {
    writer[key] << xIo::xSdl::hex << IdOf(entity) << xIo::xSdl::endl;
}

void StoreEntityIdLine(xIo::xSdl::eWriter& writer, const xEntity::eEntity* entity) {
    writer << xIo::xSdl::hex << IdOf(entity) << xIo::xSdl::endl;
}

bool ReadObjectId(xIo::xSdl::eReader& reader, eEntityObjectId& id) {
    reader >> id;
    return ObjectIdValidate(id);
}

xEntity::eEntity* ReadEntityReference(xIo::xSdl::eReader& reader) {
    eEntityObjectId id;
    if (!ReadObjectId(reader, id)) return nullptr;
    return xEntity::Find(id);
}

bool ReadEntityLink(xIo::xSdl::eReader& reader, eSoftLink<xEntity::eEntity>& link) {
    link.Set(ReadEntityReference(reader));
    return link.Get() != nullptr;
}

}  // namespace Utility

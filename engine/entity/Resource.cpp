/*
 * Supplies the default resource operations, so a class overrides just what it needs; Load does the
 * real work here, handing each step of the reader's walk to the virtual LoadIt.
 */
#include "engine/entity/Resource.h"

#include "engine/io/Sdl/Reader.h"

void eResource::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([this](xIo::xSdl::eReaderIterator& it) { LoadIt(it); });
}

void eResource::Store(xIo::xSdl::eWriter&, const eResource*) {}

void eResource::MakeInstance(const eResource*, unsigned long) {}

// The kind is ignored, and an override of Load takes effect here too.
void eResource::ProcessLoad(int, xIo::xSdl::eReader& reader) { Load(reader); }

void eResource::LoadIt(xIo::xSdl::eReaderIterator&) {}

eResource* eResource::GetInstance_(unsigned long) { return this; }

eResource* eResource::NewObject(unsigned long) const { return nullptr; }

bool eResource::NeedNewObject(unsigned long) const { return true; }

eResource* eResourceShared::GetInstance_(unsigned long) { return this; }

bool eResourceShared::NeedNewObject(unsigned long) const { return true; }

#include "Game/AI/BlackOut.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"

namespace Game {

const BlackOut& BlackOut::SharedDefault() {
    static const BlackOut shared;
    return shared;
}

const BlackOut& BlackOut::Find(const xEntity::eEntity* entity) {
    const BlackOut* own = Utility::FindProperty<BlackOut>(entity);
    return own ? *own : SharedDefault();
}

bool BlackOut::HasOwn(const xEntity::eEntity* entity) { return Utility::FindProperty<BlackOut>(entity) != nullptr; }

const xEntity::eProperty::eIR_Info& BlackOut::IR_Info() const { return Utility::PropertyRecord<BlackOut>(); }

void BlackOut::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eProperty::MakeInstance(prototype, flags);
    if (const auto* p = dynamic_cast<const BlackOut*>(prototype); p && p != this) time = p->time;
}

eResource* BlackOut::NewObject(unsigned long) const { return new BlackOut; }

void BlackOut::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) { xEntity::eProperty::Store(writer, prototype); }

void BlackOut::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    if (cursor.Accept("time")) {
        const float seconds = Utility::ReadFiniteFloat(it.reader, "time");
        if (seconds < 0.0f) it.reader.Fail("\"time\" of \"black_out\" must not be negative");
        time = seconds;
    }
    xEntity::eProperty::LoadIt(it);
}

}  // namespace Game

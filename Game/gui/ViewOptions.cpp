/*
 * Describes the five view flags in one table of key and member pointer, over which copying,
 * storing and loading all loop. Each flag thus has the same key in both directions, and a block
 * the table does not know goes to the base property.
 */
#include "Game/gui/ViewOptions.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

namespace {
struct Flag {
    const char* key;
    bool ViewOptions::*member;
};
// A new flag needs an entry here, or it is not copied, stored or read. The order of the entries is
// the order in which Store writes the blocks.
constexpr Flag FLAGS[] = {{"need_cash", &ViewOptions::needCash},
                          {"need_ttxhint", &ViewOptions::needTtxHint},
                          {"need_level", &ViewOptions::needLevel},
                          {"need_eventlog", &ViewOptions::needEventLog},
                          {"need_merchandise", &ViewOptions::needMerchandise}};
}  // namespace

ViewOptions& ViewOptions::SharedDefault() {
    static ViewOptions shared;
    return shared;
}

const ViewOptions* ViewOptions::Of(const xEntity::eEntity* entity) { return Utility::GetProperty<ViewOptions>(entity); }

const xEntity::eProperty::eIR_Info& ViewOptions::IR_Info() const { return Utility::PropertyRecord<ViewOptions>(); }

void ViewOptions::MakeInstance(const eResource* prototype, unsigned long flags) {
    xEntity::eProperty::MakeInstance(prototype, flags);
    // A null prototype or one of another type fails the cast and leaves the flags as they are.
    if (const auto* p = dynamic_cast<const ViewOptions*>(prototype); p && p != this)
        for (const Flag& flag : FLAGS) this->*flag.member = p->*flag.member;
}

eResource* ViewOptions::NewObject(unsigned long) const { return new ViewOptions; }

void ViewOptions::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xEntity::eProperty::Store(writer, prototype);
    for (const Flag& flag : FLAGS) writer[flag.key] << this->*flag.member << xIo::xSdl::endl;
}

void ViewOptions::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    for (const Flag& flag : FLAGS)
        if (cursor.Accept(flag.key)) {
            // One call reads at most one of these blocks, so the first match ends it.
            this->*flag.member = it.reader.GetBool();
            return;
        }
    xEntity::eProperty::LoadIt(it);
}

}  // namespace Game

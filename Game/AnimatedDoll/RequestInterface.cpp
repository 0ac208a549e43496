/*
 * Reads and writes what all requests share and leaves the rest to virtual hooks. Load walks the
 * request's block, handles "base" itself and offers other named items to LoadOwn; Save writes
 * "base" first and then calls SaveOwn. Type names pass both ways through one table.
 */
#include "Game/AnimatedDoll/RequestInterface.h"

#include "engine/core/Debug.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AnimatedDoll {

namespace {
// Indexed by eType, so the order must follow the enum: TYPE_JOB is 2 and gives "job".
const char* const kTypes[] = {"state", "action", "job"};
}

const char* RequestInterface::TypeName(eType type) {
    // A value outside the enum gives "state" instead of reading past the table.
    return type >= TYPE_STATE && type <= TYPE_JOB ? kTypes[type] : kTypes[0];
}

RequestInterface::eType RequestInterface::TypeFromName(const std::string& name) {
    for (int i = 0; i < 3; ++i)
        if (name == kTypes[i]) return static_cast<eType>(i);
    xDebug::Warning(0, "AnimatedDoll/RequestInterface", __LINE__, "unknown request type '" + name + "', taken as \"state\"");
    return TYPE_STATE;
}

void RequestInterface::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([this](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        if (it.Token() == "base") {
            it.consumed = 1;
            // The flags are saved by presence alone, so both are cleared first. The type is not:
            // without a "type" key it stays as constructed.
            stop = false;
            active = false;
            it.reader.Walk([this](xIo::xSdl::eReaderIterator& base) {
                if (!base.Named()) return;
                const std::string key = base.Token();
                if (key == "type") {
                    base.consumed = 1;
                    type = TypeFromName(base.reader.GetString());
                } else if (key == "stop") {
                    base.consumed = 1;
                    stop = true;
                } else if (key == "activate") {
                    base.consumed = 1;
                    active = true;
                }
            });
        } else if (LoadOwn(it.Token(), it.reader)) {
            it.consumed = 1;
        }
    });
}

void RequestInterface::Save(xIo::xSdl::eWriter& writer) const {
    writer.begb("base");
    writer["type"] << TypeName(type);
    writer.EndLine();
    if (stop) writer.begb("stop").endbl();
    if (active) writer.begb("activate").endbl();
    writer.endbl();
    SaveOwn(writer);
}

}  // namespace Game::AnimatedDoll

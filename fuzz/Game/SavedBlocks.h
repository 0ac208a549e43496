#pragma once
// What the fuzz targets of saved blocks share: the host's registrations with the console silent
// and a fresh scene per input, definitions installed from text, reading the input as a saved
// game's block (a refusal, EFormat, is a good outcome) and storing what was read.
#include <string>

#include "engine/core/ConsoleOutput.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Definitions.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Scene.h"
#include "host/Register.h"

namespace FuzzSupport {

inline const char* const SAVE = "@/saves/fuzz/mission.sav";

inline void SetupSilentHost() {
    xConsole::SetOutput(xConsole::GetDisplay(), nullptr);
    Host::Register();
}

// The first call registers the host's areas; each call resets the game clock and makes a new
// current scene in editor mode (the last one is closed by the caller).
inline xScene::eScene& FreshScene() {
    static const bool ready = (SetupSilentHost(), true);
    (void)ready;
    eQuantImpl::Reset();
    return *new xScene::eScene(true);
}

inline void Install(const char* id, const char* text) {
    auto definition = xIo::xSdl::eReader::FromText(text, std::string(id) + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(id), definition);
}

template <class Load>
void Read(const std::string& bytes, Load load) {
    try {
        auto reader = xIo::xSdl::eReader::FromText(bytes, SAVE);
        load(reader);
    } catch (const xIo::xSdl::EFormat&) {
    }
}

template <class Store>
void Write(Store store) {
    xIo::eMemoryStream stream;
    xIo::xSdl::eWriter writer(stream);
    store(writer);
    writer.Close();
}

}  // namespace FuzzSupport

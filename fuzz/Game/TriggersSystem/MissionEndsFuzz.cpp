// libFuzzer target: the block of a saved game that keeps the mission's ends and their causes
// ("mission_ends": {end ...} and {quest ...} items). Any bytes end in a record or in EFormat, never
// in a crash, a hang or another exception; the check before the load and the load agree, a refused
// block leaves the record empty, and what was read stores, reads back and stores the same again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/TriggersSystem/Commands/System/MissionEnds.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "fuzz/FuzzChecks.h"

// Named: the replay program compiles the targets of a folder in one unit.
namespace MissionEndsFuzz {

using Game::TriggerSystem::MissionEnds;

// The block's contents as the save's reader hands them (inside the block, strict).
bool Read(const std::string& contents, MissionEnds* into) {
    try {
        auto reader = xIo::xSdl::eReader::FromText("{mission_ends " + contents + "\n}", "@/saves/fuzz/state.sav");
        reader.StrictWalks(true);
        reader.EnterBlock();
        if (into)
            into->LoadFrom(reader, xScene::PLACE_STATE);
        else
            MissionEnds::CheckSavedBlock(reader);
        return true;
    } catch (const xIo::xSdl::EFormat&) {
        return false;
    }
}

std::string Stored(MissionEnds& ends) {
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        ends.StoreTo(writer, xScene::PLACE_STATE);
        writer.Close();
    }
    return stream.Take();
}

}  // namespace MissionEndsFuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace MissionEndsFuzz;
    const std::string contents(reinterpret_cast<const char*>(data), size);
    const bool checked = Read(contents, nullptr);
    MissionEnds ends;
    const bool loaded = Read(contents, &ends);
    FuzzSupport::Check(checked == loaded);
    if (!loaded) {
        FuzzSupport::Check(!ends.StoresBlock());
        return 0;
    }
    const std::string stored = Stored(ends);
    MissionEnds again;
    FuzzSupport::Check(Read(stored, &again));
    FuzzSupport::Check(Stored(again) == stored);
    return 0;
}

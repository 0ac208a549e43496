// libFuzzer target: the dynamic control groups' readers. The bytes are read as a group file, in
// either XML form (shipped data: an invalid autoTexture is the fatal error, which ends the input
// through the message box as it may end the game), and as the blocked-control list of a saved
// game (player data: refused with the reader's format error, keeping the list read before).
// Every group loaded is found by its id; the list read stores and reads back the same.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "Game/gui/dynamic/ControlGroupManager.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/platform/MessageBox.h"
#include "fuzz/FuzzChecks.h"

namespace {

struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Store(const GUI::Dynamic::ControlGroupManager& manager) {
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        manager.Save(writer);
        writer.Close();
    }
    return stream.Take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    xPlatform::SetMessageBoxHandler([](const xPlatform::eMessageBoxRequest& request) -> int {
        if (request.kind == xPlatform::eBoxKind::Information) return xPlatform::IDOK;
        throw Refused(request.text);
    });
    GUI::Dynamic::ControlGroupManager groups;
    StdLib::MemoryStreamIn stream(static_cast<int>(size), data);
    try {
        groups.LoadXGML(stream, "fuzz.xml", nullptr);
        for (const auto& group : groups.Groups()) FuzzSupport::Check(groups.FindGroup(group->GetId()) != nullptr);
    } catch (const Refused&) {
    } catch (const std::runtime_error& error) {
        FuzzSupport::Check(std::string(error.what()).find("fuzz.xml") != std::string::npos);
    }
    xPlatform::SetMessageBoxHandler({});
    FuzzSupport::TrapBoxesAndCountIds();

    // The blocked list: the player's saves. Blocking sends messages to a window that does not
    // exist, without harm.
    GUI::Dynamic::ControlGroupManager blocked;
    auto seed = xIo::xSdl::eReader::FromText("{block \"kept\"}", "seed");
    blocked.Load(seed);
    try {
        auto reader = xIo::xSdl::eReader::FromText(std::string(reinterpret_cast<const char*>(data), size), "mission.sav");
        blocked.Load(reader);
    } catch (const std::exception&) {
        FuzzSupport::Check(blocked.BlockedNames().size() == 1 && blocked.BlockedNames()[0] == "kept");
        return 0;
    }
    const std::string first = Store(blocked);
    GUI::Dynamic::ControlGroupManager again;
    auto reader = xIo::xSdl::eReader::FromText(first, "again");
    again.Load(reader);
    FuzzSupport::Check(Store(again) == first);
    return 0;
}

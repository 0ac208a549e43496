/*
 * Answers the localizer's file requests from the engine's resource repository, turning a stream
 * that did not open into null so that callers test only the pointer.
 */
#include "Game/Utility/STDLocFileSystem.h"

#include "Game/Utility/ZORFileStreamIn.h"
#include "engine/io/Name.h"
#include "engine/io/Repository.h"

namespace Game {

bool STDLocFileSystem::IsFileExists(const std::string& name) {
    return xIo::xRepository::Exist(xIo::eResourceName(name).str());
}

std::unique_ptr<StdLib::IStreamIn> STDLocFileSystem::Open(const std::string& name) {
    auto stream = std::make_unique<Utility::ZORFileStreamIn>(name.c_str());
    if (!stream->IsOpened()) return nullptr;
    return stream;
}

}  // namespace Game

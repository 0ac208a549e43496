/*
 * Sets up the timer, the profile name and the logs on the first construction; a file-level flag
 * makes later ones return at once.
 */
#include "Game/engine_control/InitLogsAtStatic.h"

#include "StdLibrary/Std/LogManager.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"
#include "StdLibrary/Std/Timer.h"
#include "engine/platform/ProfileFolder.h"

namespace Game {

namespace {
bool done = false;
}

InitLogsAtStatic::InitLogsAtStatic() {
    if (done) return;
    StdLib::InitTimer();
    // Named before LogManager::Init because the log files live in the profile folder.
    xIo::ProfileName("Tarvane2");
    done = true;
    LogManager::Init();
    StdLib::LogStream() << LOG_PREFIX("Startup") << "Game started" << std::endl;
}

}  // namespace Game

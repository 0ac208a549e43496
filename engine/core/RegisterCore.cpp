#include "engine/core/RegisterCore.h"

#include "engine/core/Scheduler.h"
#include "engine/core/SetRegistry.h"

namespace xCore {

void RegisterCore() {
    eScheduler::Declare();
    // The splash picture the start-up shows; the game sets it before the splash window opens.
    xSet::RegisterString("g_splash_name", "");
}

}  // namespace xCore

#include "host/KillPoint.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace Host {

void KillPoint(const char* point) {
    static const char* const wanted = std::getenv("TARVANE_KILL_AT");
    if (wanted && std::strcmp(wanted, point) == 0) std::raise(SIGKILL);
}

}  // namespace Host

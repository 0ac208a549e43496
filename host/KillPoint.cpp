#include "host/KillPoint.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Host {

namespace {

// TARVANE_KILL_AT or TARVANE_HOLD_AT as "<point>" or "<point>:<n>": the point's name, and which of
// its passes is taken (0: every one).
struct eWanted {
    std::string point;
    long pass = 1;
};

// `every`: the pass taken when no count is given (0: every pass).
eWanted ReadWanted(const char* variable, long every) {
    eWanted wanted;
    wanted.pass = every;
    const char* text = std::getenv(variable);
    if (!text) return wanted;
    wanted.point = text;
    if (const std::size_t colon = wanted.point.rfind(':'); colon != std::string::npos) {
        char* end = nullptr;
        const long pass = std::strtol(wanted.point.c_str() + colon + 1, &end, 10);
        if (end && *end == '\0' && pass > 0) {
            wanted.pass = pass;
            wanted.point.resize(colon);
        }
    }
    return wanted;
}

// Whether this pass of the point is the wanted one; `passed` counts the point's passes.
bool Wanted(const eWanted& wanted, const char* point, long& passed) {
    if (wanted.point.empty() || wanted.point != point) return false;
    ++passed;
    return wanted.pass == 0 || passed == wanted.pass;
}

}  // namespace

void KillPoint(const char* point) {
    static const eWanted kill = ReadWanted("TARVANE_KILL_AT", 1);
    static const eWanted hold = ReadWanted("TARVANE_HOLD_AT", 0);
    static long killPasses = 0;
    static long holdPasses = 0;
    if (Wanted(hold, point, holdPasses)) {
        // The test reads what the run said so far while it is held.
        std::fflush(stdout);
        std::fflush(stderr);
        std::raise(SIGSTOP);
    }
    if (Wanted(kill, point, killPasses)) std::raise(SIGKILL);
}

}  // namespace Host

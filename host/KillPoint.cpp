#include "host/KillPoint.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Host {

namespace {

// TARVANE_KILL_AT as "<point>" or "<point>:<n>": the point's name, and which of its passes kills
// (the first when no count is given).
struct eWanted {
    std::string point;
    long pass = 1;
};

eWanted ReadWanted() {
    eWanted wanted;
    const char* text = std::getenv("TARVANE_KILL_AT");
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

}  // namespace

void KillPoint(const char* point) {
    static const eWanted wanted = ReadWanted();
    static long passed = 0;
    if (!wanted.point.empty() && wanted.point == point && ++passed == wanted.pass) std::raise(SIGKILL);
}

}  // namespace Host

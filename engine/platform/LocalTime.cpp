/*
 * Fills a time record from the replacement source when one is set, else from the system clock,
 * split into local calendar fields and milliseconds.
 */
#include "engine/platform/LocalTime.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace xPlatform {

namespace {
LocalTimeSource& TimeSource() {
    // Built on first use, so a source set during another file's static initialisation finds it
    // constructed.
    static LocalTimeSource source;
    return source;
}
}  // namespace

void GetLocalTime(SYSTEMTIME& time) {
    if (TimeSource()) {
        time = TimeSource()();
        return;
    }
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Taken from the same `now` as the seconds: 1234567 ms since the epoch gives 567.
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0: 110 and 0 become 2010 and 1.
    time.wYear = static_cast<uint16_t>(local.tm_year + 1900);
    time.wMonth = static_cast<uint16_t>(local.tm_mon + 1);
    time.wDayOfWeek = static_cast<uint16_t>(local.tm_wday);
    time.wDay = static_cast<uint16_t>(local.tm_mday);
    time.wHour = static_cast<uint16_t>(local.tm_hour);
    time.wMinute = static_cast<uint16_t>(local.tm_min);
    time.wSecond = static_cast<uint16_t>(local.tm_sec);
    time.wMilliseconds = static_cast<uint16_t>(milliseconds);
}

void SetLocalTimeSource(LocalTimeSource source) { TimeSource() = std::move(source); }

}  // namespace xPlatform

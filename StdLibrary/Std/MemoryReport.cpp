/*
 * Turns readings of physical memory into debug log lines. LogMemoryUsage prints a reading with its
 * change against g_lastUsage and then stores it there, so successive calls form a chain that
 * ResetLastMemoryUsage restarts from zero. DumpMemoryStatus takes its own reading and leaves that
 * chain alone.
 */
#include "StdLibrary/Std/MemoryReport.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "StdLibrary/Std/FunctionName.h"
#include "StdLibrary/Std/LogIndent.h"
#include "StdLibrary/Std/LogStream.h"
#include "engine/platform/Memory.h"

namespace StdLib {
namespace {
MemoryUsage g_lastUsage;

// Signed, so that the difference between two readings can go negative. A zeroed reading gives 0,
// which makes the first delta equal to the whole used amount.
int64_t Used(const MemoryUsage& usage) {
    return static_cast<int64_t>(usage.totalPhysical) - static_cast<int64_t>(usage.availablePhysical);
}
}  // namespace

MemoryUsage GetMemoryUsage() {
    const xPlatform::eMemoryStatus status = xPlatform::GetMemoryStatus();
    return MemoryUsage{status.totalPhys, status.availPhys};
}

void LogMemoryUsage(const MemoryUsage& usage, const char* file, int line, const char* function) {
    const int64_t used = Used(usage);
    const int64_t delta = used - Used(g_lastUsage);
    // A total of 0 would divide by zero and counts as 0 percent instead; 6 GB used of 8 GB gives
    // 75.00.
    const double percent =
        usage.totalPhysical ? static_cast<double>(used) / static_cast<double>(usage.totalPhysical) * 100.0 : 0.0;
    char percentText[64];
    std::snprintf(percentText, sizeof(percentText), "%.2f", percent);

    // A negative number brings its own minus sign, so only the plus is added by hand: going from
    // 1000 to 1500 used bytes prints +500, going back prints -500.
    LogStream() << "[Memory] [" << (file ? file : "") << ',' << line << ',' << ShortFunctionName(function) << "] "
                << LogIndent() << "Memory, used/total: " << used << " bytes" << '/' << usage.totalPhysical
                << " bytes, " << percentText << "% used, " << (delta >= 0 ? "+" : "") << delta << " bytes" << '\n';
    g_lastUsage = usage;
}

void ResetLastMemoryUsage() { g_lastUsage = MemoryUsage{}; }

void DumpMemoryStatus(const char* label, int flags) {
    if (!label) label = "";
    const char* unit = "bytes";
    uint64_t divisor = 1;
    // The divisions below are integer divisions, so sizes are rounded down: 1572864 bytes print as
    // 1 MB or 1536 KB.
    if (flags & MemoryInMB) {
        unit = "MB";
        divisor = 1024 * 1024;
    } else if (flags & MemoryInKB) {
        unit = "KB";
        divisor = 1024;
    }
    const xPlatform::eMemoryStatus status = xPlatform::GetMemoryStatus();
    const uint64_t usedPhys = status.totalPhys - status.availPhys;
    std::ostream& log = LogStream();

    if (!(flags & MemoryDetailed)) {
        log << "Memory(" << label << ") Physical, used/total: " << usedPhys / divisor << ' ' << unit << '/'
            << status.totalPhys / divisor << ' ' << unit << '\n';
        return;
    }
    log << "-----------------Memory(" << label << ")---------------" << '\n';
    log << status.totalVirtual / divisor << " total " << unit << " of virtual memory." << '\n';
    log << status.availVirtual / divisor << "  free " << unit << " of virtual memory." << '\n';
    log << status.totalPhys / divisor << " total " << unit << " of physical memory." << '\n';
    log << status.availPhys / divisor << "  free " << unit << " of physical memory." << '\n';
    log << usedPhys / divisor << "  used " << unit << " of physical memory." << '\n';
    log << status.totalPageFile / divisor << " total " << unit << " of paging file." << '\n';
    log << status.availPageFile / divisor << "  free " << unit << " of paging file." << '\n';
    log << status.memoryLoad << "  percent of memory is in use." << '\n';
    log << std::string(55, '-') << '\n';
}

}  // namespace StdLib

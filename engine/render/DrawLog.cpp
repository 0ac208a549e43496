/*
 * Keeps one process-wide list of lines that grows until cleared.
 */
#include "engine/render/DrawLog.h"

namespace xRender {

eDrawLog& eDrawLog::Get() {
    static eDrawLog log;
    return log;
}

void eDrawLog::Add(std::string line) {
    if (m_enabled) m_lines.push_back(std::move(line));
}

std::vector<std::string> eDrawLog::LinesStartingWith(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : m_lines) {
        // A line shorter than the prefix does not match; an empty prefix matches every line.
        if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
    }
    return lines;
}

}  // namespace xRender

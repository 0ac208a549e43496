#pragma once
// Test capture of debug reports: while a capture lives it records every xDebug::Error and
// xDebug::Warning. Captures may nest; each sees everything. Reports still reach the handler.
#include <mutex>
#include <vector>

#include "engine/core/Debug.h"

namespace xDebug {

class eCapture {
public:
    eCapture();
    ~eCapture();
    eCapture(const eCapture&) = delete;
    eCapture& operator=(const eCapture&) = delete;

    std::vector<eReport> Reports() const;
    std::vector<eReport> Errors() const;
    std::vector<eReport> Warnings() const;
    // The texts of all reports, in order.
    std::vector<string> Texts() const;
    void Clear();

    // Called for every report.
    static void Record(const eReport& report);

private:
    mutable std::mutex m_mutex;
    std::vector<eReport> m_reports;
};

}  // namespace xDebug

/*
 * Stores a copy of each debug report in every live capture and hands out copies, filtered by kind
 * or reduced to texts. The filters work on the result of Reports(), so a capture's lock is held
 * only while its list is copied.
 */
#include "engine/core/DebugCapture.h"

#include "engine/core/CaptureList.h"

namespace xDebug {
eCapture::eCapture() { xCore::eCaptureList<eCapture>::Add(this); }

eCapture::~eCapture() { xCore::eCaptureList<eCapture>::Remove(this); }

void eCapture::Record(const eReport& report) {
    xCore::eCaptureList<eCapture>::ForEach([&](eCapture& capture) {
        // The lock ForEach holds guards the list of captures; Reports and Clear do not take it, so
        // the reports need this one as well.
        std::lock_guard<std::mutex> own(capture.m_mutex);
        capture.m_reports.push_back(report);
    });
}

std::vector<eReport> eCapture::Reports() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reports;
}

std::vector<eReport> eCapture::Errors() const {
    std::vector<eReport> out;
    for (const eReport& r : Reports()) {
        if (r.kind == eReport::eKind::Error) out.push_back(r);
    }
    return out;
}

std::vector<eReport> eCapture::Warnings() const {
    std::vector<eReport> out;
    for (const eReport& r : Reports()) {
        if (r.kind == eReport::eKind::Warning) out.push_back(r);
    }
    return out;
}

std::vector<string> eCapture::Texts() const {
    std::vector<string> out;
    for (const eReport& r : Reports()) out.push_back(r.text);
    return out;
}

void eCapture::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reports.clear();
}

}  // namespace xDebug

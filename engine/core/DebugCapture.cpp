#include "engine/core/DebugCapture.h"

#include <algorithm>

namespace xDebug {
namespace {
std::mutex& ListMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<eCapture*>& Active() {
    static std::vector<eCapture*> active;
    return active;
}
}  // namespace

eCapture::eCapture() {
    std::lock_guard<std::mutex> lock(ListMutex());
    Active().push_back(this);
}

eCapture::~eCapture() {
    std::lock_guard<std::mutex> lock(ListMutex());
    auto& active = Active();
    active.erase(std::remove(active.begin(), active.end(), this), active.end());
}

void eCapture::Record(const eReport& report) {
    std::lock_guard<std::mutex> lock(ListMutex());
    for (eCapture* capture : Active()) {
        std::lock_guard<std::mutex> own(capture->m_mutex);
        capture->m_reports.push_back(report);
    }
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

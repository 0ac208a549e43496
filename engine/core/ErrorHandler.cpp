#include "engine/core/ErrorHandler.h"

#include <mutex>

#include "engine/core/ConsoleWriter.h"
#include "engine/platform/Debugger.h"

namespace xDebug {
namespace {
std::recursive_mutex& Mutex() {
    static std::recursive_mutex mutex;
    return mutex;
}
eErrorHandler*& Installed() {
    static eErrorHandler* installed = nullptr;
    return installed;
}
}  // namespace

// The handler that serves while the program has installed none; it does not install itself.
struct eErrorHandler::eDefault {};

eErrorHandler::eErrorHandler(eDefault*) {}

eErrorHandler::eErrorHandler() : m_installed(true) {
    std::lock_guard<std::recursive_mutex> lock(Mutex());
    m_previous = Installed();
    Installed() = this;
}

eErrorHandler::~eErrorHandler() {
    if (!m_installed) return;
    std::lock_guard<std::recursive_mutex> lock(Mutex());
    // Handlers normally go in the reverse order of their making; one that goes early is taken
    // out of the chain wherever it is.
    if (Installed() == this) {
        Installed() = m_previous;
        return;
    }
    for (eErrorHandler* h = Installed(); h; h = h->m_previous) {
        if (h->m_previous == this) {
            h->m_previous = m_previous;
            return;
        }
    }
}

eErrorHandler& eErrorHandler::Current() {
    static eErrorHandler* fallback = new eErrorHandler(static_cast<eDefault*>(nullptr));
    std::lock_guard<std::recursive_mutex> lock(Mutex());
    return Installed() ? *Installed() : *fallback;
}

bool eErrorHandler::UnderDebugger() { return xPlatform::IsDebuggerAttached(); }

void eErrorHandler::Error(const eReport& report) {
    OnErrorMsgBefore(report);
    xConsole::eWriter(xConsole::MODE_ERROR) << report.Line() << xConsole::endl;
    OnErrorMsgAfter(report);
}

void eErrorHandler::SetupMessageBox() {}
void eErrorHandler::OnErrorMsgBefore(const eReport&) {}
void eErrorHandler::OnErrorMsgAfter(const eReport&) {}
bool eErrorHandler::OnRetry() { return false; }

}  // namespace xDebug

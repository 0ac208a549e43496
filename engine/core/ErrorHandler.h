#pragma once
// The receiver of debug reports. The last handler constructed is the current one (the
// application derives from it); without one a default handler of this class serves. The
// engine's handler writes each report as one console line (error mode) and never blocks.
#include "engine/core/Debug.h"

namespace xDebug {

class eErrorHandler {
public:
    eErrorHandler();
    virtual ~eErrorHandler();
    eErrorHandler(const eErrorHandler&) = delete;
    eErrorHandler& operator=(const eErrorHandler&) = delete;

    // Whether a debugger is attached to the process.
    virtual bool UnderDebugger();
    // Handles one report: OnErrorMsgBefore, the console line, OnErrorMsgAfter.
    virtual void Error(const eReport& report);
    // There is no report box here: nothing to prepare.
    virtual void SetupMessageBox();
    virtual void OnErrorMsgBefore(const eReport& report);
    virtual void OnErrorMsgAfter(const eReport& report);
    // Whether the failed operation should be tried again; the engine never asks to.
    virtual bool OnRetry();

    // The handler that receives reports now.
    static eErrorHandler& Current();

private:
    struct eDefault;
    explicit eErrorHandler(eDefault*);
    eErrorHandler* m_previous = nullptr;
    bool m_installed = false;
};

}  // namespace xDebug

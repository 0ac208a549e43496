/*
 * Gives the registrator template's assertions a fixed source label and a function name composed
 * from the window class, in place of this file's own name and function.
 */
#include "GUI/SystemLevel/Windows/LogicWindowRegistrator.h"

#include "StdLibrary/Std/Assert.h"

namespace GUI::RegistratorReports {

void Failed(const char* expression, const char* message, const char* windowClass, const char* function, int line) {
    static const char* const kSource = "SystemLevel/Windows/ManagerWindows";
    const std::string name =
        std::string("GUI::LogicWindowRegistrator<class ") + windowClass + ">::" + function;
    // A null message selects the report that carries the failed check alone.
    if (message)
        StdLib::AssertSite::FailedExNamed(expression, message, kSource, line, name);
    else
        StdLib::AssertSite::FailedNamed(expression, kSource, line, name);
}

}  // namespace GUI::RegistratorReports

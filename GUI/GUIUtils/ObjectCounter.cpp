/*
 * Turns an exceeded object limit into an error-log line and then a named assertion failure, whose
 * location text is built from the class name.
 */
#include "GUI/GUIUtils/ObjectCounter.h"

#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogStream.h"

namespace GUI::ObjectCounting {

void ReportOverLimit(const char* className, int maxCount) {
    StdLib::ErrorStream() << "Нельзя создать объектов " << className << " больше " << maxCount << " штук." << std::endl;
    StdLib::AssertSite::FailedNamed("nCount < MaxCount", __FILE__, __LINE__, std::string("GUI::ObjectCounter<") + className + ">::ObjectCounter");
}

}  // namespace GUI::ObjectCounting

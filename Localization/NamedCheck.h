#pragma once
// Checks whose report shows the condition in the words the localization tools have always
// printed, whatever the expression that tests it here.
#include "StdLibrary/Std/Assert.h"

#define LOC_CHECK(condition, text)     \
    (static_cast<bool>(condition)      \
         ? true                        \
         : (::StdLib::AssertSite::Failed(text, __FILE__, __LINE__, __PRETTY_FUNCTION__), false))

#define LOC_CHECK_EX(condition, text, message) \
    (static_cast<bool>(condition)              \
         ? true                                \
         : (::StdLib::AssertSite::FailedEx(text, message, __FILE__, __LINE__, __PRETTY_FUNCTION__), false))

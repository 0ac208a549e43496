#pragma once
// A check whose report shows a fixed text instead of the source text of the condition: the
// campaign model's reports keep the wording of the checks that the original containers made.
#include "StdLibrary/Std/Assert.h"

#define CAMPAIGN_ASSERT_TEXT(condition, text)                         \
    (static_cast<bool>(condition) ? static_cast<void>(0)                \
                                  : ::StdLib::AssertSite::Failed((text), __FILE__, __LINE__, __PRETTY_FUNCTION__))

// The same with a message beside the condition's text.
#define CAMPAIGN_ASSERT_EX_TEXT(condition, text, message)                                    \
    (static_cast<bool>(condition)                                                            \
         ? static_cast<void>(0)                                                              \
         : ::StdLib::AssertSite::FailedEx((text), (message), __FILE__, __LINE__, __PRETTY_FUNCTION__))

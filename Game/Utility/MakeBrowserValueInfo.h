#pragma once
// The value information of a field chosen in an editor dialog: the dialog's registered name (what
// the editor opens) and the text the dialog writes its choice into.
#include "engine/core/String.h"
#include "engine/dda/ValueInfo.h"

namespace Utility {

xDda::eValueInfo MakeBrowserValueInfo(const string& dialog, string* target);

}  // namespace Utility

/*
 * Fills default value information with a dialog name and a target pointer; the target must outlive
 * its use.
 */
#include "Game/Utility/MakeBrowserValueInfo.h"

namespace Utility {

xDda::eValueInfo MakeBrowserValueInfo(const string& dialog, string* target) {
    xDda::eValueInfo info = xDda::eValueInfo::Default();
    info.name = dialog;
    info.browseContext = target;
    return info;
}

}  // namespace Utility

#include "Game/Utility/DDAHandleTagForward.h"

#include "engine/dda/Exchange.h"

namespace Utility {

bool DDAHandleTagForward(std::string_view name, eTag& value, xDda::eBrowseFunction browse, void* context) {
    xDda::eValueInfo info = xDda::eValueInfo::Default();
    info.browse = browse;
    info.browseContext = context;
    // The parameter holds the tag's text, so scripts and the editor's list both give it a text.
    string text = value.str();
    if (!xDda::Exchange(name, text, info)) return false;
    value = eTag(text);
    return true;
}

}  // namespace Utility

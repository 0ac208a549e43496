#pragma once
// A tag parameter of an editor page or a data-definition function whose value is chosen from a
// browse list: the editor shows the tag's text with the list's choices, and a script or the editor
// gives back a text, which becomes the tag.
//
//     eTag invention = eTag::ZERO;
//     if (Utility::DDAHandleTagForward("invention", invention, &ListInventions)) ...
#include <string_view>

#include "engine/core/Tag.h"
#include "engine/dda/ValueInfo.h"

namespace Utility {

// True when a new value was taken into `value`.
bool DDAHandleTagForward(std::string_view name, eTag& value, xDda::eBrowseFunction browse, void* context = nullptr);

}  // namespace Utility

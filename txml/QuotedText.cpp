/*
 * Cuts a text to kQuotedTextLimit bytes through the platform's CutText.
 */
#include "txml/QuotedText.h"

#include "engine/platform/TextCut.h"

namespace TXML {

std::string QuotedText(std::string_view text) { return xPlatform::CutText(text, kQuotedTextLimit); }

}  // namespace TXML

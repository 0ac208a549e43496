/*
 * Cuts the text before adding the quotes, so a cut never loses the closing one.
 */
#include "engine/script/Quoted.h"

#include "engine/platform/TextCut.h"

namespace xScript {

string Quoted(std::string_view text) {
    string quoted = "\"";
    return quoted.append(xPlatform::CutText(text, QUOTED_LENGTH)).append("\"");
}

}  // namespace xScript

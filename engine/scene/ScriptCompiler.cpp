/*
 * Appends script text to whichever of two buffers is selected, and remembers the first quoted
 * argument that would break the script's syntax.
 */
#include "engine/scene/ScriptCompiler.h"

#include "engine/core/ToString.h"

namespace xHelper {

eCompiler& eCompiler::operator<<(std::string_view text) {
    Text().append(text);
    return *this;
}

void eCompiler::StoreQuoted(std::string_view text) {
    // A refused text is still appended below, so check Refused() before using the output.
    if (!m_refused && text.find_first_of("\"}") != std::string_view::npos) {
        m_refused = true;
        m_refusedText = string(text);
    }
    Text().append(" \"").append(text).append("\"");
}

void eCompiler::StoreInt(int value) { Text().append(" ").append(ToString(value)); }

void eCompiler::StoreFloat(float value) { Text().append(" ").append(ToString(value)); }

void eCompiler::Clear() {
    m_texts[0].clear();
    m_texts[1].clear();
    m_second = true;
    m_refused = false;
    m_refusedText.clear();
}

}  // namespace xHelper

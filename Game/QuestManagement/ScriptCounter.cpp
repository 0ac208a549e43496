/*
 * Shared helpers of the counter kinds: page fields, named text blocks for saved games, and the
 * script text of an atom call. Saved texts are found by name, while the texts of a call are told
 * apart by position alone.
 */
#include "Game/QuestManagement/ScriptCounter.h"

#include <limits>

#include "Game/Utility/DDATemplatedParam.h"
#include "engine/dda/ExchangeWithin.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/ScriptCompiler.h"

namespace Game {

void ScriptCounter::ExchangeChoice(const char* name, string& value, xDda::eBrowseFunction browse) {
    xDda::eValueInfo info = xDda::eValueInfo::Default();
    info.browse = browse;
    Utility::ExchangeScriptText(name, value, info);
}

void ScriptCounter::ExchangeCount() {
    // A target count is only compared with what the counter measures (a count below 0 or beyond any
    // count is met at once or never): any finite number reads.
    xDda::ExchangeWithin("count", m_count, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(),
                         xDda::eValueInfo::Default());
}

void ScriptCounter::SaveTexts(xIo::xSdl::eWriter& writer, std::initializer_list<std::pair<const char*, const string*>> texts) {
    for (const auto& [name, text] : texts) writer[name] << *text << xIo::xSdl::endl;
}

// The targets belong to the caller and are written in place; a text without a block keeps its
// value, and of two blocks with one name the later wins.
void ScriptCounter::LoadTexts(xIo::xSdl::eReader& reader, std::initializer_list<NamedText> texts) {
    while (!reader.End()) {
        // The name is only peeked at, so an unknown block can still be skipped whole.
        const std::string block = reader.PeekBlockName();
        string* target = nullptr;
        for (const auto& [name, text] : texts)
            if (block == name) target = text;
        if (!target) {
            reader.SkipBlock(true);
            continue;
        }
        reader.EnterBlock();
        reader >> *target;
        reader.endb();
    }
}

// The texts go out in list order without names, so that order must match what the atom reads.
void ScriptCounter::StoreCall(xHelper::eCompiler& compiler, const char* atom, std::initializer_list<const string*> texts) const {
    compiler << "{" << atom << " ";
    compiler.StoreFloat(m_count);
    for (const string* text : texts) compiler.StoreQuoted(*text);
    compiler << "}";
}

}  // namespace Game

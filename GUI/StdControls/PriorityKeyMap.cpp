/*
 * Reads the key file whole, parses it into the shared instance's list and answers lookups by
 * linear search, so with a repeated key the earlier entry wins.
 */
#include "GUI/StdControls/PriorityKeyMap.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/EmptyString.h"

namespace GUI {

void PriorityKeyMap::Load(IFileStreamProvider& provider, const std::string& folder) {
    const std::string file = folder + "keymap";
    if (!provider.Exists(file)) return;
    const std::unique_ptr<StdLib::IStreamIn> stream = provider.Open(file);
    if (!stream) StdLib::FatalError("Cannot open stream '%s'", file.c_str());
    std::string input(static_cast<std::size_t>(std::max(stream->GetSize(), 0)), '\0');
    const int readedCount = input.empty() ? 0 : stream->ReadBuf(input.data(), static_cast<int>(input.size()));
    Assert(readedCount == static_cast<int>(input.size()));
    // Cuts off the zero bytes that were not overwritten by the read; a negative count leaves an
    // empty text.
    input.resize(static_cast<std::size_t>(std::max(readedCount, 0)));
    Instance().AddPairs(input);
    stream->Close();
}

void PriorityKeyMap::AddPairs(const std::string& text) {
    std::istringstream in(text);
    in >> std::hex;
    Entry entry;
    while (in >> entry.key >> entry.text) m_entries.push_back(entry);
}

// The reference points into m_entries, so a later AddPairs may leave it dangling.
const std::string& PriorityKeyMap::GetText(uint32_t key) {
    for (const Entry& entry : Instance().m_entries)
        if (entry.key == key) return entry.text;
    return StdLib::EmptyString();
}

}  // namespace GUI

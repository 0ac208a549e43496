#pragma once
// The text that typing a key inserts, when the localisation says so: a process-wide table from
// keyboard scan codes to texts that the edit box asks before the keyboard layout.
//
// File "keymap" (no extension) in the platform's "locPath": UTF-8 text of white-space-separated
// pairs, a hexadecimal scan code ("1e" or "0x1e") followed by its text (one token):
//   1e é
//   0x10 q
// Reading stops at the first pair that cannot be read whole (a key that is not hexadecimal, or a
// last key without its text); the pairs before it stay.
#include <cstdint>
#include <string>
#include <vector>

#include "GUI/GUIUtils/ProcessInstance.h"

namespace GUI {

class IFileStreamProvider;

// One per process (Instance), created empty on first use.
class PriorityKeyMap : public ProcessInstance<PriorityKeyMap> {
public:
    struct Entry {
        uint32_t key = 0;
        std::string text;
    };

    // Appends the pairs of "keymap" in the folder. No such file leaves the table as it is; a file
    // that cannot be opened is the fatal error "Cannot open stream '<file>'".
    static void Load(IFileStreamProvider& provider, const std::string& folder);
    // The text of the first entry with the key; empty when there is none.
    static const std::string& GetText(uint32_t key);

    // In file order; a key may be listed more than once.
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    // Appends the pairs read from the text.
    void AddPairs(const std::string& text);

private:
    std::vector<Entry> m_entries;
};

}  // namespace GUI

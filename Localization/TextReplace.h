#pragma once
// A table of literal replacements (markup shorthands) read from a spreadsheet and applied to
// every text merged while the localization is compiled. After the replacements a text should
// hold no key; one that still does is reported and resolved against the keys merged so far.
#include <string>
#include <utility>

#include "StdLibrary/IO/IStreamIn.h"
#include "StdLibrary/Std/StackArray.h"

namespace Localization {

class LocalizerText;

class TextReplace {
public:
    static constexpr int kMaxPairs = 150;
    using Pair = std::pair<std::string, std::string>;  // search text, replacement

    // The localizer resolves keys left in a text; it is not owned.
    TextReplace(LocalizerText* localizer, bool enabled) : localizer(localizer), enabled(enabled) {}

    // A spreadsheet on the local disk; columns are 0-based.
    void Load(const std::string& fileName, int searchColumn, int replaceColumn);
    void LoadTable(StdLib::IStreamIn& stream, int searchColumn, int replaceColumn);
    // Applies every pair in table order, then checks that no key is left.
    void ReplaceAll(std::string& text);
    void DumpTable() const;

    void SetEnabled(bool on) { enabled = on; }
    bool IsEnabled() const { return enabled; }
    int GetCount() const { return pairs.Size(); }
    const Pair& GetPair(int index) const { return pairs[index]; }

private:
    LocalizerText* localizer;
    bool enabled;
    StackArray<Pair, kMaxPairs> pairs;
};

}  // namespace Localization

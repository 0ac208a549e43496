#pragma once
// The file a reader of shipped data is reading, named in the fatal errors and failed checks it
// raises meanwhile. Readers whose inner steps do not know the file (a campaign read from a
// document's root) are wrapped in a scope; a report whose text does not already name the file
// then reads "<file>: <text>", so the end of the program always says which file was at fault.
// Scopes nest: the innermost names.
//
//     StdLib::FatalErrorSource reading("/map/campaign_main/campaign.xml");
//     campaign.Load(document.GetRoot());
#include <string>

namespace StdLib {

class FatalErrorSource {
public:
    explicit FatalErrorSource(std::string file);
    ~FatalErrorSource();
    FatalErrorSource(const FatalErrorSource&) = delete;
    FatalErrorSource& operator=(const FatalErrorSource&) = delete;
};

// The text of a report as the innermost scope names it (the text itself without a scope).
std::string NameFatalErrorSource(const std::string& text);

}  // namespace StdLib

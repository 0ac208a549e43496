#pragma once
// The names of the last single and campaign saves (the tunables "lastSingleSaveName" and
// "lastCampaignSaveName", empty by default): a save sets its kind's, "load the last save" reads
// it, and the profile keeps both in its "last_saves" block.
#include <string>

#include "engine/core/SetVariable.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game::SaveLoad {

// Each registers its tunable on first use (the registration function registers both).
xSet::eString& LastSingleSaveName();
xSet::eString& LastCampaignSaveName();

// The items "single" and "campaign" of the "last_saves" block.
void StoreLastSaves(xIo::xSdl::eWriter& writer);
// Reads them from the block the reader stands in; each value that differs from its tunable is
// assigned and signalled. Other items are passed over.
void LoadLastSaves(xIo::xSdl::eReader& reader);
// Reads the two names into the strings given (left as they are when absent).
void ReadLastSaves(xIo::xSdl::eReader& reader, std::string& single, std::string& campaign);

}  // namespace Game::SaveLoad

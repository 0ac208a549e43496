#pragma once
// The record that describes one saved game, stored beside the scene files as "info.sav": its
// name, the campaign run it belongs to, the level it was made in, how it was made, when, and on
// which game day. The folder that holds it is not stored: it is set from where the file was
// found.
//
// "info.sav" holds, in this order: "name" (string), "campaing_id" (string,
// "{%08X %08X %08X %08X}"; all zero outside a campaign), "origin" (string, "folder:level"),
// "savemethod" (int), "systime" (year, month, day, hour, minute, second as unsigned shorts) and
// "day" (int, -1 without a days counter). Reading takes the keys in any order, each at most once,
// and passes over blocks of any other key; a campaign id not in that form, whole, reads as the
// zero id (a single save). It refuses a stray value, a save method other than the three, a time
// stamp outside its calendar (month 0: an older save's stamp) and a day outside -1..1000000.
//
// Load answers whether the save belongs to a campaign, so the record is no ISDLSerialized (whose
// Load answers nothing); nothing handles it through that interface.
#include <string>

#include "StdLibrary/Std/UID.h"
#include "engine/platform/LocalTime.h"
#include "engine/scene/Location.h"

namespace Campaigns {
class Campaign;
}

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game::SaveLoad {

// How a game was saved.
enum eSaveMethod : int { SAVE_METHOD_AUTO = 0, SAVE_METHOD_QUICK = 1, SAVE_METHOD_NAMED = 2 };

class SaveLoadInfo {
public:
    // A record outside any campaign.
    SaveLoadInfo() = default;
    // A record for the running campaign, or none: with one, the flag is set and the id is that of
    // the active profile's entry of that campaign (zero without a profile or an entry).
    explicit SaveLoadInfo(const Campaigns::Campaign* campaign);

    // The local time now and the scene's game day (unchanged without a days counter).
    void StampTime();

    // Writes the six items of "info.sav".
    void Store(xIo::xSdl::eWriter& writer) const;
    void Save(xIo::xSdl::eWriter& writer) const { Store(writer); }
    // Reads them: the time stamp, the id and the flag are cleared first, and the flag is set
    // exactly when the id read is not zero; answers that flag. A value of the wrong type or broken text throws xIo::xSdl::EFormat naming the file,
    // line and column, and the record stays as it was.
    bool Load(xIo::xSdl::eReader& reader);

    // The text of save lists: the name (quick and automatic saves: their localized kind), the
    // level's localized name, the game day and the time, "Before the siege - The Siege - 12 (3/7 14:5)".
    // A time stamp of month 0 gives no day and time, and a warning.
    std::string DisplayName() const;
    // Whether the active profile has a campaign entry with this save's id.
    bool IsKnownCampaign() const;

    StdLib::UID campaignId;
    bool isCampaign = false;
    std::string name;
    std::string folder;  // "save0", ...: set from where the record was found
    // Whether that folder lies in the campaigns folder: set from where the record was found, like
    // the folder. The save is loaded and deleted there, whatever its id says of its kind.
    bool inCampaignsFolder = false;
    xScene::eLocation origin;
    // Where the file read gives the origin (line, column; the end of the file when it gives none),
    // for a refusal of the origin to name its place. Not stored.
    bool originGiven = false;
    int originLine = 0;
    int originColumn = 0;
    // Whether the file read gave none of the six items (an empty file, say): every field is then
    // its default. Not stored.
    bool blank = false;
    int saveMethod = SAVE_METHOD_NAMED;
    xPlatform::SYSTEMTIME time{};
    int day = -1;
};

}  // namespace Game::SaveLoad

#include "Game/SaveLoad/SaveLoadInfo.h"

#include <algorithm>
#include <string_view>

#include "Game/Campaigns/Campaign.h"
#include "Game/SceneExtenders/DaysCounter.h"
#include "Game/Utility/Localize.h"
#include "Game/user/ProfileManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::SaveLoad {

namespace {

constexpr const char* INFO_BLOCK = "info.sav";
constexpr std::string_view INFO_KEYS[] = {"name", "campaing_id", "origin", "savemethod", "systime", "day"};
// A million game days: far beyond any campaign, and well within an int.
constexpr int MAX_SAVED_DAY = 1000000;

// An integer of the record within its meaning; another is refused naming the record.
int ReadInfoInt(xIo::xSdl::eReader& reader, const char* item, int least, int most) {
    return static_cast<int>(reader.ReadIntIn(item, least, most));
}

// The campaign id's text: a value of any kind (an unquoted number is text that is no id); an empty
// item or a block in its place holds no text.
std::string CampaignIdText(xIo::xSdl::eReader& reader) {
    const xIo::xSdl::eLexeme& next = reader.PeekLexeme();
    if (next.type == xIo::xSdl::LEX_STRING || next.type == xIo::xSdl::LEX_IDENTIFIER) return reader.GetString();
    std::string text;
    if (next.type == xIo::xSdl::LEX_NUMBER) text = next.text;
    if (!reader.End()) reader.SkipBlock(true);
    return text;
}

const Profile* ActiveProfile() {
    const ProfileManager* manager = ProfileManager::Instance();
    return manager && manager->GetProfile().Index() >= 0 ? &manager->GetProfile() : nullptr;
}

// The localized kind of a quick or automatic save, looked up once per localizer.
const std::string& KindText(const char* key) {
    struct eCached {
        const void* localizer = nullptr;
        std::string text;
        bool looked = false;
    };
    static eCached quick, automatic;
    eCached& cached = std::string_view(key) == "#uiQuicksave" ? quick : automatic;
    if (!cached.looked || cached.localizer != Ui::GlobalLocalizer()) {
        Ui::Localize(key, cached.text);
        cached.localizer = Ui::GlobalLocalizer();
        cached.looked = true;
    }
    return cached.text;
}

}  // namespace

SaveLoadInfo::SaveLoadInfo(const Campaigns::Campaign* campaign) : isCampaign(campaign != nullptr) {
    if (!campaign) return;
    if (const Profile* profile = ActiveProfile())
        if (const CampaignStatisticInfo* entry = profile->Statistics().FindCampaign(campaign->Name()))
            campaignId = entry->id;
}

void SaveLoadInfo::StampTime() {
    xPlatform::GetLocalTime(time);
    if (const DaysCounter* days = DaysCounter::Get()) day = days->GetDaysCount();
}

void SaveLoadInfo::Store(xIo::xSdl::eWriter& writer) const {
    writer["name"] << name << xIo::xSdl::endl;
    writer["campaing_id"] << (isCampaign ? campaignId : StdLib::NullUID).ToString() << xIo::xSdl::endl;
    writer["origin"] << xScene::ToString(origin) << xIo::xSdl::endl;
    writer["savemethod"] << saveMethod << xIo::xSdl::endl;
    writer["systime"] << time.wYear << time.wMonth << time.wDay << time.wHour << time.wMinute << time.wSecond
                      << xIo::xSdl::endl;
    writer["day"] << day << xIo::xSdl::endl;
}

bool SaveLoadInfo::Load(xIo::xSdl::eReader& reader) {
    SaveLoadInfo read;
    read.time = {};
    read.blank = true;
    // Blocks of other keys are passed over, however often they come (a later version may add
    // some: the reader takes them as list items); one of the record's keys twice, a stray value or
    // a number outside its meaning is damage, refused naming the file and the block.
    reader.WalkKnownOnce(INFO_BLOCK, [&](xIo::xSdl::eReaderIterator& it) {
        if (it.First() || it.Last()) return;
        if (!it.Named()) {
            if (reader.Peek() == xIo::xSdl::LEX_OPEN) reader.SkipBlock(true);
            return;
        }
        const std::string key = it.Token();
        if (std::find(std::begin(INFO_KEYS), std::end(INFO_KEYS), key) == std::end(INFO_KEYS)) {
            reader.ListItem();
            reader.endb();
            return;
        }
        if (key == "name") {
            reader >> read.name;
        } else if (key == "campaing_id") {
            // Text not in the id's braced form leaves the id zero: a single save.
            read.campaignId.FromString(CampaignIdText(reader).c_str());
        } else if (key == "origin") {
            read.originGiven = true;
            read.originLine = reader.PeekLexeme().line;
            read.originColumn = reader.PeekLexeme().column;
            std::string text;
            reader >> text;
            read.origin = text.empty() ? xScene::eLocation() : xScene::eLocation(text);
        } else if (key == "savemethod") {
            read.saveMethod = ReadInfoInt(reader, "savemethod", SAVE_METHOD_AUTO, SAVE_METHOD_NAMED);
        } else if (key == "systime") {
            // Month 0 is the stamp of a save older than the stamp (shown without its time).
            read.time.wYear = static_cast<uint16_t>(ReadInfoInt(reader, "systime", 0, 65535));
            read.time.wMonth = static_cast<uint16_t>(ReadInfoInt(reader, "systime", 0, 12));
            read.time.wDay = static_cast<uint16_t>(ReadInfoInt(reader, "systime", 0, 31));
            read.time.wHour = static_cast<uint16_t>(ReadInfoInt(reader, "systime", 0, 23));
            read.time.wMinute = static_cast<uint16_t>(ReadInfoInt(reader, "systime", 0, 59));
            read.time.wSecond = static_cast<uint16_t>(ReadInfoInt(reader, "systime", 0, 60));
        } else if (key == "day") {
            // -1: saved with no days counter.
            read.day = ReadInfoInt(reader, "day", -1, MAX_SAVED_DAY);
        }
        it.consumed = 1;
        read.blank = false;
    });
    if (!read.originGiven) {
        read.originLine = reader.PeekLexeme().line;
        read.originColumn = reader.PeekLexeme().column;
    }
    read.isCampaign = !read.campaignId.IsNull();
    read.folder = folder;
    read.inCampaignsFolder = inCampaignsFolder;
    *this = read;
    return isCampaign;
}

std::string SaveLoadInfo::DisplayName() const {
    std::string text = saveMethod == SAVE_METHOD_NAMED   ? name
                       : saveMethod == SAVE_METHOD_QUICK ? KindText("#uiQuicksave")
                                                         : KindText("#uiAutosave");
    if (!origin.MissionName().empty()) {
        std::string mission;
        Ui::Localize("#" + origin.MissionName() + "_name", mission);
        if (!mission.empty()) text += " - " + mission;
    }
    if (time.wMonth == 0) {
        xDebug::Warning(0, "Game/SaveLoad/SaveLoadInfo", __LINE__, "bad game save time - probably game save format is obsolete");
        return text;
    }
    if (day >= 0) text += " - " + std::to_string(day);
    text += " (" + format("%1%/%2% %3%:%4%", time.wMonth, time.wDay, time.wHour, time.wMinute).str() + ")";
    return text;
}

bool SaveLoadInfo::IsKnownCampaign() const {
    const Profile* profile = ActiveProfile();
    return profile && profile->Statistics().HasCampaignId(campaignId);
}

}  // namespace Game::SaveLoad

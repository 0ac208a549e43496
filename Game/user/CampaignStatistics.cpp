/*
 * Keeps a short list of campaign entries and passes the reading and writing of each one's contents
 * to CampaignStatisticInfo. Load gathers the blocks in a separate object and replaces the current
 * list only at the end. Lookups compare names exactly, and adding is refused once the list is
 * full.
 */
#include "Game/user/CampaignStatistics.h"

#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

void CampaignStatistics::Store(xIo::xSdl::eWriter& writer) const {
    // The blocks are written first; the console lines follow in a second loop over the same
    // entries.
    Write(writer);
    for (const CampaignStatisticInfo& entry : m_campaigns)
        xConsole::eWriter(xConsole::MODE_NORMAL) << entry.levels.Size() << " states stored" << xConsole::endl;
    xConsole::eWriter(xConsole::MODE_NORMAL) << m_campaigns.Size() << " stats stored" << xConsole::endl;
}

void CampaignStatistics::Write(xIo::xSdl::eWriter& writer) const {
    for (const CampaignStatisticInfo& entry : m_campaigns) {
        xIo::xSdl::eWriter::eBlock block(writer, "campaign");
        entry.Store(writer);
    }
}

void CampaignStatistics::Load(xIo::xSdl::eReader& reader) {
    // Read whole before anything changes: a refused profile leaves the statistics as they were.
    CampaignStatistics read;
    reader.WalkKnownOnce("campaigns", [&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named() || item.Token() != "campaign") return;
        // A new entry per block keeps values of one campaign from leaking into the next. The name
        // is known only after loading, so the lookup comes afterwards.
        CampaignStatisticInfo entry;
        entry.Load(reader);
        if (CampaignStatisticInfo* known = read.FindCampaign(entry.name)) *known = entry;
        else if (!read.m_campaigns.Full()) read.m_campaigns.Add(entry);
        // A campaign of another name past the two a profile holds is dropped.
    }, {"campaign"}, xIo::xSdl::eReader::eUnknownKeys::PASSED_OVER);
    *this = read;
}

// The slots beyond the count are never read: an entry added later is a new one.
void CampaignStatistics::Clear() { m_campaigns.Clear(); }

// Case matters here, unlike for level names within an entry.
const CampaignStatisticInfo* CampaignStatistics::FindCampaign(std::string_view name) const {
    for (const CampaignStatisticInfo& entry : m_campaigns)
        if (entry.name == name) return &entry;
    return nullptr;
}

CampaignStatisticInfo* CampaignStatistics::FindCampaign(std::string_view name) {
    // Casting const away is valid because this overload runs on a non-const object.
    return const_cast<CampaignStatisticInfo*>(static_cast<const CampaignStatistics&>(*this).FindCampaign(name));
}

CampaignStatisticInfo* CampaignStatistics::FindOrAddCampaign(std::string_view name) {
    // Searching first means a campaign already held is found even when the list is full.
    if (CampaignStatisticInfo* entry = FindCampaign(name)) return entry;
    if (m_campaigns.Full()) {
        xDebug::Error(__FILE__, __LINE__, "Too much campaigns");
        return nullptr;
    }
    return &m_campaigns.Add(CampaignStatisticInfo(name));
}

bool CampaignStatistics::HasCampaignId(const StdLib::UID& id) const {
    for (const CampaignStatisticInfo& entry : m_campaigns)
        if (entry.id == id) return true;
    return false;
}

}  // namespace Game

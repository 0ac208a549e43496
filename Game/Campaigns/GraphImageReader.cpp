// Reading the compiled image of a campaign graph. The image comes from a file: every count,
// text and level reference is checked before it is used, and the graph is replaced only by a
// record that passed every check.
#include <bit>
#include <cstring>
#include <memory>
#include <string>

#include "Game/Campaigns/CampaignGraphStruct.h"
#include "Game/Campaigns/CampaignImageError.h"
#include "Game/Campaigns/GraphImageCursor.h"
#include "Game/Campaigns/GraphImageLayout.h"

namespace Campaigns {
namespace {

using namespace GraphImage;

// The Io that fills a graph from its image. Text and level references are stored as positions in
// the record, so Pool and BeginCampaign must note their bases before Text and LevelRef can turn
// them into pool offsets and level indexes.
class ImageReader : public Cursor<const std::uint8_t> {
public:
    explicit ImageReader(CampaignGraphStruct::ConstImage bytes) : Cursor(bytes) {}

    void Word(int32_t& value) { value = static_cast<int32_t>(Get32()); }
    void Float(float& value) { value = std::bit_cast<float>(Get32()); }
    void Bool(bool& value) {
        const size_t at = Position();
        const uint8_t byte = GetByte();
        // Reserved flags pass through here as well, so they too must be 0 or 1.
        if (byte > 1)
            Fail(at, "a flag of value " + std::to_string(byte) + " (0 or 1)");
        value = byte == 1;
    }
    void Pad(int count) { Skip(static_cast<size_t>(count)); }
    void TypeWord() { Skip(kWordSize); }
    void RuntimeWord() { Skip(kWordSize); }

    void Pool(StdLib::CharPool& pool) {
        const size_t at = Position();
        int32_t used = 0;
        Word(used);
        if (used < 0 || used > StdLib::CharPool::kCapacity)
            Fail(at, "a pool of " + std::to_string(used) + " characters (at most 1024)");
        const char* chars = reinterpret_cast<const char*>(Here());
        if (used > 0 && chars[used - 1] != '\0')
            Fail(at, "a pool whose last text has no NUL");
        // Texts count from the first character, after the length word. In the first campaign that
        // is 12: the campaign count, the type word and the pool's length come before it.
        m_textBase = Position();
        pool.Assign(chars, used);
        m_pool = &pool;
        Skip(StdLib::CharPool::kCapacity);
    }
    void BeginCampaign(Campaign& campaign) {
        // The base is set ahead of the level slots, because levels refer to each other while they
        // are being read. For the first campaign it is 4 + 1044 = 1048.
        m_levelBase = Position() + kLevelsOffset;
        m_campaign = &campaign;
    }

    // A text must be one whole text of the used part of its pool: starting where a text starts,
    // holding no NUL and followed by one.
    void Text(StdLib::PoolRef& ref) {
        const size_t at = Position();
        // The 64-bit difference goes negative for a position before the pool instead of wrapping.
        // With a base of 12, a stored 15 gives offset 3.
        const int64_t offset = static_cast<int64_t>(Get32()) - static_cast<int64_t>(m_textBase);
        const int32_t len = static_cast<int32_t>(Get32());
        // Whatever position an empty text carries is dropped, so it becomes the plain empty
        // reference.
        if (len == 0) {
            ref = StdLib::PoolRef();
            return;
        }
        if (len < 0)
            Fail(at, "a text of length " + std::to_string(len));
        const int64_t used = m_pool ? m_pool->GetPoolSize() : 0;
        // The NUL must lie in the used part too: with 7 used characters, offset 3 and length 3
        // pass, since the NUL is at 6. Without a pool, used is 0 and a text with a length fails.
        if (offset < 0 || offset + len >= used)
            Fail(at, "a text outside the used part of its pool");
        const char* start = m_pool->Data() + offset;
        if ((offset > 0 && start[-1] != '\0') || std::memchr(start, 0, static_cast<size_t>(len)) || start[len] != '\0')
            Fail(at, "a text that is not one whole text of its pool");
        ref = StdLib::PoolRef{static_cast<int32_t>(offset), len};
    }
    void LevelRef(int32_t& index) {
        const size_t at = Position();
        const int64_t offset = static_cast<int64_t>(Get32()) - static_cast<int64_t>(m_levelBase);
        // With a base of 1048, a stored 2272 is 1224 further on and so means level 1; a position
        // inside a slot leaves a remainder and fails.
        if (offset < 0 || offset % kLevelSize != 0 || offset / kLevelSize >= m_campaign->LevelCount())
            Fail(at, "a level reference that is not a used level slot of its campaign");
        index = static_cast<int32_t>(offset / kLevelSize);
    }
    void CurrentMission(StdLib::PoolRef& ref) {
        const size_t at = Position();
        Get32();
        // Only the length decides; the position word before it is ignored.
        if (Get32() != 0)
            Fail(at, "a current mission (an image holds none)");
        ref = StdLib::PoolRef();
    }

    template <class T, int N, class F>
    void List(const char* name, StackArray<T, N>& list, int slotSize, F&& each) {
        const size_t at = Position();
        int32_t count = 0;
        Word(count);
        // Lists nest, so the outer name is put back at the end and a later failure names the list
        // it belongs to.
        const char* outer = m_list;
        m_list = name;
        // The count must be checked before Resize and before N - count is used as a size below.
        if (count < 0 || count > N)
            Fail(at, std::to_string(count) + " entries where " + std::to_string(N) + " fit");
        const size_t slots = Position();
        list.Resize(count);
        for (T& entry : list) each(entry);
        // Checks that the entries took up exactly the slot size the layout states; otherwise the
        // skip over the unused slots would end in the wrong place.
        Assert(Position() - slots == static_cast<size_t>(count) * static_cast<size_t>(slotSize));
        Skip(static_cast<size_t>(N - count) * static_cast<size_t>(slotSize));
        m_list = outer;
    }

    // Callers pass the position noted before reading the field, as the cursor has already moved
    // past it.
    [[noreturn]] void Fail(size_t at, const std::string& what) const {
        throw CampaignImageError("at offset " + std::to_string(at) + " of the graph record (" +
                                 (m_list ? m_list : "graph") + "): " + what);
    }

private:
    size_t m_textBase = 0;
    size_t m_levelBase = 0;
    const StdLib::CharPool* m_pool = nullptr;
    const Campaign* m_campaign = nullptr;
    const char* m_list = nullptr;
};

// The level cache lists every level once, ascending by the pool position of its name.
void CheckLevelCache(const Campaign& campaign, int index) {
    const std::string where = "campaign " + std::to_string(index) + ": the level cache ";
    // Equal sizes and no repeated level together prove that every level is listed, since LevelRef
    // has already confined the indexes to used slots.
    if (campaign.levelCache.Size() != campaign.LevelCount())
        throw CampaignImageError(where + "does not hold every level");
    uint32_t seen = 0;
    for (int i = 0; i < campaign.levelCache.Size(); ++i) {
        const int32_t level = campaign.levelCache[i];
        // One bit stands for each level index, so levels 0 and 2 leave seen at 5. The 32-bit mask
        // requires indexes below 32.
        if (seen & (1u << level))
            throw CampaignImageError(where + "holds a level twice");
        seen |= 1u << level;
        // Compares offsets in the pool, not the letters of the names; equal offsets pass.
        if (i > 0 && campaign.LevelAt(level).levelName.offset < campaign.LevelAt(campaign.levelCache[i - 1]).levelName.offset)
            throw CampaignImageError(where + "is not ordered by name");
    }
}

}  // namespace

void CampaignGraphStruct::Relocate(ConstImage record, Localization::LocalizerText* localizer) {
    // Everything is read into a separate record, so an exception on the way leaves this graph as
    // it was.
    auto read = std::make_unique<CampaignGraphStruct>();
    ImageReader reader(record);
    TransferGraph(reader, *read);
    Assert(reader.Position() == kImageSize);

    for (int i = 0; i < read->CampaignCount(); ++i) {
        CheckLevelCache(read->CampaignAt(i), i);
        // The image's localizer word was skipped, so the pointer comes from the caller.
        read->CampaignAt(i).localizer = localizer;
    }
    // Beside the campaign indexes, -1 is accepted: with two campaigns, -1, 0 and 1 pass.
    if (read->currentCampaign < -1 || read->currentCampaign >= read->CampaignCount())
        throw CampaignImageError("current campaign " + std::to_string(read->currentCampaign) + " of " +
                                 std::to_string(read->CampaignCount()));
    // Validation must stay ahead of the assignment, which is the only step that changes this
    // graph.
    read->Validate();
    *this = *read;
}

}  // namespace Campaigns

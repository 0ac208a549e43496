// Writing the compiled image of a campaign graph.
#include <algorithm>
#include <bit>
#include <cstring>

#include "Game/Campaigns/CampaignGraphStruct.h"
#include "Game/Campaigns/GraphImageCursor.h"
#include "Game/Campaigns/GraphImageLayout.h"

namespace Campaigns {
namespace {

using namespace GraphImage;

// The bytes start as zeros: what is not written (padding, unused slots, words that only mean
// something in memory) stays zero, so that equal graphs give equal images.
class ImageWriter : public Cursor<std::uint8_t> {
public:
    explicit ImageWriter(CampaignGraphStruct::Image bytes) : Cursor(bytes) { std::fill(bytes.begin(), bytes.end(), 0); }

    void Word(int32_t value) { Put32(static_cast<uint32_t>(value)); }
    void Float(float value) { Put32(std::bit_cast<uint32_t>(value)); }
    void Bool(bool value) { PutByte(value ? 1 : 0); }
    void Pad(int count) { Skip(static_cast<size_t>(count)); }
    void TypeWord() { Skip(kWordSize); }
    void RuntimeWord() { Skip(kWordSize); }

    void Pool(const StdLib::CharPool& pool) {
        Word(pool.GetPoolSize());
        m_textBase = static_cast<uint32_t>(Position());
        if (Room(StdLib::CharPool::kCapacity) == StdLib::CharPool::kCapacity)
            std::memcpy(&m_bytes[m_pos], pool.Data(), static_cast<size_t>(pool.GetPoolSize()));
        Skip(StdLib::CharPool::kCapacity);
    }
    void BeginCampaign(const Campaign&) { m_levelBase = static_cast<uint32_t>(Position()) + kLevelsOffset; }
    // Texts are offsets from the record's start; the empty text is all zeros.
    void Text(const StdLib::PoolRef& ref) {
        Put32(ref.IsEmpty() ? 0 : m_textBase + static_cast<uint32_t>(ref.offset));
        Put32(ref.IsEmpty() ? 0 : static_cast<uint32_t>(ref.len));
    }
    void LevelRef(int32_t index) { Put32(m_levelBase + static_cast<uint32_t>(index) * kLevelSize); }
    // A level being played belongs to the running game, never to an image.
    void CurrentMission(const StdLib::PoolRef&) { Skip(kTextSize); }

    template <class T, int N, class F>
    void List(const char*, const StackArray<T, N>& list, int slotSize, F&& each) {
        Word(list.Size());
        const size_t slots = Position();
        for (const T& entry : list) each(entry);
        Assert(Position() - slots == static_cast<size_t>(list.Size()) * static_cast<size_t>(slotSize));
        Skip(static_cast<size_t>(N - list.Size()) * static_cast<size_t>(slotSize));
    }

private:
    uint32_t m_textBase = 0;
    uint32_t m_levelBase = 0;
};

}  // namespace

void CampaignGraphStruct::WriteImage(Image record) const {
    ImageWriter writer(record);
    TransferGraph(writer, *this);
    Assert(writer.Position() == kImageSize);
}

}  // namespace Campaigns

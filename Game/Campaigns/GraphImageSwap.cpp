// The compiled image of a campaign graph in the other byte order.
#include <memory>

#include "Game/Campaigns/CampaignGraphStruct.h"
#include "Game/Campaigns/GraphImageCursor.h"
#include "Game/Campaigns/GraphImageLayout.h"

namespace Campaigns {
namespace {

using namespace GraphImage;

// Every slot of every list is turned, used or not: the counts are never needed, so the image
// may be in either order and the operation is its own inverse. The layout is driven over a
// scratch record whose values are not looked at.
class ByteOrderSwap : public Cursor<std::uint8_t> {
public:
    explicit ByteOrderSwap(CampaignGraphStruct::Image bytes) : Cursor(bytes) {}

    template <class T>
    void Word(T&) { Swap32(); }
    void Float(float&) { Swap32(); }
    void Bool(bool&) { Skip(1); }
    void Pad(int count) { Skip(static_cast<size_t>(count)); }
    void TypeWord() { Skip(kWordSize); }
    void RuntimeWord() { Swap32(); }
    void Pool(StdLib::CharPool&) {
        Swap32();
        Skip(StdLib::CharPool::kCapacity);
    }
    void BeginCampaign(Campaign&) {}
    void Text(StdLib::PoolRef&) {
        Swap32();
        Swap32();
    }
    void LevelRef(int32_t&) { Swap32(); }
    void CurrentMission(StdLib::PoolRef& ref) { Text(ref); }

    template <class T, int N, class F>
    void List(const char*, StackArray<T, N>&, int, F&& each) {
        Swap32();
        const auto scratch = std::make_unique<T>();
        for (int i = 0; i < N; ++i) each(*scratch);
    }
};

}  // namespace

void CampaignGraphStruct::SwapByteOrder(Image record) {
    const auto scratch = std::make_unique<CampaignGraphStruct>();
    ByteOrderSwap swap(record);
    TransferGraph(swap, *scratch);
    Assert(swap.Position() == kImageSize);
}

}  // namespace Campaigns

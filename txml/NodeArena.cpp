#include "txml/NodeArena.h"

#include <memory>
#include <new>

namespace TXML {

namespace {
// Blocks grow from 64 KB to 1 MB: a small document wastes little, a large one needs few blocks,
// and no block is so large that the C library maps and unmaps it on its own each time.
constexpr size_t kFirstBlockBytes = 64 * 1024;
constexpr size_t kLargestBlockBytes = 1024 * 1024;

// A string this long keeps its characters inside itself and owns no memory.
const size_t kShortTextLength = std::string().capacity();

// Room for one more, made before the object is, so that recording it cannot fail afterwards.
template <class T>
void RoomForOneMore(std::vector<T*>& list) {
    if (list.size() == list.capacity())
        list.reserve(list.empty() ? 64 : list.size() * 2);
}
}  // namespace

struct NodeArena::Block {
    Block* previous;
};

NodeArena* NodeArena::Create() {
    auto* arena = new NodeArena();
    arena->nextBlockSize = kFirstBlockBytes;
    return arena;
}

NodeArena::~NodeArena() {
    for (std::string* text : heapTexts)
        std::destroy_at(text);
    for (LongText* text : longTexts)
        text->Destroy();
    for (ByteArray* bytes : byteArrays)
        std::destroy_at(bytes);
    while (blocks != nullptr) {
        Block* previous = blocks->previous;
        ::operator delete(static_cast<void*>(blocks));
        blocks = previous;
    }
}

void NodeArena::Release() {
    if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

const std::string* NodeArena::KeepText(std::string_view text) {
    if (text.size() > kShortTextLength)
        RoomForOneMore(heapTexts);
    auto* kept = ::new (Take(sizeof(std::string))) std::string(text);
    if (text.size() > kShortTextLength)
        heapTexts.push_back(kept);
    return kept;
}

KeptText NodeArena::KeepValueText(std::string_view text) {
    if (text.size() <= kShortTextLength)
        return KeptText(KeepText(text));
    RoomForOneMore(longTexts);
    LongText* kept = LongText::MakeIn(Take(LongText::BytesFor(text.size())), text);
    longTexts.push_back(kept);
    return KeptText(static_cast<const LongText*>(kept));
}

ByteArray* NodeArena::KeepBytes(ByteArray&& bytes) {
    RoomForOneMore(byteArrays);
    auto* kept = ::new (Take(sizeof(ByteArray))) ByteArray(std::move(bytes));
    byteArrays.push_back(kept);
    return kept;
}

void* NodeArena::TakeNewBlock(size_t bytes) {
    constexpr size_t header = (sizeof(Block) + kAlign - 1) & ~(kAlign - 1);
    if (bytes + header > nextBlockSize) {
        // A block of its own, linked behind the current one, which stays in use.
        auto* own = static_cast<Block*>(::operator new(bytes + header));
        if (blocks == nullptr) {
            own->previous = nullptr;
            blocks = own;
        } else {
            own->previous = blocks->previous;
            blocks->previous = own;
        }
        return reinterpret_cast<char*>(own) + header;
    }
    const size_t size = nextBlockSize;
    auto* block = static_cast<Block*>(::operator new(size));
    block->previous = blocks;
    blocks = block;
    if (nextBlockSize < kLargestBlockBytes)
        nextBlockSize *= 2;
    char* start = reinterpret_cast<char*>(block) + header;
    next = start + bytes;
    limit = reinterpret_cast<char*>(block) + size;
    return start;
}

}  // namespace TXML

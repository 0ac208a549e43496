#include "engine/stb/StbImage.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace xPlatform {
namespace {

thread_local PictureBudget* t_pictureBudget = nullptr;

// Each block carries its size before it, so that a free or a growth gives back what it took.
constexpr std::size_t BUDGET_HEADER = alignof(std::max_align_t);

bool PictureBudgetTakes(std::size_t more, std::size_t less) {
    PictureBudget* budget = t_pictureBudget;
    if (!budget) return true;
    const std::size_t after = budget->held - less + more;
    if (more > budget->limit || after > budget->limit) {
        if (!budget->refused) budget->refused = more > budget->limit ? more : after;
        return false;
    }
    budget->held = after;
    return true;
}

// The bytes stb reads through its calls. The context's own buffer is the one the first call fills
// (stb fills it before anything else): a refill of it may come short at the end of the data, as stb
// asks for a whole buffer, and only one that finds nothing left means a byte was wanted past the
// end; a read into the decoder's own memory (a row, a chunk) must come whole.
struct PictureSource {
    const stbi_uc* data = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
    const char* buffer = nullptr;
    bool cutShort = false;
};

int ReadPicture(void* user, char* into, int wanted) {
    auto& source = *static_cast<PictureSource*>(user);
    if (!source.buffer) source.buffer = into;
    const std::size_t left = source.size - source.at;
    const std::size_t count = wanted > 0 ? std::min(left, static_cast<std::size_t>(wanted)) : 0;
    if (wanted > 0 && (count == 0 || (count < static_cast<std::size_t>(wanted) && into != source.buffer))) source.cutShort = true;
    std::memcpy(into, source.data + source.at, count);
    source.at += count;
    return static_cast<int>(count);
}

// A skip past the end reads nothing (a BMP's last row may lack its padding); a read after it finds
// nothing left.
void SkipPicture(void* user, int count) {
    auto& source = *static_cast<PictureSource*>(user);
    if (count < 0)
        source.at -= std::min(source.at, static_cast<std::size_t>(-static_cast<long long>(count)));
    else
        source.at += std::min(source.size - source.at, static_cast<std::size_t>(count));
}

int PictureAtEnd(void* user) {
    const auto& source = *static_cast<PictureSource*>(user);
    return source.at >= source.size;
}

}  // namespace

void SetPictureBudget(PictureBudget* budget) { t_pictureBudget = budget; }

void* PictureMalloc(std::size_t size) {
    if (size > SIZE_MAX - BUDGET_HEADER || !PictureBudgetTakes(size, 0)) return nullptr;
    auto* block = static_cast<unsigned char*>(std::malloc(size + BUDGET_HEADER));
    if (!block) {
        PictureBudgetTakes(0, size);
        return nullptr;
    }
    *reinterpret_cast<std::size_t*>(block) = size;
    return block + BUDGET_HEADER;
}

void PictureFree(void* p) {
    if (!p) return;
    unsigned char* block = static_cast<unsigned char*>(p) - BUDGET_HEADER;
    PictureBudgetTakes(0, *reinterpret_cast<std::size_t*>(block));
    std::free(block);
}

void* PictureRealloc(void* p, std::size_t size) {
    if (!p) return PictureMalloc(size);
    unsigned char* block = static_cast<unsigned char*>(p) - BUDGET_HEADER;
    const std::size_t old = *reinterpret_cast<std::size_t*>(block);
    if (size > SIZE_MAX - BUDGET_HEADER || !PictureBudgetTakes(size, old)) return nullptr;
    auto* grown = static_cast<unsigned char*>(std::realloc(block, size + BUDGET_HEADER));
    if (!grown) {
        PictureBudgetTakes(old, size);
        return nullptr;
    }
    *reinterpret_cast<std::size_t*>(grown) = size;
    return grown + BUDGET_HEADER;
}

bool PictureInfo(const stbi_uc* data, int size, int& width, int& height, int& channels) {
    if (!stbi_info_from_memory(data, size, &width, &height, &channels)) return false;
    // The lowest height has no positive twin: it stays negative, and the caller's size check refuses it.
    const bool bmp = size >= 2 && data[0] == 'B' && data[1] == 'M';
    if (bmp && height < 0 && height != INT_MIN) height = -height;
    return true;
}

stbi_uc* PictureLoad(const stbi_uc* data, int size, int& width, int& height, int& channels, int wanted, bool& cutShort) {
    PictureSource source;
    source.data = data;
    source.size = size > 0 ? static_cast<std::size_t>(size) : 0;
    static const stbi_io_callbacks calls = {ReadPicture, SkipPicture, PictureAtEnd};
    stbi_uc* pixels = stbi_load_from_callbacks(&calls, &source, &width, &height, &channels, wanted);
    cutShort = source.cutShort;
    return pixels;
}

}  // namespace xPlatform

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STBI_MALLOC(size) xPlatform::PictureMalloc(size)
#define STBI_REALLOC(p, size) xPlatform::PictureRealloc(p, size)
#define STBI_FREE(p) xPlatform::PictureFree(p)
#include <stb/stb_image.h>

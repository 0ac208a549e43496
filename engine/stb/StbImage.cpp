#include "engine/stb/StbImage.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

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

/*
 * Holds an image as rows of 32-bit pixels and loads, saves, fills and resizes it. Loading and
 * saving open the disk stream here and leave the format to the given loader or saver. Enlarge
 * interpolates between neighbouring pixels and Shrink averages boxes of them; both build a new
 * pixel array from the old one and swap it in at the end.
 */
#include "StdLibrary/IO/RAWBitmap.h"

#include <algorithm>
#include <cmath>

#include "StdLibrary/IO/FileStreamIn.h"
#include "StdLibrary/IO/FileStreamOut.h"
#include "StdLibrary/Std/Assert.h"

namespace StdLib {

namespace {

uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

}  // namespace

bool RAWBitmap::Create(int width, int height) {
    // Runs before the checks, so a refused size leaves the bitmap empty rather than as it was.
    Free();
    if (width < 0 || height < 0) return false;
    // Multiplied in 64 bits, where two non-negative ints cannot overflow. A side of 0 is accepted
    // and gives no pixels.
    const uint64_t count = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    if (count >= kMaxPixels) return false;
    m_pixels.assign(static_cast<size_t>(count), 0u);
    m_info.width = width;
    m_info.height = height;
    return true;
}

void RAWBitmap::Free() {
    // Swapping with a temporary gives the memory back; clear would keep the capacity.
    std::vector<uint32_t>().swap(m_pixels);
    m_info = Info{};
}

// Only the bits set in the mask change: color 0x11223344 with mask 0x0000FF00 turns 0xAABBCCDD
// into 0xAABB33DD. Returns the number of pixels visited, whether or not their values changed.
int RAWBitmap::Fill(uint32_t color, uint32_t mask) {
    if (mask == 0) return 0;
    if (mask == 0xFFFFFFFFu) {
        std::fill(m_pixels.begin(), m_pixels.end(), color);
    } else {
        for (uint32_t& pixel : m_pixels) pixel = (color & mask) | (pixel & ~mask);
    }
    return static_cast<int>(m_pixels.size());
}

bool RAWBitmap::LoadFromFile(const char* fileName, IRAWLoader& loader) {
    // The old image is gone even when the file then fails to open or load.
    Free();
    if (!fileName || !*fileName) return false;
    FileStreamIn stream;
    if (!stream.Open(fileName)) return false;
    return loader.Load(stream, *this);
}

bool RAWBitmap::SaveToFile(const char* fileName, IRAWSaver& saver, std::string* why) const {
    if (why) why->clear();
    if (!fileName || !*fileName) return false;
    FileStreamOut stream;
    bool saved = stream.Open(fileName);
    if (saved && !saver.Save(stream, *this)) {
        // Read before the discard, which forgets it.
        if (why) *why = stream.ErrorText();
        // Needed explicitly: on a plain return the stream's destructor would commit the partial
        // file.
        stream.Discard();
        return false;
    }
    // The saver's success is not enough; the old file is replaced only if the commit succeeds too.
    saved = saved && stream.Commit();
    if (!saved && why) *why = stream.ErrorText();
    return saved;
}

uint32_t RAWBitmap::GetColorCycled(int x, int y) const {
    AssertEx(m_info.width > 0, "Cannot get color from empty image");
    AssertEx(m_info.height > 0, "Cannot get color from empty image");
    if (m_info.width <= 0 || m_info.height <= 0) return 0;
    // Coordinates past the right or bottom edge wrap round: with a width of 4, column 5 reads
    // column 1.
    const uint32_t cx = static_cast<uint32_t>(x) % static_cast<uint32_t>(m_info.width);
    const uint32_t cy = static_cast<uint32_t>(y) % static_cast<uint32_t>(m_info.height);
    return m_pixels[static_cast<size_t>(cy) * static_cast<size_t>(m_info.width) + cx];
}

uint32_t RAWBitmap::GetColorSafe(int x, int y) const {
    Assert(ValidRange(x, y));
    // Repeats the asserted condition, so that execution going on past the assertion still reads no
    // pixel out of range.
    if (!ValidRange(x, y)) return 0;
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_info.width) + static_cast<size_t>(x)];
}

// Blends the four pixels around the point by their nearness: x = 2.25 weighs column 2 by 0.75 and
// column 3 by 0.25, and y does the same for rows.
uint32_t RAWBitmap::SampleBilinear(float x, float y) const {
    const float x0f = std::floor(x);
    const float y0f = std::floor(y);
    const float fx = x - x0f;
    const float fy = y - y0f;
    const float gx = 1.0f - fx;
    const float gy = 1.0f - fy;
    const int x0 = static_cast<int>(x0f);
    const int y0 = static_cast<int>(y0f);
    struct Neighbour {
        uint32_t pixel;
        float first;
        float second;
    };
    const Neighbour neighbours[4] = {
        {GetColorCycled(x0, y0), gx, gy},
        {GetColorCycled(x0 + 1, y0), fx, gy},
        {GetColorCycled(x0, y0 + 1), gx, fy},
        {GetColorCycled(x0 + 1, y0 + 1), fx, fy},
    };
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t sum = 0;
        for (const Neighbour& n : neighbours) {
            // Fractions are dropped after each of the two weights. Four neighbours of 255 at a
            // midpoint give 127, then 63 each, so the sum is 252.
            const uint32_t weighted = static_cast<uint32_t>(static_cast<float>(Channel(n.pixel, shift)) * n.first) & 0xFFu;
            sum += static_cast<uint32_t>(static_cast<float>(weighted) * n.second);
        }
        result |= (sum & 0xFFu) << shift;
    }
    return result;
}

// The box includes x0 and y0 but not x1 and y1. Parts beyond the right or bottom edge repeat the
// last column or row and count in the area; the start must not be negative, as only the upper side
// is clamped.
uint32_t RAWBitmap::AverageBox(int x0, int y0, int x1, int y1) const {
    const int64_t area = static_cast<int64_t>(x1 - x0) * static_cast<int64_t>(y1 - y0);
    if (area <= 0 || Empty()) return 0;
    uint64_t sums[4] = {0, 0, 0, 0};
    for (int x = x0; x < x1; ++x) {
        for (int y = y0; y < y1; ++y) {
            const uint32_t pixel = GetColorSafe(std::min(x, m_info.width - 1), std::min(y, m_info.height - 1));
            for (int c = 0; c < 4; ++c) sums[c] += Channel(pixel, c * 8);
        }
    }
    uint32_t result = 0;
    // Whole-number division drops the remainder: channel values 10, 20, 30 and 41 average to 25.
    for (int c = 0; c < 4; ++c) result |= (static_cast<uint32_t>(sums[c] / static_cast<uint64_t>(area)) & 0xFFu) << (c * 8);
    return result;
}

bool RAWBitmap::Enlarge(int newWidth, int newHeight) {
    AssertEx(newWidth <= kMaxEnlargedSide, "width of resized image is too big");
    AssertEx(newHeight <= kMaxEnlargedSide, "height of resized image is too big");
    if (newWidth > kMaxEnlargedSide || newHeight > kMaxEnlargedSide || newWidth < 1 || newHeight < 1 || Empty())
        return false;
    // A side of 1 takes the first column or row (the scale would divide by zero).
    const float sx = newWidth > 1 ? static_cast<float>(m_info.width - 1) / static_cast<float>(newWidth - 1) : 0.0f;
    // Both scales map first pixel to first and last to last: going from 3 rows to 5 gives 2 / 4 =
    // 0.5, so the samples lie at 0, 0.5, 1, 1.5 and 2.
    const float sy = newHeight > 1 ? static_cast<float>(m_info.height - 1) / static_cast<float>(newHeight - 1) : 0.0f;
    std::vector<uint32_t> pixels(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight));
    for (int j = 0; j < newHeight; ++j)
        for (int i = 0; i < newWidth; ++i)
            pixels[static_cast<size_t>(j) * static_cast<size_t>(newWidth) + static_cast<size_t>(i)] =
                SampleBilinear(static_cast<float>(i) * sx, static_cast<float>(j) * sy);
    // Sampling reads the old pixels and the old size, so both change only after the loops.
    m_pixels.swap(pixels);
    m_info.width = newWidth;
    m_info.height = newHeight;
    return true;
}

bool RAWBitmap::Shrink(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1 || Empty()) return false;
    const float sx = static_cast<float>(m_info.width) / static_cast<float>(newWidth);
    const float sy = static_cast<float>(m_info.height) / static_cast<float>(newHeight);
    std::vector<uint32_t> pixels(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight));
    for (int i = 0; i < newWidth; ++i) {
        // Each box starts where the one before ends. Going from 5 columns to 2, the scale is 2.5
        // and the boxes are columns 0 to 1 and 2 to 4.
        int x0 = static_cast<int>(static_cast<float>(i) * sx);
        int x1 = static_cast<int>(static_cast<float>(i + 1) * sx);
        // A scale below 1 can give an empty box, which is widened to one pixel: 2 columns to 4
        // reads columns 0, 0, 1, 1.
        if (x1 == x0) x1 = x0 + 1;
        for (int j = 0; j < newHeight; ++j) {
            int y0 = static_cast<int>(static_cast<float>(j) * sy);
            int y1 = static_cast<int>(static_cast<float>(j + 1) * sy);
            if (y1 == y0) y1 = y0 + 1;
            pixels[static_cast<size_t>(j) * static_cast<size_t>(newWidth) + static_cast<size_t>(i)] = AverageBox(x0, y0, x1, y1);
        }
    }
    m_pixels.swap(pixels);
    m_info.width = newWidth;
    m_info.height = newHeight;
    return true;
}

void SwapRedBlue(RAWBitmap& bitmap) {
    uint32_t* pixels = bitmap.Pixels();
    const size_t count = static_cast<size_t>(bitmap.Width()) * static_cast<size_t>(bitmap.Height());
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        // Exchanges bits 0 to 7 with bits 16 to 23 and keeps the rest: 0x11223344 becomes
        // 0x11443322. A second call restores the image.
        pixels[i] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    }
}

}  // namespace StdLib

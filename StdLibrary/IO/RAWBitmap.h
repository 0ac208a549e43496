#pragma once
// A plain 32-bit picture in memory, for the pixels the game handles on the processor side: the
// save screenshot and the minimap go through one on their way to a file. Pixels are A8R8G8B8
// (alpha in bits 24 to 31, then red, green, blue; in memory blue, green, red, alpha), rows from
// the top, each exactly width × 4 bytes. Pixel (x, y) is element y × width + x.
//
// Pictures are read and written through the loader and saver interfaces (RAWCodecs.h).
// Programming errors (reading an empty bitmap, a pixel outside it, a size past 8192 for Enlarge)
// go through the assertion box; after it the call answers 0 or changes nothing, and never reads
// outside the pixels.
#include <cstdint>
#include <string>
#include <vector>

namespace StdLib {

class IStreamIn;
class IStreamOut;
class RAWBitmap;

class IRAWLoader {
public:
    virtual ~IRAWLoader() = default;
    // Reads a picture from the stream (at its start) into the bitmap.
    virtual bool Load(IStreamIn& stream, RAWBitmap& bitmap) = 0;
};

class IRAWSaver {
public:
    virtual ~IRAWSaver() = default;
    // Writes the bitmap to the stream as the saver's file format.
    virtual bool Save(IStreamOut& stream, const RAWBitmap& bitmap) = 0;
};

class RAWBitmap {
public:
    struct Info {
        int32_t width = 0;
        int32_t height = 0;
    };
    // The largest side Enlarge makes.
    static constexpr int kMaxEnlargedSide = 8192;
    // Create refuses this many pixels or more (the allocation the original could not meet).
    static constexpr uint64_t kMaxPixels = 0x40000000u;

    RAWBitmap() = default;
    RAWBitmap(int width, int height) { Create(width, height); }
    RAWBitmap(const char* fileName, IRAWLoader& loader) { LoadFromFile(fileName, loader); }

    // Frees the old pixels and makes width × height new ones (zero). A negative size or
    // kMaxPixels pixels or more is refused: the bitmap is left empty and the answer is false.
    bool Create(int width, int height);
    // Releases the pixels; the size becomes 0 × 0.
    void Free();
    bool Empty() const { return m_pixels.empty(); }

    const Info& GetInfo() const { return m_info; }
    int Width() const { return m_info.width; }
    int Height() const { return m_info.height; }
    uint32_t* Pixels() { return m_pixels.data(); }
    const uint32_t* Pixels() const { return m_pixels.data(); }
    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(m_pixels.data()); }
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(m_pixels.data()); }

    // Mask 0: nothing, answers 0. Mask 0xFFFFFFFF: every pixel becomes `color`. Otherwise every
    // pixel becomes (color & mask) | (pixel & ~mask). Answers the pixels visited.
    int Fill(uint32_t color, uint32_t mask);

    // Frees the bitmap first; false for a null or empty name or a file that does not open, else
    // the loader's answer.
    bool LoadFromFile(const char* fileName, IRAWLoader& loader);
    // False for a null or empty name, a file that cannot be created, a saver that fails or a file
    // that does not reach the disk whole (an old file of the name is then left as it was); `why`,
    // when given, then takes the system's reason ("" when none is known).
    bool SaveToFile(const char* fileName, IRAWSaver& saver, std::string* why = nullptr) const;

    // The pixel at (x mod width, y mod height), the coordinates taken as unsigned.
    uint32_t GetColorCycled(int x, int y) const;
    // The pixel at (x, y), which must lie inside.
    uint32_t GetColorSafe(int x, int y) const;
    // The four neighbours of (x, y) weighted by their distance, wrapping round the edges.
    uint32_t SampleBilinear(float x, float y) const;
    // The mean of each channel over x0 <= x < x1, y0 <= y < y1 (the edge pixels repeat past the
    // picture), by integer division.
    uint32_t AverageBox(int x0, int y0, int x1, int y1) const;

    // Resamples to a larger picture (bilinear); sides above 8192 fail their assertion ("width of
    // resized image is too big", "height ...") and change nothing. False when nothing changed.
    bool Enlarge(int newWidth, int newHeight);
    // Resamples to a smaller picture, each new pixel the mean of the box it covers. False (and
    // nothing changed) for an empty bitmap or a side below 1.
    bool Shrink(int newWidth, int newHeight);

private:
    bool ValidRange(int x, int y) const { return x >= 0 && y >= 0 && x < m_info.width && y < m_info.height; }

    Info m_info;
    std::vector<uint32_t> m_pixels;
};

// Exchanges the red and blue bytes of every pixel.
void SwapRedBlue(RAWBitmap& bitmap);

}  // namespace StdLib

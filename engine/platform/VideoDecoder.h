#pragma once
// The video decoder. The game reaches the outside Ogg Theora decoder through one exported
// function, getTheoraInterface, and the operations of the object it hands back. No decoder exists
// here: this fake one is linked in (never loaded by a file name) and offers the same operations.
// It reads the whole stream through the game's callbacks when a video is opened and then "plays"
// one update for every 4 KiB read (a 12 KiB video plays three updates; a test may set another
// count); nothing is decoded or shown. What the game asks of it - opening, starting, each update,
// drawing, the volume, device loss and restoration, closing - is written to its log.
//
// Robust against any stream: a read answering more than it was asked for counts what was asked,
// and reading stops at the size the stream reports (at most MAX_BYTES), so a stream that never
// ends cannot hold the decoder.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace xPlatform::xTheora {

// The callbacks of a stream, in the order the game hands them over.
struct eStreamCallbacks {
    // The engine stream the others work on.
    void* stream = nullptr;
    // Closes (deletes) the engine stream.
    void (*close)(void* stream) = nullptr;
    // Reads up to `size` bytes into the buffer; 0 at the end.
    size_t (*read)(void* stream, void* buffer, size_t size) = nullptr;
    // To an absolute position; true when done.
    bool (*seek)(void* stream, size_t position) = nullptr;
    size_t (*tell)(void* stream) = nullptr;
    // The stream's total size.
    size_t (*size)(void* stream) = nullptr;
};

// An open video.
class eVideoStream {
public:
    size_t Bytes() const { return m_bytes; }
    // Updates left before the end.
    int UpdatesLeft() const { return m_left; }
    bool Playing() const { return m_playing; }
    int Volume() const { return m_volume; }

private:
    friend class eDecoder;
    eStreamCallbacks m_callbacks;
    size_t m_bytes = 0;
    int m_updates = 0;
    int m_left = 0;
    bool m_playing = false;
    int m_volume = 100;
};

class eDecoder {
public:
    static constexpr size_t BYTES_PER_UPDATE = 4096;
    static constexpr size_t MAX_BYTES = size_t{1} << 30;
    // The log keeps at least the latest LOG_LINES lines, and never more than twice as many.
    static constexpr size_t LOG_LINES = 4096;

    virtual ~eDecoder();

    // 1: the game is done with the decoder (it may be initialised again).
    virtual void Release();
    // 2: with the render window and device; false without a window.
    virtual bool Initialise(int window, void* device, int reserved);
    // 3: reads the stream whole; null before Initialise, without a read callback, or for a stream
    // of no bytes (its close callback is not called then: the caller still owns it).
    virtual eVideoStream* Open(const eStreamCallbacks& callbacks, int mode);
    // 5: closes the engine stream through its callback and forgets the video.
    virtual void Close(eVideoStream* stream);
    // 6: plays from the start (again); false for no video.
    virtual bool Start(eVideoStream* stream);
    // 9: 1 while the video plays (one update used up), 0 once it has ended.
    virtual int Update(eVideoStream* stream);
    // 10: draws the current frame (all -1: the whole screen).
    virtual void Draw(eVideoStream* stream, int x, int y, int width, int height);
    // 12: volume in percent, kept within 0..100.
    virtual void SetVolume(eVideoStream* stream, int percent);
    // 13, 14.
    virtual void DeviceRestored();
    virtual void DeviceLost();

    bool Initialised() const { return m_initialised; }
    // The videos open, in the order opened.
    std::vector<const eVideoStream*> Streams() const;

    // --- test hooks ----------------------------------------------------------------------------
    // Updates a video plays: 0 (the start) is one for every 4 KiB read, rounded up.
    void SetUpdatesPerVideo(int updates) { m_fixedUpdates = updates < 0 ? 0 : updates; }
    // "initialise", "open <bytes>", "start", "update 1"/"update 0", "draw x y w h", "volume n",
    // "close", "device_lost", "device_restored", "release"; the oldest lines go once the log holds
    // 2 * LOG_LINES, so a video that loops for hours keeps it bounded.
    const std::vector<std::string>& Log() const { return m_log; }
    void ClearLog() { m_log.clear(); }
    // Closes what is open (their close callbacks run), uninitialised, no fixed count, empty log.
    void Reset();

private:
    bool Owns(const eVideoStream* stream) const;
    void Record(std::string line);

    bool m_initialised = false;
    int m_fixedUpdates = 0;
    std::vector<std::unique_ptr<eVideoStream>> m_streams;
    std::vector<std::string> m_log;
};

// The decoder object, one for the process.
eDecoder* getTheoraInterface();

}  // namespace xPlatform::xTheora

#pragma once
// The screen: headless, so it is a record of the window handle, the size, the full-screen flag
// and whether the render device exists. Create() makes the device: it sends event 11024
// (eScreenSizeEventData, writable) with the size about to be used, takes what the handlers left
// and marks the device as existing. The headless default is 1024 x 768, windowed.
//
// xRender::screen_info lists the display modes of the (headless) adapter: 800 x 600,
// 1024 x 768, 1280 x 1024; multisampling levels 2 and 4 are supported. The desktop (the system's
// screen metrics) is 1920 x 1080, a size none of the modes has. Tests may give other modes and
// another desktop. xRender::screen_options puts the options "video/screen/resolution" and
// "video/screen/full_screen" in force on the screen.
#include <cstdint>
#include <vector>

#include "engine/core/EventData.h"

namespace xRender {

// Event 11024: the screen size about to be used; handlers may change it.
class eScreenSizeEventData : public eEventData {
public:
    eScreenSizeEventData(int32_t w, int32_t h) : width(w), height(h) {}
    const char* ClassName() const override { return "class xRender::eScreenSizeEventData"; }
    int32_t width;
    int32_t height;
};

inline constexpr int EV_SCREEN_SIZE = 11024;
inline constexpr int EV_TEXTURES_RELEASED = 11016;
inline constexpr int EV_DEVICE_RESTORED = 11019;
inline constexpr int EV_DEVICE_LOST = 11020;

class eScreen {
public:
    static constexpr int DEFAULT_WIDTH = 1024;
    static constexpr int DEFAULT_HEIGHT = 768;
    // Flags bit 0: full screen.
    static constexpr uint32_t FLAG_FULL_SCREEN = 1;

    // Makes the render device (again): event 11024, then the size the handlers left.
    void Create();
    // Gives up the device (the screen keeps its size).
    void Release() { m_device = false; }
    // Resets the device as applying screen options or a lost device does: 11016 (textures
    // released), 11020 (device lost), the device made again, 11019 (device restored).
    void ResetDevice();
    bool DeviceExists() const { return m_device; }

    // The main window's handle (0 before the application made it).
    int Window() const { return m_window; }
    void SetWindow(int handle) { m_window = handle; }

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Asks for another size (an applied resolution): event 11024 again, then the result.
    void Resize(int width, int height);
    uint32_t Flags() const { return m_flags; }
    bool FullScreen() const { return (m_flags & FLAG_FULL_SCREEN) != 0; }
    void SetFullScreen(bool on);

    // Back to the headless default without a device (tests).
    void Reset();

private:
    int m_window = 0;
    int m_width = DEFAULT_WIDTH;
    int m_height = DEFAULT_HEIGHT;
    uint32_t m_flags = 0;
    bool m_device = false;
};

struct eDisplayMode {
    int width;
    int height;
};

class eScreenInfo {
public:
    const std::vector<eDisplayMode>& Modes() const;
    // Levels 2 and 4, windowed or not.
    bool MultiSampleSupported(int level, bool windowed) const;
    // The desktop's size (the system's screen width and height).
    eDisplayMode Desktop() const { return m_desktop; }

    // Other modes and desktop (tests); Reset puts the headless ones back.
    void SetModes(std::vector<eDisplayMode> modes);
    void SetDesktop(eDisplayMode desktop) { m_desktop = desktop; }
    void Reset();

private:
    std::vector<eDisplayMode> m_modes{{800, 600}, {1024, 768}, {1280, 1024}};
    eDisplayMode m_desktop{1920, 1080};
};

class eScreenOptions {
public:
    // Reads "video/screen/resolution" ("<width>x<height>"; another text leaves the size) and
    // "video/screen/full_screen" and gives them to the screen; counts the times it ran.
    void ApplyChanges();
    int Applied() const { return m_applied; }
    void Reset() { m_applied = 0; }

private:
    int m_applied = 0;
};

extern eScreen screen;
extern eScreenInfo screen_info;
extern eScreenOptions screen_options;

}  // namespace xRender

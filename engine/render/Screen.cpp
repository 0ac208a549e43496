/*
 * Keeps the headless screen's state and announces changes to it by events. Create and the applied
 * options both go through Resize, where handlers may rewrite the proposed size before it is
 * stored.
 */
#include "engine/render/Screen.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "engine/core/Event.h"
#include "engine/dda/Service.h"

namespace xRender {

eScreen screen;
eScreenInfo screen_info;
eScreenOptions screen_options;

void eScreen::Create() {
    // Runs before the device is marked, so on a first Create the handlers of the size event still
    // see DeviceExists() as false.
    Resize(m_width, m_height);
    m_device = true;
}

void eScreen::ResetDevice() {
    eEvent(EV_TEXTURES_RELEASED).Send();
    // Must come before the restored event: operations answer this one with Release and the other
    // with Restore.
    eEvent(EV_DEVICE_LOST).Send();
    // Made again at once: headless, nothing keeps it from coming back.
    m_device = true;
    eEvent(EV_DEVICE_RESTORED).Send();
}

void eScreen::Resize(int width, int height) {
    auto* data = new eScreenSizeEventData(width, height);
    // A named local, so the event is still alive when the data is read back after Send.
    eEvent event(EV_SCREEN_SIZE, data);
    event.Send();
    // A handler that made no sense of the size leaves the old one.
    if (data->width > 0 && data->height > 0) {
        m_width = data->width;
        m_height = data->height;
    }
}

void eScreen::SetFullScreen(bool on) {
    if (on) {
        m_flags |= FLAG_FULL_SCREEN;
    } else {
        m_flags &= ~FLAG_FULL_SCREEN;
    }
}

void eScreen::Reset() { *this = eScreen(); }

const std::vector<eDisplayMode>& eScreenInfo::Modes() const { return m_modes; }

void eScreenInfo::SetModes(std::vector<eDisplayMode> modes) { m_modes = std::move(modes); }

void eScreenInfo::Reset() { *this = eScreenInfo(); }

namespace {

// "<width>x<height>" with two positive numbers and nothing else.
bool ParseResolution(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    const char* end = text.data() + text.size();
    auto w = std::from_chars(text.data(), text.data() + x, width);
    auto h = std::from_chars(text.data() + x + 1, end, height);
    // from_chars stops at the first character that is not part of the number, so the pointer
    // checks refuse leftovers: "1024x768" passes, "1024x768p" stops before the "p" and fails. The
    // outputs may be partly written even when the answer is false.
    return w.ec == std::errc() && w.ptr == text.data() + x && h.ec == std::errc() && h.ptr == end && width > 0 &&
           height > 0;
}

}  // namespace

void eScreenOptions::ApplyChanges() {
    ++m_applied;
    string resolution;
    int width = 0;
    int height = 0;
    // An unchanged size is skipped, so applying the same options again sends no size event.
    if (xDda::xService::Get("video/screen/resolution", resolution) && ParseResolution(resolution, width, height) &&
        (width != screen.Width() || height != screen.Height()))
        screen.Resize(width, height);
    bool full = false;
    if (xDda::xService::Get("video/screen/full_screen", full)) screen.SetFullScreen(full);
}

bool eScreenInfo::MultiSampleSupported(int level, bool) const { return level == 2 || level == 4; }

}  // namespace xRender

#include "engine/render/Screen.h"

#include "engine/core/Event.h"

namespace xRender {

eScreen screen;
eScreenInfo screen_info;

void eScreen::Create() {
    Resize(m_width, m_height);
    m_device = true;
}

void eScreen::ResetDevice() {
    eEvent(EV_TEXTURES_RELEASED).Send();
    eEvent(EV_DEVICE_LOST).Send();
    // Made again at once: headless, nothing keeps it from coming back.
    m_device = true;
    eEvent(EV_DEVICE_RESTORED).Send();
}

void eScreen::Resize(int width, int height) {
    auto* data = new eScreenSizeEventData(width, height);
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

const std::vector<eDisplayMode>& eScreenInfo::Modes() const {
    static const std::vector<eDisplayMode> modes = {{800, 600}, {1024, 768}, {1280, 1024}};
    return modes;
}

bool eScreenInfo::MultiSampleSupported(int level, bool) const { return level == 2 || level == 4; }

}  // namespace xRender

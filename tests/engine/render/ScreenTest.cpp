// The headless screen: its default size and the size event handlers may change.
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/render/Screen.h"

namespace {

// Takes the global screen from reset through creation to a resize, while a listener edits the size
// event's data before the screen adopts it.
TEST(ScreenTest, HeadlessDefaultsAndTheSizeEvent) {
    xRender::screen.Reset();
    EXPECT_EQ(xRender::screen.Width(), 1024);
    EXPECT_EQ(xRender::screen.Height(), 768);
    EXPECT_FALSE(xRender::screen.DeviceExists());

    struct MinimumSize : eEventable {
        MinimumSize() { SetHandler(xRender::EV_SCREEN_SIZE, true); }
        void HandleEvent(const eEvent& e) override {
            auto* size = e.DataAs<xRender::eScreenSizeEventData>();
            // Writes through the pointer into the sender's data, which is how a handler answers:
            // 800 x 600 becomes 1000 x 725, while 1024 x 768 passes both limits unchanged.
            if (size->width < 1000) size->width = 1000;
            if (size->height < 725) size->height = 725;
        }
    } minimum;
    xRender::screen.Create();
    EXPECT_TRUE(xRender::screen.DeviceExists());
    EXPECT_EQ(xRender::screen.Width(), 1024);
    xRender::screen.Resize(800, 600);
    EXPECT_EQ(xRender::screen.Width(), 1000);
    EXPECT_EQ(xRender::screen.Height(), 725);
    EXPECT_EQ(xRender::screen_info.Modes().size(), 3u);
    EXPECT_TRUE(xRender::screen_info.MultiSampleSupported(4, true));
    EXPECT_FALSE(xRender::screen_info.MultiSampleSupported(8, true));
    // The screen is global, so the device made here is dropped again before another test looks.
    xRender::screen.Reset();
}

}  // namespace

/*
 * Builds the surroundings that the control tests run in, layer by layer: resources and colour
 * table, then a root component, then a window over it. Input goes in through the window and
 * drawing comes back as recorded batches reduced to position, colour and quad count. Each TearDown
 * undoes its own layer before calling its base.
 */
#include "GUI/StdControls/ControlFixture.h"

#include "GUI/GUIUtils/ColorTable.h"
#include "GUI/StdControls/Label.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "GUI/SystemLevel/WindowTestSupport.h"

namespace GuiTest {

std::ostream& operator<<(std::ostream& out, const DrawnText& text) {
    // Only the colour is written in hex; the stream goes back to decimal for the quad count and
    // whatever follows.
    return out << "(" << text.left << ", " << text.top << ", " << std::hex << text.colour << std::dec << ", "
               << text.quads << ")";
}

void ControlTest::SetUp() {
    ResourceTest::SetUp();
    SetUpInterfaceLibrary();
    ASSERT_TRUE(LoadSample());
    // Needs the platform that is current once the sample is loaded, as the path comes from it.
    Dwcolors::ColorTable::Create(GUI::Platform::GetCurrentPlatform()->commonPath + "colors.xml", &provider);
    // Tests start with an empty recording, whatever the set-up drew.
    render.Clear();
}

void ControlTest::TearDown() {
    Dwcolors::ColorTable::Destroy();
    ResourceTest::TearDown();
}

std::unique_ptr<GUI::Label> ControlTest::MakeLabel(int width, const std::string& caption, int height) {
    std::unique_ptr<GUI::Label> label(Make<GUI::Label>("Label", "label"));
    label->SetPropertyValue("font", "TEST8");
    label->SetPropertyValue("width", width);
    label->SetPropertyValue("height", height);
    label->SetPropertyValue("caption", caption);
    // Property values are only pending until this call, so the label is returned ready to draw.
    label->ApplyChanges();
    return label;
}

std::vector<DrawnText> ControlTest::DrawLabel(GUI::Label& label) {
    render.Clear();
    label.Draw(0.0f);
    return TextDraws();
}

std::vector<DrawnText> ControlTest::TextDraws() const {
    std::vector<DrawnText> texts;
    for (const TestSupport::RecordedDraw& batch : render.Batches()) {
        DrawnText text;
        text.colour = batch.colour.Packed();
        text.quads = batch.quads.size();
        // A batch without quads has no first quad to read; it is still listed, at (0, 0) with a
        // count of 0.
        if (!batch.quads.empty()) {
            text.left = static_cast<int>(batch.quads.front().rect.topLeft.x);
            text.top = static_cast<int>(batch.quads.front().rect.topLeft.y);
        }
        texts.push_back(text);
    }
    return texts;
}

void WindowControlTest::SetUp() {
    ControlTest::SetUp();
    root.reset(MakeVisual("window", 0, 0, 400, 300));
}

void WindowControlTest::MakeWindow() {
    window = std::make_unique<GUI::VisualWindow>(root.get());
    // The root keeps a plain pointer to the window, which is why TearDown lets the root go first.
    root->SetWindow(window.get());
    Frame();
}

void WindowControlTest::TearDown() {
    root.reset();
    window.reset();
    ControlTest::TearDown();
}

void WindowControlTest::Frame() { root->Update(0.0f); }

int WindowControlTest::Mouse(uint32_t flags, int x, int y) { return window->ProcessEvent(MouseEvent(flags, x, y)); }

}  // namespace GuiTest

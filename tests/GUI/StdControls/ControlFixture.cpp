#include "GUI/StdControls/ControlFixture.h"

#include "GUI/GUIUtils/ColorTable.h"
#include "GUI/StdControls/Label.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"

namespace GuiTest {

std::ostream& operator<<(std::ostream& out, const DrawnText& text) {
    return out << "(" << text.left << ", " << text.top << ", " << std::hex << text.colour << std::dec << ", "
               << text.quads << ")";
}

void ControlTest::SetUp() {
    ResourceTest::SetUp();
    SetUpInterfaceLibrary();
    ASSERT_TRUE(LoadSample());
    Dwcolors::ColorTable::Create(GUI::Platform::GetCurrentPlatform()->commonPath + "colors.xml", &provider);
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
        if (!batch.quads.empty()) {
            text.left = static_cast<int>(batch.quads.front().rect.topLeft.x);
            text.top = static_cast<int>(batch.quads.front().rect.topLeft.y);
        }
        texts.push_back(text);
    }
    return texts;
}

}  // namespace GuiTest

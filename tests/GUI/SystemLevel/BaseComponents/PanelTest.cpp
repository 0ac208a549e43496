/*
 * Drives a panel frame by frame and checks the size, colour and position it ends up with.
 * Properties are set first, Update then works out their effect for the elapsed time, and the
 * results are read back from the panel or from the recorded drawing. An update of zero time starts
 * an effect without advancing it, which gives the fade and scroll tests a known starting point.
 */
#include "GUI/SystemLevel/BaseComponents/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GUI/GUIUtils/ColorTable.h"
#include "GUI/StdControls/ControlFixture.h"
#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"
#include "GUI/SystemLevel/ResourceSystem/GUITexture.h"
#include "StdLibrary/IO/MemoryStreamIn.h"

namespace {

class Panels : public GuiTest::ControlTest {
protected:
    void SetUp() override {
        // The base set-up runs first so that the panel is made inside the environment it prepares.
        // A failed assertion here makes the test framework skip the test body.
        ControlTest::SetUp();
        panel.reset(GuiTest::Make<GUI::Panel>("Panel", "panel"));
        ASSERT_NE(nullptr, panel);
    }
    std::unique_ptr<GUI::Panel> panel;
};

TEST_F(Panels, TheSizeFollowsTheTextureOrTheTextureThePanel) {
    EXPECT_EQ((GUI::Size{0, 0}), panel->GetTextureSize());
    panel->SetPropertyValue("texture", "btn_ok");
    // Without stretching, the panel takes on the texture's own width and height.
    panel->SetPropertyValue("stretch", false);
    panel->Update(0.0f);
    const GUI::Size own = panel->GetTexture()->GetSize();
    EXPECT_EQ(own.width, panel->GetPropertyValue<int>("width"));
    EXPECT_EQ(own.height, panel->GetPropertyValue<int>("height"));

    panel->SetPropertyValue("texture", "panel_back");
    panel->SetPropertyValue("adjust_bounds", false);
    panel->SetPropertyValue("stretch", true);
    panel->SetPropertyValue("width", 50);
    panel->SetPropertyValue("height", 30);
    panel->SetPropertyValue("left_border", 2);
    panel->SetPropertyValue("right_border", 3);
    panel->Update(0.0f);
    // With stretching, the texture follows the panel and the side borders are added to the width:
    // 50 + 2 + 3 = 55. No top or bottom border is set, so the height stays 30.
    EXPECT_EQ((GUI::Size{55, 30}), panel->GetTextureSize());
    EXPECT_EQ((GUI::Size{55, 30}), panel->GetTexture()->GetSize());

    // Drops earlier drawing so that the count of one below covers this frame alone.
    render.Clear();
    panel->SetPropertyValue("color", "0x80FF0000");
    panel->Update(0.0f);
    panel->DrawTree(0.0f);
    const auto drawn = render.OfKind(TestSupport::RecordedDraw::Kind::Texture);
    ASSERT_EQ(1u, drawn.size());
    EXPECT_EQ(0x80FF0000u, drawn[0].colour.Packed());
}

// A palette in which "green" is a dark blue.
class OtherPalette : public GUI::IFileStreamProvider {
public:
    // The path is ignored, so "other.xml" needs no file on disk.
    std::unique_ptr<StdLib::IStreamIn> Open(const std::string&) override {
        return std::make_unique<StdLib::MemoryStreamIn>(static_cast<int>(m_text.size()), m_text.data());
    }
    bool Exists(const std::string&) override { return true; }
    void FindFiles(const std::string&, const std::string&, bool, std::vector<std::string>&) override {}

private:
    const std::string m_text = "<Colors><Color name=\"green\" value=\"0xFF102030\"/></Colors>";
};

// The panel keeps the colour it looked up between layouts; a new "color" and a new palette both
// show at the next frame.
TEST_F(Panels, ANewColourOrPaletteShowsAtTheNextFrame) {
    panel->SetPropertyValue("color", "red");
    panel->Update(0.0f);
    EXPECT_EQ(0xFFFF0000u, panel->GetColor());
    // Moving the panel causes a new layout without touching the colour, which must come through
    // unchanged.
    panel->SetPropertyValue("left", 5);
    panel->Update(0.0f);
    EXPECT_EQ(0xFFFF0000u, panel->GetColor());
    panel->SetPropertyValue("color", "green");
    panel->Update(0.0f);
    EXPECT_EQ(0xFF00FF00u, panel->GetColor());

    OtherPalette palette;
    // The old table is destroyed before its replacement is created. The "color" property stays
    // "green", so the new value after the next update can come only from the new palette.
    Dwcolors::ColorTable::Destroy();
    Dwcolors::ColorTable::Create("other.xml", &palette);
    panel->SetPropertyValue("left", 6);
    panel->Update(0.0f);
    EXPECT_EQ(0xFF102030u, panel->GetColor());
}

TEST_F(Panels, AFadeScalesTheOpacityOfTheColour) {
    panel->SetPropertyValue("color", "0x80FF0000");
    panel->SetPropertyValue("visible", false);
    // Hiding is completed before the effect is enabled, so the fade starts with the showing that
    // follows.
    panel->Update(0.0f);
    panel->SetPropertyValue("effect_enabled", true);
    panel->SetPropertyValue("visible", true);
    panel->Update(0.0f);
    EXPECT_EQ(0x00FF0000u, panel->GetColor());
    // The full opacity is 0x80, or 128. After 0.5 it is 64 (0x40), after 0.75 in total it is 96
    // (0x60), and past 1.0 it stays at 128.
    panel->Update(0.5f);
    EXPECT_EQ(0x40FF0000u, panel->GetColor());
    // A new hue while the fade runs shows at once; the opacity keeps following the fade.
    panel->SetPropertyValue("color", "0xFF00FF00");
    panel->Update(0.25f);
    EXPECT_EQ(0x6000FF00u, panel->GetColor());
    panel->Update(1.0f);
    // The new colour was given with opacity 0xFF, but the fade still ends at the 0x80 it started
    // out with.
    EXPECT_EQ(0x8000FF00u, panel->GetColor());
}

// Showing slides in from the left by the panel's width, hiding slides back; the alignment is
// cleared while the effect runs and written back when it ends.
TEST_F(Panels, AScrollEffectSlidesThePanelByItsWidth) {
    panel->SetPropertyValue("can_be_outside", true);
    panel->SetPropertyValue("width", 100);
    panel->SetPropertyValue("visible", false);
    panel->Update(0.0f);
    // A non-empty alignment makes it visible that the effect clears the value and later restores
    // it.
    panel->SetPropertyValue("align", "AL_NONE");
    panel->SetPropertyValue("effect_type", "scroll_left");
    panel->SetPropertyValue("effect_enabled", true);
    panel->SetPropertyValue("visible", true);
    panel->Update(0.0f);
    EXPECT_EQ(0, panel->GetPropertyValue<int>("left"));
    EXPECT_EQ("", panel->GetPropertyValue<std::string>("align"));
    // Half the time moves the panel by half its width: 100 * 0.5 = 50.
    panel->Update(0.5f);
    EXPECT_EQ(-50, panel->GetPropertyValue<int>("left"));
    panel->Update(0.5f);
    EXPECT_EQ(-100, panel->GetPropertyValue<int>("left"));
    EXPECT_EQ("AL_NONE", panel->GetPropertyValue<std::string>("align"));

    panel->SetPropertyValue("visible", false);
    panel->Update(0.0f);
    EXPECT_EQ(-100, panel->GetPropertyValue<int>("left"));
    // Hiding runs back from -100, and a quarter of the width gives -75.
    panel->Update(0.25f);
    EXPECT_EQ(-75, panel->GetPropertyValue<int>("left"));
    // A name that is no effect moves nothing.
    panel->SetPropertyValue("effect_type", "WOBBLE");
    // A further quarter of the scroll would have reached -50, so an unchanged -75 shows that the
    // step was skipped.
    panel->Update(0.25f);
    EXPECT_EQ(-75, panel->GetPropertyValue<int>("left"));
}

}  // namespace

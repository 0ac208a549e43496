// The level editor's panel records and bars: records listed while they live, a bar finding its
// scene control by name, the zone bar's list height.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/PanelEditor.h"

namespace {

using namespace xSceneControl;

// Checks the records and bars from which the level editor builds its panels. A panel record can be
// found only while its object lives, and a bar looks up its scene control by the name it returns.
// The empty manager and its bar tie the two types together under a name of the tests' own. Scene
// controls are global, so the test that registers a manager resets them before and after.
class CameraManager : public eCameraManager {};

class CameraBar : public ePanelEditorBar<CameraManager> {
public:
    CameraBar() : ePanelEditorBar<CameraManager>("camera") {}
    // Must equal the name given to the control's record, or the bar finds no manager.
    const char* ControlName() const override { return "test_camera_manager"; }
};

TEST(PanelEditorTest, RecordsLiveWithTheirObjects) {
    // Counted and not taken as zero, since other records may already be listed.
    const size_t before = PanelEditors().size();
    {
        ePanelEditorInfo camera("mission_editor", "camera", "mission_editor/camera", [] { return static_cast<xUi::eDialog*>(new CameraBar); }, 8.0f);
        ePanelEditorInfo zones("mission_editor", "autofog zones", "mission_editor/autofog zones", nullptr, 9.0f);
        ASSERT_EQ(PanelEditors().size(), before + 2);
        // New records go to the end, and the list points at the objects themselves, not at copies.
        EXPECT_EQ(PanelEditors()[before], &camera);
        EXPECT_EQ(FindPanelEditor("mission_editor/autofog zones"), &zones);
        EXPECT_EQ(FindPanelEditor("mission_editor/camera")->order, 8.0f);
    }
    EXPECT_EQ(PanelEditors().size(), before);
    EXPECT_EQ(FindPanelEditor("mission_editor/camera"), nullptr);
}

TEST(PanelEditorTest, ABarFindsItsManagerAndManagersSwitch) {
    ResetForTests();
    static eSceneControlInfo info("test_camera_manager", [] { return static_cast<eSceneControl*>(new CameraManager); });
    // Done before the bar's Create, so that the manager can be found by then.
    RegisterSceneControl(info);
    CameraBar bar;
    bar.Create();
    ASSERT_NE(bar.Manager(), nullptr);
    EXPECT_EQ(bar.Manager(), Get("test_camera_manager"));
    EXPECT_FALSE(bar.Manager()->Active());
    // Being found by a bar does not activate a manager; making it the current control does.
    Current("test_camera_manager");
    EXPECT_TRUE(bar.Manager()->Active());
    Current("entity_manager");
    EXPECT_FALSE(bar.Manager()->Active()) << "no longer current";
    ResetForTests();
}

TEST(PanelEditorTest, TheZoneBarKeepsItsListHeight) {
    eZoneManagerBar bar("zones bar");
    bar.Create();
    ASSERT_NE(bar.List(), nullptr);
    bar.SetListHeight(458);
    EXPECT_EQ(bar.ListHeight(), 458);
    // A bar can be created without a scene, so code using Zones has to expect null.
    EXPECT_EQ(bar.Zones(), nullptr) << "no scene, no mission zones";
    ePanelEditorBar_GC grouped("grouped");
    grouped.Create();
    EXPECT_NE(grouped.Group(), nullptr);
}

}  // namespace

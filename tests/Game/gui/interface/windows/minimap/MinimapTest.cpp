// The minimap: its marks and their sizes and colours, the fog over them, a bad mark, the click
// that moves the camera, and the picture of a location.
#include "Game/gui/interface/windows/minimap/Minimap.h"

#include <gtest/gtest.h>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/Input/InputEvent.h"
#include "Game/CameraControl/CameraEvents.h"
#include "Game/Flags/FlagKind.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/gui/interface/windows/minimap/MinimapClickAction.h"
#include "Game/gui/interface/windows/minimap/MinimapFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MissionZones.h"

namespace {

using MinimapTest::MinimapFixture;

// Drawing the minimap builds its list of marks from the scene when the list is empty, then leaves
// a quad for each visible mark in the render cache. The tests place entities and zones, draw, and
// look up quads by their exact top-left corner, while events and the fog change what the next draw
// shows. The other tests here send clicks through the registered action to a listening camera, and
// turn location names into picture paths. Tests of the mark count have to draw first, since
// placing an entity alone does not build the list.
class MinimapMarksTest : public MinimapFixture {};

TEST_F(MinimapMarksTest, EachKindOfMarkHasItsSizeAndColour) {
    // World (100, 100) is the panel's middle, (924, 668); a 5 x 5 sign starts 2 pixels up and left.
    Place("hero_lord", "red", Vec3(100.0f, 100.0f, 0.0f));
    // Larger signs are 12 x 12 and start 6 pixels up and left: 834 + 45 - 6 = 873 and 578 + 45 - 6
    // = 617.
    Place("hall_lords", "blue", Vec3(50.0f, 50.0f, 0.0f));
    xEntity::eEntity* flag = Place("flag_marker", "red", Vec3(150.0f, 50.0f, 0.0f));
    // The flag is red's own but carries blue's attack emote, and the mark is expected in blue.
    Game::Flags::FindFlagView(flag)->AddEmote(blue, Game::Flags::KIND_ATTACK);
    // The part after the "@" gives this zone its scope; "meadow" has none, so it is left out of
    // the count.
    xHelper::eMissionZones::Get()->Add(eTag("yard@temple"), Vec3(100.0f, 150.0f, 0.0f), 5.0f);
    xHelper::eMissionZones::Get()->Add(eTag("meadow"), Vec3(150.0f, 150.0f, 0.0f), 5.0f);

    const std::vector<GUI::Quad> quads = Draw();
    EXPECT_EQ(Map().GetMarkCount(), 4) << "a zone without a scope has no mark";
    struct Expected {
        const char* what;
        float x, y, side;
        uint32_t colour;
    };
    const Expected expected[] = {
        {"unit", 922.0f, 666.0f, 5.0f, 0xFFFF0000u},
        {"building", 873.0f, 617.0f, 12.0f, 0xFF0000FFu},
        {"flag in the colour of the kingdom it shows", 963.0f, 617.0f, 12.0f, 0xFF0000FFu},
        {"scoped zone", 918.0f, 707.0f, 12.0f, 0xFF808080u},
    };
    // QuadAt compares without tolerance, so a mark's corner has to land on the whole pixel given
    // here. Vertex 2 is the corner opposite to vertex 0, which gives the side lengths.
    for (const Expected& mark : expected) {
        const GUI::Quad* quad = QuadAt(quads, mark.x, mark.y);
        ASSERT_NE(quad, nullptr) << mark.what;
        EXPECT_EQ(quad->vertices[2].x - quad->vertices[0].x, mark.side) << mark.what;
        EXPECT_EQ(quad->vertices[2].y - quad->vertices[0].y, mark.side) << mark.what;
        EXPECT_EQ(quad->vertices[0].colour, mark.colour) << mark.what;
    }
}

TEST_F(MinimapMarksTest, TheFogHidesTheSignsUnderIt) {
    // The scene is replaced, so this has to come before the entities are placed.
    OpenMap(true);
    Place("hall_lords", "red", Vec3(150.0f, 50.0f, 0.0f));
    Place("hall_lords", "red", Vec3(50.0f, 50.0f, 0.0f));
    // The fog object is in the scene but not enabled, so the hall at x = 150 still shows.
    EXPECT_NE(QuadAt(Draw(), 963.0f, 617.0f), nullptr) << "the fog is off";
    xScene::xFog::eFog::Get()->Enabled(true);
    const std::vector<GUI::Quad> quads = Draw();
    // Only the position counts: 150 is past 100 and hidden, 50 is not, though both halls are the
    // player's.
    EXPECT_EQ(QuadAt(quads, 963.0f, 617.0f), nullptr) << "east of 100, under the fog";
    EXPECT_NE(QuadAt(quads, 873.0f, 617.0f), nullptr);
}

TEST_F(MinimapMarksTest, AMarkWithNeitherEntityNorZoneWarnsAndEmptiesTheList) {
    Place("hall_lords", "red", Vec3(50.0f, 50.0f, 0.0f));
    Place("hero_lord", "red", Vec3(60.0f, 50.0f, 0.0f));
    Draw();
    ASSERT_EQ(Map().GetMarkCount(), 2);
    // Capturing starts after the first draw, so only the warning of the damaged mark is counted.
    xDebug::eCapture reports;
    // The mark loses its entity and has no zone to fall back on; the entity itself stays in the
    // scene.
    Map().GetMarks().front().entity.Set(nullptr);
    Draw();
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_EQ(reports.Warnings()[0].text, "minimap draw info is bad");
    EXPECT_EQ(reports.Warnings()[0].line, 672);
    EXPECT_EQ(Map().GetMarkCount(), 0) << "built again at the next draw";
    // The list is empty, so this draw collects both entities again.
    Draw();
    EXPECT_EQ(Map().GetMarkCount(), 2);
}

TEST_F(MinimapMarksTest, EventsAboutOneEntityTouchItsMarksOnly) {
    xEntity::eEntity* hall = Place("hall_lords", "red", Vec3(50.0f, 50.0f, 0.0f));
    Place("hero_lord", "red", Vec3(60.0f, 50.0f, 0.0f));
    Draw();
    ASSERT_EQ(Map().GetMarkCount(), 2);
    // The event is sent by hand and the hall still stands, so a new draw in between could hide a
    // mistake: the count is read straight away.
    eEvent(xEntity::EVENT_ENTITY_REMOVED, new xEntity::eEntityEventData(hall)).Send();
    EXPECT_EQ(Map().GetMarkCount(), 1);
    // This event names no entity, so the whole list goes and not just one mark.
    eEvent(7000497).Send();
    EXPECT_EQ(Map().GetMarkCount(), 0) << "a fatherland changed: all built again";
}

TEST_F(MinimapMarksTest, ShowingTheMainWindowTakesTheKingdomsColours) {
    // The colours are emptied first, so the two counted below can only come from showing the
    // window.
    Map().GetColorizer().Clear();
    Game::Ui::ShowMainGameWindow(true);
    EXPECT_EQ(Map().GetColorizer().Count(), 2);
    GUI::Color colour;
    ASSERT_TRUE(Map().GetColorizer().GetColour(blue, colour));
    EXPECT_EQ(colour.Packed(), 0xFF0000FFu);
}

// A kingdom the mission gained after the colours were taken (a load into the running level) is
// drawn in its own colour; one the mission does not hold gets a warning line, not an error line,
// so a console command that draws it (a load) does not fail.
TEST_F(MinimapMarksTest, AKingdomAddedAfterTheColoursWereTakenHasItsColourAndAnUnknownOneOnlyWarns) {
    Game::Ui::ShowMainGameWindow(true);
    const Game::KingdomDescriptor wild(eTag("wild"));
    Game::Kingdoms::Get()->AddKingdom(wild);
    Game::Kingdoms::Get()->FindKingdom(wild)->SetColor(0xFF208020u);
    GUI::Color colour;
    xConsole::eCapture console;
    // The colours were taken before this kingdom existed, so the lookup has to turn to the
    // mission's kingdoms.
    ASSERT_TRUE(Map().GetColorizer().GetColour(wild, colour));
    EXPECT_EQ(colour.Packed(), 0xFF208020u);
    EXPECT_FALSE(Map().GetColorizer().GetColour(Game::KingdomDescriptor(eTag("nobody")), colour));
    // Without this the loop below would pass on an empty capture and prove nothing.
    ASSERT_FALSE(console.Pieces().empty());
    for (const xConsole::eCapture::ePiece& piece : console.Pieces()) EXPECT_NE(piece.mode, xConsole::MODE_ERROR);
    EXPECT_NE(console.Text().find("colorizer does not contain color for the entity nation!"), std::string::npos);
}

// Holds the listener that stands in for the camera, so a click is judged by the events it sends.
class MinimapClickTest : public MinimapFixture {
protected:
    class CameraListener : public eEventable {
    public:
        // Subscribed by the constructor, so a listener must be made before the click it is to
        // hear.
        CameraListener() {
            SetHandler(Game::Camera::EV_LOOK_AT, true);
            SetHandler(Game::Camera::EV_GLIDE_TO, true);
        }
        void HandleEvent(const eEvent& event) override {
            ids.push_back(event.Id());
            // DataAs gives null when the event carries another type of data, so each event fills
            // only its own fields.
            if (const auto* look = event.DataAs<Game::Camera::LookAtEventData>()) {
                lookedAt = look->entity;
                follow = look->follow;
            }
            if (const auto* glide = event.DataAs<Game::Camera::GlideEventData>()) point = glide->point;
        }
        std::vector<int> ids;
        // A made-up pointer that is only compared: it differs from null, so a null found later
        // must have come from the event. The follow flag starts true for the same reason.
        xEntity::eEntity* lookedAt = reinterpret_cast<xEntity::eEntity*>(1);
        bool follow = true;
        Vec3 point;
    };
};

TEST_F(MinimapClickTest, AClickAtTheInnerTopLeftStopsFollowingAndGlidesToTheMapCorner) {
    CameraListener camera;
    GUI::InputEvent click;
    click.x = 834;
    click.y = 578;
    // The action is found by its registered name and given only the input event, so it has to
    // manage without a sender.
    GUI::ActionsManager::Instance().FindAction(Game::MinimapClickAction::kName)->ActionExecute(nullptr, nullptr, nullptr, &click);
    // The order matters: the look-at with no entity ends the following first, and the glide comes
    // after it.
    EXPECT_EQ(camera.ids, (std::vector<int>{Game::Camera::EV_LOOK_AT, Game::Camera::EV_GLIDE_TO}));
    EXPECT_EQ(camera.lookedAt, nullptr);
    EXPECT_FALSE(camera.follow);
    EXPECT_FLOAT_EQ(camera.point.x, 0.0f);
    EXPECT_FLOAT_EQ(camera.point.y, 0.0f);
    EXPECT_FLOAT_EQ(camera.point.z, xRender::cameraPerspective.Position().z) << "at the camera's height";

    click.x = 924;
    click.y = 668;
    // This time the minimap is called directly; 90 pixels in from the corner, divided by 0.9, is
    // world 100. The listener keeps the last point.
    Map().Click(GUI::Point{click.x, click.y});
    EXPECT_FLOAT_EQ(camera.point.x, 100.0f);
    EXPECT_FLOAT_EQ(camera.point.y, 100.0f);
}

TEST(MinimapPictureTest, ALocationNameBecomesItsPicturePathUnderMap) {
    // Both kinds of slash become one, leading ones are dropped, and a first folder named exactly
    // "map" is not doubled, while "maps" is kept as a folder. A step up or a drive letter gives an
    // empty path.
    const struct {
        const char* location;
        const char* path;
    } cases[] = {
        {"single_missions/sample", "\\map\\single_missions\\sample\\minimap.dds"},
        {"map\\x", "\\map\\x\\minimap.dds"},
        {"\\\\map/x", "\\map\\x\\minimap.dds"},
        {"maps/x", "\\map\\maps\\x\\minimap.dds"},
        {"x", "\\map\\x\\minimap.dds"},
        {"..\\x", ""},
        {"map/../../x", ""},
        {"c:/x", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Game::MinimapPicturePath(c.location), c.path) << c.location;
}

TEST_F(MinimapMarksTest, TheSamePictureIsKeptAndOneOutsideTheTreeIsNotLoaded) {
    ASSERT_TRUE(Map().LoadPicture("single_missions/sample"));
    xRender::xSprite::eSprite* picture = Map().GetPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(Map().GetPictureName(), "\\map\\single_missions\\sample\\minimap.dds");
    // The leading "map" folder falls away, so the path equals the first one and the sprite is not
    // loaded again.
    EXPECT_TRUE(Map().LoadPicture("map/single_missions/sample"));
    EXPECT_EQ(Map().GetPicture(), picture) << "the same path keeps the sprite";
    // The step up gives an empty path: the load fails and the picture held so far is dropped too.
    EXPECT_FALSE(Map().LoadPicture("..\\single_missions\\sample"));
    EXPECT_EQ(Map().GetPicture(), nullptr);
    EXPECT_FALSE(Map().LoadPicture("single_missions/none"));
    EXPECT_EQ(Map().GetPicture(), nullptr);
}

TEST_F(MinimapMarksTest, ThePictureAndTheFogAreDrawnOverTheWholePanel) {
    OpenMap(true);
    ASSERT_TRUE(Map().LoadPicture("single_missions/sample"));
    std::vector<GUI::Quad> quads = Draw();
    // The picture starts at the corner of the drawn area and is 180 wide, so its right side is at
    // 1014.
    const GUI::Quad* picture = QuadAt(quads, LEFT, TOP);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->vertices[2].x, LEFT + SIDE);
    EXPECT_EQ(Map().GetFogSprite(), nullptr) << "no fog while it is off";
    xScene::xFog::eFog::Get()->Enabled(true);
    // The quads are not needed; drawing with the fog on is what makes the fog sprite.
    Draw();
    ASSERT_NE(Map().GetFogSprite(), nullptr);
    EXPECT_EQ(xRender::xSprite::eSprite::BlendMode(Map().GetFogSprite()->materialFlags), Game::Minimap::FOG_BLEND_MODE);
    EXPECT_EQ(xRender::xSprite::eSprite::BlendMode(Map().GetPicture()->materialFlags), 0);
    // This event makes the minimap let go of both sprites.
    eEvent(13059).Send();
    EXPECT_EQ(Map().GetPicture(), nullptr);
    EXPECT_EQ(Map().GetFogSprite(), nullptr);
}

}  // namespace

#pragma once
// The minimap of the main game window: inside its panel "PANEL_minimap" a picture of the whole
// map, the fog of war over it, a sign per unit, building, reward flag and scoped mission zone in
// its kingdom's colour, the bands of an aimed spell, short discs where the player's entities are
// hurt and the frame of what the camera shows. A click in it moves the camera there.
//
// One object for the process (Instance), made on first use and kept to the end. It follows the
// game through events: the marks are a cache, emptied when the world changes much (a level or
// picture changes, an order is placed, a fatherland changes, an entity enters) and rebuilt at the
// next draw; events about one entity remove or add that entity's marks only. It draws when the
// interface draws the panel (the panel's draw callback) and never changes the game.
//
//   Game::Minimap::Instance();                 // listens from now on
//   Game::Minimap::Instance().ResetColorizer(); // the kingdoms' colours, when play is shown
//
// The picture is "\map\<map folder>\minimap.dds" of the location loaded, saved from or chosen; a
// location name that would leave the resource tree loads none.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "GUI/GUIUtils/Point.h"
#include "GUI/SystemLevel/Interfaces/RenderTypes.h"
#include "Game/SceneExtenders/InfrequentQuantSubscriber.h"
#include "Game/Utility/SelectionItem.h"
#include "Game/gui/interface/windows/minimap/KingdomColorizer.h"
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/geometry/Vec2.h"
#include "engine/geometry/Vec3.h"

namespace GUI {
class GUITexture;
class RenderInterface;
}  // namespace GUI
namespace xEntity {
class eEntity;
}
namespace xHelper {
class eZone;
}
namespace xRender::xSprite {
class eSprite;
}

namespace Game {

class GUI_ZOR_Render;
class MinimapSignal;

class Minimap : public InfrequentQuantSubscriber, public eEventable {
public:
    static constexpr const char* kPanelName = "PANEL_minimap";
    static constexpr int kPanelBorder = 10;
    static constexpr float UPDATE_PERIOD = 0.04f;
    static constexpr const char* SIGN_BUILD = "SIGN_MINIMAP_BUILD";
    static constexpr const char* SIGN_FLAG = "SIGN_MINIMAP_FLAG";
    static constexpr const char* SIGN_QUEST = "SIGN_MINIMAP_QUEST";
    static constexpr const char* SIGN_HERO = "SIGN_MINIMAP_HERO";
    static constexpr int SIGN_SIZE = 12;
    static constexpr int UNIT_SIGN_SIZE = 5;
    static constexpr GUI::Color DEFAULT_COLOUR{255, 255, 0, 255};
    static constexpr GUI::Color ZONE_COLOUR{255, 128, 128, 128};
    static constexpr uint32_t FRAME_FILL = 0x2AFFFF00u;
    static constexpr GUI::Color FRAME_OUTLINE{255, 128, 128, 0};
    // The fog's material blends differently from the picture's.
    static constexpr int FOG_BLEND_MODE = 6;

    struct Mark {
        eSoftLink<xEntity::eEntity> entity;
        const xHelper::eZone* zone = nullptr;
        // The zone's centre; an entity mark reads its entity's position when drawn.
        Vec3 position;
        EntitySelect::SelectionType type;
        GUI::Color colour = DEFAULT_COLOUR;
        std::string signName;
        GUI::GUITexture* sign = nullptr;
    };

    // The panel's rectangle inside its border, in screen pixels.
    struct PanelMetrics {
        GUI::FPoint origin;
        GUI::FPoint size;
    };

    static Minimap& Instance();
    // The minimap when made, else null.
    static Minimap* Existing();
    // Deletes the minimap; the next Instance makes it anew (tests).
    static void ResetForTests();

    ~Minimap() override;
    Minimap(const Minimap&) = delete;
    Minimap& operator=(const Minimap&) = delete;

    // ---- colours, picture, drawing
    void ResetColorizer() { m_colorizer.Reset(); }
    KingdomColorizer& GetColorizer() { return m_colorizer; }
    // The panel's draw callback: draws with the interface's render while the main game window is
    // open and the scene is ready (true); otherwise draws nothing (false).
    bool DrawCallback(float step);
    void Draw(GUI_ZOR_Render& render);
    // The location's picture (see above); true when one is loaded for it.
    bool LoadPicture(const std::string& location);
    // The picture over the rectangle, then the fog of war over it while the fog is on.
    void DrawBackground(const GUI::FPoint& origin, const GUI::FPoint& size, bool withFog, GUI_ZOR_Render& render);
    // The component's absolute rectangle without the border on each side; false (and the console
    // told "can not obtain the minimap panel metrics!") when the window has no such component.
    static bool GetPanelMetrics(const std::string& window, const std::string& component, GUI::FPoint& size,
                                GUI::FPoint& origin, int border);
    // The main game window's "PANEL_minimap" inside a border of 10.
    static bool GetPanelMetrics(PanelMetrics& metrics);
    // Moves the camera to the world point under the cursor (screen pixels): 7000285 without an
    // entity, then 7000283. Nothing without the panel.
    void Click(const GUI::Point& cursor);

    // ---- marks
    void AddZoneMark(const xHelper::eZone* zone);
    void AddEntityMark(xEntity::eEntity* entity);
    // Every mark of the entity's first mark's entity and zone.
    void RemoveEntityMarks(const xEntity::eEntity* entity);
    // Empties the marks: they are built again at the next draw.
    void ClearMarks() { m_marks.clear(); }
    std::list<Mark>& GetMarks() { return m_marks; }
    int GetMarkCount() const { return static_cast<int>(m_marks.size()); }

    // ---- signals and bands
    // Appends the signal unless one of its kind and entity is listed (then it is deleted).
    void AddSignal(std::unique_ptr<MinimapSignal> signal);
    // Finished signals are deleted, the others updated, in list order.
    void UpdateSignals(float step);
    void DrawSignals(GUI::RenderInterface& render);
    const std::vector<std::unique_ptr<MinimapSignal>>& GetSignals() const { return m_signals; }
    // The bands of the spell being aimed, from the caster towards the target.
    void DrawSpellRanges(GUI_ZOR_Render& render, const GUI::FPoint& size, const GUI::FPoint& origin,
                         const Vec2& boundsMin, const Vec2& boundsMax);

    // ---- map and minimap points (with the scene's map rectangle)
    static GUI::FPoint WorldToMinimap(const Vec3& world, const PanelMetrics& metrics);
    static Vec3 MinimapToWorld(const GUI::FPoint& point, const PanelMetrics& metrics);

    // ---- what tests and the lobby read
    xRender::xSprite::eSprite* GetPicture() const { return m_picture; }
    const std::string& GetPictureName() const { return m_pictureName; }
    xRender::xSprite::eSprite* GetFogSprite() const { return m_fogSprite; }

    void OnInfrequentQuant() override;
    void HandleEvent(const eEvent& event) override;

private:
    Minimap();
    void ReleasePicture();
    void ReleaseFogSprite();
    void BuildMarks();
    void DrawMarks(const PanelMetrics& metrics);
    void DrawCameraFrame(GUI_ZOR_Render& render, const PanelMetrics& metrics);
    void OnEntityHurt(xEntity::eEntity* entity);
    // The colour of a flag's mark; false when the flag gets no mark.
    bool FlagColour(xEntity::eEntity* flag, GUI::Color& colour) const;

    std::vector<std::unique_ptr<MinimapSignal>> m_signals;
    std::list<Mark> m_marks;
    KingdomColorizer m_colorizer;
    xRender::xSprite::eSprite* m_picture = nullptr;
    std::string m_pictureName;
    xRender::xSprite::eSprite* m_fogSprite = nullptr;
};

// "\map\<folder>\minimap.dds" for a location name, normalised; empty for a name that would leave
// the resource tree.
std::string MinimapPicturePath(const std::string& location);

}  // namespace Game

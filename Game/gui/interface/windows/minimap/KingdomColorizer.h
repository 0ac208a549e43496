#pragma once
// The minimap's kingdom colours: one colour (0xAARRGGBB) per kingdom of the mission, taken from the
// kingdoms when the main game window is shown or a level starts (not when a saved game is back).
#include <cstdint>
#include <map>

#include "GUI/SystemLevel/Interfaces/RenderTypes.h"
#include "Game/Kingdoms/KingdomDescriptor.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class KingdomColorizer {
public:
    // Empties the table and enters every kingdom of the scene's kingdoms with its colour.
    void Reset();
    void Clear() { m_colours.clear(); }
    void SetColour(const KingdomDescriptor& kingdom, uint32_t argb) { m_colours[kingdom] = argb; }
    int Count() const { return static_cast<int>(m_colours.size()); }

    // The kingdom's colour; a kingdom not in the table writes "colorizer does not contain color
    // for the entity nation!" to the console and leaves the colour as it was (false).
    bool GetColour(const KingdomDescriptor& kingdom, GUI::Color& colour) const;
    // The colour of the entity's fatherland; an entity without nationality or fatherland writes
    // "entity nation is NULL! (id: <raw id>)" and leaves the colour as it was (false).
    bool GetEntityColour(const xEntity::eEntity* entity, GUI::Color& colour) const;

private:
    std::map<KingdomDescriptor, uint32_t> m_colours;
};

}  // namespace Game

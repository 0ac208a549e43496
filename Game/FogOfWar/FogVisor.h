#pragma once
// A fog visor (entity extender "fogvisor"): travels with its entity and keeps opening a circle of
// multi x radius around it on the maps of every kingdom friendly to the entity's fatherland, and,
// when that kingdom is friendly to the current player, moves a render circle with it.
//
// It opens nothing before its first quant (its kingdom is known only then); from then on at every
// placement, whenever the fog is switched (7000447), the fog map is made anew (13054) or the
// fatherland changes (51). A building whose data sets no radius opens twice the length of its
// "build_area" extents.
//
// Saved form: "radius" (float) when a prototype exists and the radius differs from it; an empty
// "disabled" block when off; "multi" (float) unless the prototype's multi is within 0.00001. A
// game save adds what the visor learnt once it looked for its kingdom: {kingdom_known} or
// {kingdom_unknown} (older saves lack them: such a visor looks again at its first quant).
//
// While a saved game is restored a visor opens no map: the maps are the saved ones, and the load's
// own events (the fog switched as saved, 13054) do not open what the saved game's visors had not
// opened (for friends made since, or with a current player they never knew). A visor that had
// learnt its kingdom takes it again with its render circle; one that had found none stays so.
#include <cstdint>

#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/Eventable.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xScene::xFog {
class eAreaCircle;
}

namespace Game {

class FogVisor : public xEntity::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "fogvisor";
    static constexpr unsigned NC_FATHERLAND_CHANGED = 51;
    static constexpr int EV_FOG_ENABLED_CHANGED = 7000447;

    FogVisor();
    ~FogVisor() override;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new FogVisor; }

    // The entity's visor, or null.
    static FogVisor* FromEntity(const xEntity::eEntity* entity);

    // The radius new visors start with (15 at first). Creators that want another one set it,
    // create the visor and put the old value back.
    static float GetDefaultRadius();
    static void SetDefaultRadius(float radius);

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    float GetRadius() const { return m_radius; }
    float GetMulti() const { return m_multi; }
    float OpenedRadius() const { return m_multi * m_radius; }
    bool HasKingdom() const { return m_hasKingdom; }
    const xScene::xFog::eAreaCircle* RenderArea() const { return m_area; }

    // Multiplies the opened radius (perks of the kind "visor"); a change beyond 0.00001 refreshes
    // the render circle.
    void ScaleRadius(float factor);
    // Opens the friends' maps around the entity and moves the render circle there.
    void OpenAtOwner();

    void OnNotify(xEntity::eNotify& notify) override;
    void HandleEvent(const eEvent& event) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    // What a game save records of the visor's kingdom: nothing yet (its first quant pending), or
    // what it found when it looked.
    enum class eKnown : uint8_t { NOT_LOOKED, KNOWN, UNKNOWN };

    void Update();
    // A restore's event: the kingdom learnt as the saved visor had it, nothing opened.
    void Restore();
    // Takes the kingdom from the entity's fatherland and remakes the render circle.
    void Refresh();
    void DropArea();

    float m_radius;
    float m_multi = 1.0f;
    bool m_firstQuant = true;
    bool m_radiusSet = false;
    bool m_enabled = true;
    bool m_hasKingdom = false;
    // Whether Update has run (a visor that never looked still waits for its first quant).
    bool m_looked = false;
    eKnown m_restored = eKnown::NOT_LOOKED;
    KingdomDescriptor m_kingdom;
    xScene::xFog::eAreaCircle* m_area = nullptr;
};

}  // namespace Game

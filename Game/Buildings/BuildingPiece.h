#pragma once
// A piece of a building (entity extender "buildingpiece"): one of the entities that a structure's
// placer puts on the named places of its skeleton. The building decides which pieces break off and
// which come back (Building::OnHealthChanged); the piece runs its own little life:
//     unbuilt (hidden) -> appearing (fades in with smoke) -> visible
//     intact -> broken: thrown off as a physics body, settles, fades out, and stays hidden without
//               physics until it is rebuilt (deleted instead once its building is gone or dead)
//     broken -> rebuilt: the building puts a new piece at the place; the old one fades out
//     scaffold -> vanishing when construction is finished -> deleted
// A piece's level is the digit after "_l" in its entity name; a name holding "scaffold" makes a
// scaffold.
//
// Saved form (each key only where it differs from the definition; "ownerbuilding" whenever set):
//     {breakable true} {broken false} {built true} {ownerbuilding 0x0012} {placename "p3"}
//     {wanishing false} {appearing false}
// Definitions also give {static}. A static piece never appears, and "appearing" is neither written
// nor read for it.
#include <string>
#include <vector>

#include "Game/Buildings/PieceSettleDetector.h"
#include "engine/core/QuantTimer.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/geometry/Vec3.h"

namespace Game {

class BuildingPiece : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "buildingpiece";
    static constexpr std::size_t OVERLAPS_RESERVE = 24;
    // The scene manager type a building takes when a piece joins it.
    static constexpr int JOINED_MANAGER = 2;
    // Quants a settled piece still runs before it stops being quanted.
    static constexpr int STOP_QUANTS = 10;
    // Seconds a broken piece flies, and a scaffold stands, before it fades.
    static constexpr float FADE_DELAY = 8.0f;
    static constexpr float APPEAR_OPACITY = 0.05f;
    // Above this height a simulated piece stops: it was thrown out of the world.
    static constexpr float MAX_HEIGHT = 200.0f;
    static constexpr const char* SMOKE_GROUP = "smoke";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 16; }
    eResource* NewObject(unsigned long) const override { return new BuildingPiece; }

    BuildingPiece();

    // The entity's piece extender, or null.
    static BuildingPiece* FromEntity(const xEntity::eEntity* entity);

    // --- operations of the building ---------------------------------------------------------------
    // Joins the building at the place: the piece is shown or hidden by the building's level and
    // health, and a broken one goes back into the building's sets.
    void JoinBuilding(xEntity::eEntity* building, const std::string& place);
    // Thrown off by the blow: flies from the source with the impulse, then fades.
    void BreakOff(const Vec3& impulse, const Vec3& source);
    // The building puts a new piece at the place; this one fades out.
    void Rebuild();
    void StartAppearing();
    void ShowAndStopSmoke();
    void HideAndStopSmoke();
    // A scaffold of a finished level starts fading out; false for anything else.
    bool StartVanishing();
    bool HasAnimationsOrLinks() const;
    void SetOpacity(float opacity);

    // --- state ----------------------------------------------------------------------------------
    bool IsBuilt() const { return m_built; }
    bool IsBreakable() const { return m_breakable; }
    bool IsBroken() const { return m_broken; }
    bool IsStatic() const { return m_static; }
    bool IsScaffold() const { return m_scaffold; }
    bool IsVanishing() const { return m_vanishing; }
    bool IsAppearing() const { return m_appearing; }
    bool IsSettled() const { return m_settled; }
    bool IsJoined() const { return m_joined; }
    bool PhysicsActive() const { return m_physicsActive; }
    int Level() const { return m_level; }
    float Opacity() const { return m_opacity; }
    const std::string& PlaceName() const { return m_placeName; }
    xEntity::eEntity* OwnerBuilding() const { return m_ownerBuilding.Get(); }
    // Whether a pick of the piece picks its owner building (off: the piece is never picked).
    bool StandsForOwner() const { return m_standsForOwner; }
    void SetStandsForOwner(bool on) { m_standsForOwner = on; }
    // Whether the entity of that id touched this piece while both were intact.
    bool Overlapped(unsigned short id) const;
    const std::vector<unsigned short>& Overlapping() const { return m_overlapping; }

    void OnNotify(xEntity::eNotify& notify) override;
    void OnNotifyScript(const xEntity::eNotifyScript& notify) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    void Initialise();
    void Quant();
    void OnOverlap(xEntity::eEntity* other);
    void Show();
    void Hide();
    void StopSmoke();
    void ArmStop();
    void Quanted();
    void StopSimulation();
    // Sets (or clears) the attribute on every volume of the piece.
    void SetVolumeAttribute(unsigned attribute, bool on);
    void DeleteSelf();
    float OwnerHealthPercent() const;

    std::vector<unsigned short> m_overlapping;
    float m_opacity = 1.0f;
    bool m_joined = false;
    int m_level = -1;
    bool m_scaffold = false;
    bool m_breakable = false;
    bool m_broken = false;
    bool m_built = true;
    bool m_static = false;
    eSoftLink<xEntity::eEntity> m_ownerBuilding;
    std::string m_placeName;
    bool m_vanishing = false;
    bool m_appearing = false;
    bool m_physicsActive = true;
    int m_stopCountdown = 0;
    PieceSettleDetector m_settle;
    bool m_settled = false;
    bool m_standsForOwner = true;
    eQuantTimer m_fadeTimer;
};

}  // namespace Game

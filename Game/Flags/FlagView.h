#pragma once
// The markers shown on a flag (entity extender "flagview"): one entry per kingdom and kind that
// holds an order on it, newest first, at most 8. It sits on an explore or fear flag entity, on the
// small marker entity an order flag hangs on its target's bone "head_fx_point", and on the local
// previews of placement commands not yet executed.
//
// Every entry present counts once in its kingdom's flag count (the multiplayer flag limit reads
// it): adding raises the count, removing, dropping the oldest of a full view and destroying the
// view lower it. An entry of a kingdom the mission does not hold touches no count.
//
// While it is in the world its entity is one of the flag painter's painted entities.
//
// Nothing is saved: the markers come back when the flags spawn after a load. Definition key:
// {offset x y z} (only the height is used).
//
// Display settings: "zqFlagSize" (128, the marker size) and "zqFlagScale near far" (1.0 and 0.5,
// the scale at the camera and at 50 away).
#include <array>
#include <cstdint>

#include "Game/Flags/FlagKind.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Utility/ConsoleCommand.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/geometry/Box3.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game::Flags {

struct FlagViewEntry {
    KingdomDescriptor kingdom;
    FlagKind kind = KIND_NONE;
    bool active = true;
};

struct ScreenRectangle {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class FlagView : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "flagview";
    static constexpr int MAX_ENTRIES = 8;

    FlagView() = default;
    FlagView(const FlagView&) = delete;
    FlagView& operator=(const FlagView&) = delete;
    // Gives back the kingdoms' counts of the entries present.
    ~FlagView() override;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 8; }
    eResource* NewObject(unsigned long) const override { return new FlagView; }
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override {}

    // Adds {kingdom, kind, active} first; a duplicate (same tag and kind) changes nothing; a full
    // view drops its oldest entry first.
    void AddEmote(const KingdomDescriptor& kingdom, FlagKind kind);
    // Removes the kingdom's entries of the kind (of every kind for 4), keeping the others' order.
    void RemoveEmote(const KingdomDescriptor& kingdom, FlagKind kind);
    // Sets the state of the kingdom's entries of the kind; 7000529 for each one that changes.
    void SetEmoteActive(const KingdomDescriptor& kingdom, FlagKind kind, bool active);
    bool ContainsKingdom(const KingdomDescriptor& kingdom) const;
    // The kingdom has an entry of the kind.
    bool Shows(const KingdomDescriptor& kingdom, FlagKind kind) const;
    // Some entry has the kind; for 4, any entry.
    bool HasKind(FlagKind kind) const;
    KingdomDescriptor DisplayedKingdom() const;
    FlagViewEntry DisplayedEntry() const;
    // The entity the view's owner hangs on, else the owner.
    xEntity::eEntity* FlaggedEntity() const;
    // The names the interface knows these by.
    FlagViewEntry GetShownEntry() const { return DisplayedEntry(); }
    bool HasFlagKind(FlagKind kind) const { return HasKind(kind); }
    xEntity::eEntity* GetTargetEntity() const { return FlaggedEntity(); }

    int Count() const { return m_count; }
    const FlagViewEntry& Entry(int index) const { return m_entries[static_cast<std::size_t>(index)]; }
    const Vec3& Offset() const { return m_offset; }

    // The marker's rectangle on the screen.
    ScreenRectangle ScreenRect() const;
    // The same rectangle in the perspective camera's projected space, at the flag's depth, with
    // its corners in order (what the entity selection compares its boxes and points with).
    xGeometry::eBox3 ScreenBox() const;
    // A view without entries is never picked.
    bool OverlapsBox(const xGeometry::eBox3& box) const;
    // x and y inside the box, bounds included, and a depth of 0 to 1.
    bool ContainsPoint(const Vec3& point) const;
    // Its half size in screen units at a distance from the camera (the scale runs from near at the
    // camera to far at 50 and beyond).
    static float HalfSizeAt(float distance);

private:
    // The marker's rectangle on the screen, unrounded: from (left, top) to (right, bottom), both
    // at the flag's depth.
    xGeometry::eBox3 ScreenCorners() const;
    static void AddKingdomCount(const KingdomDescriptor& kingdom, int change);
    void RemoveAt(int index);

    std::array<FlagViewEntry, MAX_ENTRIES> m_entries{};
    int m_count = 0;
    Vec3 m_offset;
};

// The entity's own view, or null.
FlagView* GetFlagView(const xEntity::eEntity* entity);
// The entity's own view, else the first one among the entities linked to it (a local preview
// only for a local entity), else null.
FlagView* FindFlagView(const xEntity::eEntity* entity);

// The display settings, registered once.
void RegisterFlagViewSettings();
void SetFlagSize(float size);
void SetFlagScale(float nearScale, float farScale);
float GetFlagSize();
// The scale at the camera and at 50 away.
float GetFlagScaleNear();
float GetFlagScaleFar();

}  // namespace Game::Flags

namespace xConsole {

// "zqFlagScale near far": the markers' scale at the camera and at 50 away (a display setting, free
// in a multiplayer game).
class eAtom_zqFlagScale : public Utility::eConsoleCommand<2> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole

#pragma once
// The building extender ("building"): its presence in an entity's table marks the entity as a
// building. It holds the building's construction state, its guild members (the units that belong
// to it) and the guild it belongs to itself, its cash machine and brownie, and the attack points
// it hands out to attackers, and it tells the game of the building's life:
//     7000307 / 7000308  the start and end of its spawn handling
//     7000317            its construction (or an upgrade level) is finished
//     7000313            it is removed or destroyed, once
//     7000329            a member entity was deleted (data: the unit's owner building, the unit)
// and its own entity, with notification 89 (old state, new state), of every change of its state.
//
// A building spawned below full health is under construction until its health reaches 100 %; it
// becomes attackable once its health has passed zqBuilding_CanBeAttacked percent and stays so.
// The first time it spawns it leaves where it stands its stamp (when its definition names one) and
// the ground dummy that flattens the ground under its build area (GroundDummy.h); a saved building
// has done so already.
//
// A structure (a building whose placer puts pieces on its bones) shows its health on its pieces
// (BuildingDamage.cpp): between 95 and 10 % its breakable pieces break off one by one, nearest to
// the blow first; as it is repaired they come back from the bottom up; at 0 all of them fall and the
// building goes with its last piece. Fire and smoke burn at the bones "fire_75_*", "fire_50_*" and
// "fire_25_*" below those percents.
//
// Saved form (every key, whatever the definition holds):
//     {brownie {mood {...}} {factor 1.0}} {force_points {...}}
//     {lastupdatedhealthpercent 0.0} {onepiecebuildhealthpercentprice -1.0}
//     {stampset false} {stamp ""} {cashmachine {...}} | {castlecashmachine {...}}
//     {ownerguild 0x0012} {guildentity 0x0013}... {in_build true} {can_attack false}
//     {state 1} (a saved game's: the state its last quant worked out, once there was one)
//     {removal "destroyed"} (a saved game's, once its removal is announced: "destroyed" for one
//         destroyed and waiting for its deletion, "announced" for one announced otherwise). A
//         loaded building that was on its way out stays so: the building observer does not list it
//         again, and its removal is neither announced nor counted again. Older saves lack the key.
// Definitions also give {building_value 40.0} and {has_static}.
//
// StaticFastId stays defined in this header: the world model finds the slot without linking the
// buildings' library.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Game/Buildings/Brownie.h"
#include "Game/Buildings/BuildingState.h"
#include "Game/Buildings/ForcePoints.h"
#include "Game/Buildings/Guild.h"
#include "Game/EntityExtenders/EntitySmartVector.h"
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/RawId.h"
#include "engine/geometry/Vec3.h"

namespace xBone {
class eBone;
}

namespace Game {

namespace Utils {
class CashMachine;
}
class FXAttachment;

class Building : public xEntity::eExtender, public eEventable, public Guild {
public:
    static constexpr const char* NAME = "building";
    static constexpr unsigned NC_GUILD_MEMBER_ADDED = 91;
    static constexpr unsigned NC_GUILD_MEMBER_LEAVES = 92;
    static constexpr unsigned NC_STATE_CHANGED = 89;
    static constexpr unsigned NC_DAMAGED = 69;
    static constexpr unsigned NC_KILLED = 76;
    static constexpr int EV_SPAWN_STARTED = 7000307;
    static constexpr int EV_SPAWN_FINISHED = 7000308;
    static constexpr int EV_REMOVED = 7000313;
    static constexpr int EV_CONSTRUCTION_FINISHED = 7000317;
    static constexpr int EV_MEMBER_DELETED = 7000329;
    static constexpr std::size_t MEMBERS_RESERVE = 8;
    static constexpr float WHOLE_PERCENT = 95.0f;
    static constexpr float CRITICAL_PERCENT = 5.0f;
    // The debris a hit throws off.
    static constexpr const char* DEBRIS = "broken_building_parts";
    // Pieces in one set at most (more in shipped data is fatal).
    static constexpr int MAX_PIECES = 250;
    // Breakable pieces go one by one between these health percents.
    static constexpr float ALL_BROKEN_PERCENT = 10.0f;
    // A smaller change of the health percent is not processed.
    static constexpr float MIN_HEALTH_CHANGE = 1e-6f;
    // Seconds a destroyed building (or its stamp) stays before it goes.
    static constexpr float REMOVE_DELAY = 6.0f;
    // Pieces by entity id.
    using PieceSet = std::map<unsigned short, xEntity::eEntity*>;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 17; }
    eResource* NewObject(unsigned long) const override;

    Building();
    ~Building() override;

    // The entity's building extender, or null.
    static Building* FromEntity(const xEntity::eEntity* entity);
    // The same, reporting a missing extender on the console.
    static Building* Get(const xEntity::eEntity* entity);

    // --- state ------------------------------------------------------------------------------------
    // The upgrade level: the upgrades extender's current upgrade, 0 for a building without one.
    int GetCurrentUpgrade() const;
    // Whether the index is the current upgrade's (0 without upgrades): attack points are taken at
    // an upgrade index and belong to the building only while that upgrade is current.
    bool IsCurrentUpgrade(int upgrade) const { return upgrade == GetCurrentUpgrade(); }
    // Whether the entity has a health extender.
    bool HasHealth() const;
    float HealthPercent() const;
    bool InBuild() const { return m_inBuild; }
    bool CanAttack() const { return m_canAttack; }
    bool IsDestroyed() const { return m_destroyed; }
    bool IsBuilding() const { return m_inBuild && GetCurrentUpgrade() == 0; }
    bool IsUpgrading() const { return m_inBuild && GetCurrentUpgrade() >= 1; }
    bool IsBuilt() const { return !m_inBuild; }
    bool IsWhole() const;
    bool IsDamaged() const;
    bool IsHealthCritical() const;
    bool IsBaseBuilt() const { return GetCurrentUpgrade() >= 1 || !m_inBuild; }
    BuildingState GetState() const;
    // The state as last computed (None before the first quant).
    BuildingState StoredState() const { return m_state; }
    // The value counted in its kingdom's city value: its own and that of every upgrade step begun.
    float GetBuildingValue() const;
    // The first bone, depth first, whose name holds "door_p" and whose level is the current one:
    // where units come out. Null without an entity or such a bone.
    const xBone::eBone* GetCurrentStructureBone() const;

    // --- life -------------------------------------------------------------------------------------
    // An upgrade to the level begins: the building is under construction again.
    void StartUpgrade(int level);
    void FinishConstruction();
    // A hurt or killing blow (the attacker may be null): the health is processed, then debris
    // falls where the blow landed.
    void OnHit(xEntity::eEntity* attacker, float damage);
    // Sends 7000313 the first time only.
    void AnnounceRemoval();
    // Once: the stamp (when the definition names one) and the ground dummy, which shapes the
    // ground under the building, where the building stands.
    void CreateStamp();
    // The stamp entity it left (null when none, or once it is gone).
    xEntity::eEntity* StampEntity() const { return m_stampEntity.Get(); }
    // Whether 7000313 was sent: the building is on its way out.
    bool RemovalAnnounced() const { return m_removalAnnounced; }
    // Processes the health percent when it changed since the last time: fire and smoke, sounds,
    // pieces broken off by the blow (impulse direction, from the source; both zero: from above) or
    // rebuilt from the bottom up, destruction at 0. The damage value is not used.
    void OnHealthChanged(const Vec3& impulse = Vec3(), const Vec3& source = Vec3(), float damage = -1.0f);

    // --- pieces -----------------------------------------------------------------------------------
    // A loaded game's structure, before its first health processing builds its piece sets: the
    // sets as its pieces stand, and nothing else done (the pieces join it then), so that what
    // reads the sets before the first quant of a resumed game finds them as they stood in the
    // game that was saved.
    void FillPieceSets();
    // A loaded game's structure whose pieces stand in its placer: the manager type their join gives
    // it, at once. The scene's reload gave every entity of a kingdom the type 0 after the saved
    // type was read, and the pieces, saved as not joined, join again only at their first quant.
    void TakeJoinedPiecesManager();
    const PieceSet& CurrentPieces() const { return m_current; }
    const PieceSet& IntactPieces() const { return m_intact; }
    const PieceSet& BrokenPieces() const { return m_broken; }
    const PieceSet& UnbuiltPieces() const { return m_unbuilt; }
    const PieceSet& FuturePieces() const { return m_future; }
    float LastUpdatedHealthPercent() const { return m_lastUpdatedHealthPercent; }
    float OnePieceHealthPercent() const { return m_onePieceHealthPercent; }
    bool StaticPiecesShown() const { return m_staticShown; }
    bool HasStaticPieces() const { return m_hasStatic; }
    // A piece put back: the placer puts a new piece of the name at the place, which replaces the
    // old one in the sets and fades in.
    void RebuildPiece(const std::string& place, const std::string& pieceName, xEntity::eEntity* old);
    // A piece entity is gone; a destroyed structure goes with its last piece.
    void OnPieceRemoved(xEntity::eEntity* piece);
    // A broken piece joining the building.
    void AddCurrentPiece(xEntity::eEntity* piece);
    // A whole building shows its static pieces and hides the breakable ones; a damaged one the
    // reverse. Forced, it does so even when they are shown (hidden) already.
    void ShowStaticPieces(bool force);
    void HideStaticPieces(bool force);
    // What a piece that has appeared asks: the static pieces, when the building is whole again.
    void ShowStaticPiecesWhenWhole();
    // The effects on the entity go while it is being built or upgraded and come back when it is
    // whole again after that; other changes leave them as they are.
    void UpdateAttachmentsForState(BuildingState was, BuildingState now);
    // Every piece the entity's placer put there, then the entity itself.
    static void SetVisibleWithPlaced(xEntity::eEntity* entity, bool visible);

    // --- guild ------------------------------------------------------------------------------------
    // In the order they joined; a deleted member's entry is null until the next quant.
    const Utility::EntitySmartVector& GuildMembers() const { return m_members; }
    // Appends the unit unless it is a member already, then tells the building's entity 91 (also
    // for a unit already there). False for null.
    bool AddUnit(xEntity::eEntity* unit) override;
    const Utility::EntitySmartVector& GetUnits() const override { return m_members; }
    Utility::EntitySmartVector& GetUnits() override { return m_members; }
    const xEntity::eEntity* GetEntity() const override { return Owner(); }
    xEntity::eEntity* GetEntity() override { return Owner(); }
    bool RemoveGuildUnit(const xEntity::eEntity* unit);
    int CountGuildHeroes() const;
    static xEntity::eEntity* GetOwnerGuild(const xEntity::eEntity* building);
    static void SetOwnerGuild(xEntity::eEntity* building, xEntity::eEntity* guild);

    // --- money and mood ---------------------------------------------------------------------------
    Utils::CashMachine* CashMachine() const { return m_cashMachine.get(); }
    // The entity's cash machine; a missing one is reported through the error handler.
    static Utils::CashMachine* GetCashMachine(const xEntity::eEntity* entity);
    // A clone of the machine becomes the building's, keeping the accepted classes of the machine
    // it replaces.
    void SetCashMachine(const Utils::CashMachine& machine);
    Utils::Brownie& GetBrownie() { return m_brownie; }
    const Utils::Brownie& GetBrownie() const { return m_brownie; }
    // The editor page of a machine under the title: each account's money, then the accepted
    // classes per card kind (read only).
    static void CashMachinePage(std::string_view title, Utils::CashMachine& machine);
    static void AddRepairMood(const xEntity::eEntity* entity);
    static void AddRepairMoodAndFactor(const xEntity::eEntity* entity, float x);
    static void MultiplyMoodFactor(const xEntity::eEntity* entity, float x);

    // --- attack points ----------------------------------------------------------------------------
    // Locks the least used point, the nearest to the attacker among equals (the earlier bone on a
    // tie): (level, index), index -1 when there is none.
    std::pair<int, int> FindAttackPoint(const xEntity::eEntity* attacker);
    // Unlocks a point locked at the current level; a lock from before an upgrade is dropped.
    void ReleaseAttackPoint(int level, int index);
    Vec3 GetRandomAttackPointPosition(int n) const;
    const ForcePoints& GetForcePoints() const { return m_forcePoints; }

    void OnNotify(xEntity::eNotify& notify) override;
    void HandleEvent(const eEvent& event) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;

    // Tunables.
    static float CanBeAttackedPercent();
    static float MagicRepairSpeed();
    static float RepairDeltaMood();
    // One quant of the building's own update (state, repair of magic constructions, pieces by
    // health); code that sets a building's health at once runs it to bring the pieces in step.
    void Quant();

private:
    class Members : public Utility::EntitySmartVector {
    public:
        explicit Members(Building& building) : m_building(building) {}
        void OnEntityRemoved(xEntity::eEntity* unit) override;

    private:
        Building& m_building;
    };

    void OnSpawn();
    void UpdateState();
    void InitPieceSets();
    // The five sets from the placer's pieces (each joining the building first when `join`).
    void SortPieces(bool join);
    void BreakPieces(float percent, const Vec3& impulse, Vec3 source);
    void RebuildPieces(float percent);
    void OnDestroyed(const Vec3& impulse, const Vec3& source);
    void UpdateFireEffects(float was, float now);
    void AttachDamageEffects(const char* prefix, FXAttachment& effects, const xBone::eBone* bone);
    void PlayHealthSounds(float was, float now, bool built, bool destroyed);
    Vec3 ComputeImpulse(float percent, const Vec3& impulse);
    // The pieces of a set in id order; more than MAX_PIECES is fatal.
    std::vector<xEntity::eEntity*> Walk(const PieceSet& set) const;
    void BindCashMachine();
    void SendEvent(int id);
    void ShowEffects(bool show);

    // BuildingLogic
    float m_buildingValue = 0.0f;
    Utils::Brownie m_brownie;
    bool m_removalAnnounced = false;
    BuildingState m_state = BuildingState::None;
    eSoftLink<xEntity::eEntity> m_ownerGuild;
    Members m_members;
    bool m_inBuild = true;
    bool m_canAttack = false;
    std::unique_ptr<Utils::CashMachine> m_cashMachine;
    // Building
    float m_lastUpdatedHealthPercent = 0.0f;
    float m_onePieceHealthPercent = -1.0f;
    std::string m_stamp;
    bool m_stampSet = false;
    eSoftLink<xEntity::eEntity> m_stampEntity;
    ForcePoints m_forcePoints;
    bool m_destroyed = false;
    bool m_hasStatic = false;
    bool m_setsNeedBuilding = true;
    // The health percent of the last update came from a saved game: a building that is no
    // structure keeps it at its first quant instead of updating from nothing again (which would
    // redo the update the saved game had done, with its draws of the shared generator).
    bool m_healthPercentRestored = false;
    bool m_staticShown = false;
    PieceSet m_broken;
    PieceSet m_intact;
    PieceSet m_current;
    PieceSet m_unbuilt;
    PieceSet m_future;
};

// The entity's building extender; a missing one is reported on the console.
inline Building* GetBuilding(const xEntity::eEntity* entity) { return Building::Get(entity); }

namespace Utils {
// The members of the entity's building whose raw id is that type; 0 without a building extender.
int CountMembersWithRawId(const xEntity::eEntity* entity, const xEntity::xRaw::eId& type);
}  // namespace Utils

}  // namespace Game

#pragma once
// The relations between the kingdoms of a mission (scene extender "diplomacy", stored with the
// mission): at most 16 kingdoms, in the order they were added, and one relation per pair. The
// table is triangular: row i holds the relations of kingdom i with kingdoms 0 to i - 1, so the
// pair (a, b) is stored once and the relation is symmetric. A kingdom stands to itself in the
// relation "same" (3).
//
// The kingdoms registry adds and removes its kingdoms here; a saved mission brings its own table.
// Mission scripts and the diplomacy editor change relations; everybody else reads them.
//
// Saved form:
//     {kingdom {kingdomdescriptor "A"} {humanplayer true}}      one per kingdom the registry holds
//     {relations
//         {diplomacyrelation 1}                                  (1,0), (2,0), (2,1), ...
//     }
// Loading also reads the older keys {kingdomscount n} and {kingdoms {kingdomdescriptor "A"}...}.
//
// A 17th kingdom in shipped data is reported ("Too much kingdoms") and ends the program with the
// fixed list's fatal error; in a save, an edited level or a mission a peer sent (resources in the
// player's profile storage) it is refused: the load fails with an error naming the file. The
// editor's AddKingdom refuses it with ETooManyKingdoms.
#include <ostream>
#include <stdexcept>

#include "Game/Diplomacy/DiplomacyRelation.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/EventData.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}

namespace Game::Diplomacy {

class EDublicateKingdom : public std::runtime_error {
public:
    explicit EDublicateKingdom(const string& name) : std::runtime_error("Kingom" + name + " already exist!") {}
};
class EKingdomNotFound : public std::runtime_error {
public:
    explicit EKingdomNotFound(const string& name) : std::runtime_error("Kingom" + name + " not found!") {}
};
class EEqualKingdomRelation : public std::runtime_error {
public:
    EEqualKingdomRelation(const string& first, const string& second)
        : std::runtime_error("Can't set relation info between equal kingdoms " + first + " and " + second) {}
};
// A 17th kingdom asked for by the editor.
class ETooManyKingdoms : public std::runtime_error {
public:
    ETooManyKingdoms() : std::runtime_error("Too much kingdoms") {}
};

class Diplomacy : public xScene::eExtender {
public:
    static constexpr const char* NAME = "diplomacy";
    static constexpr int MAX_KINGDOMS = 16;
    static constexpr int EV_RELATION_SET = 7000525;

    using Row = StackArray<DiplomacyRelation, MAX_KINGDOMS>;

    // The current scene's diplomacy, or null.
    static Diplomacy* Get();

    // Appends the kingdom with a row of neutral relations. A name held already throws
    // EDublicateKingdom; a 17th kingdom is reported and refused (ETooManyKingdoms).
    void AddKingdom(const KingdomDescriptor& kingdom);
    // Throws what AddKingdom would throw for this kingdom, changing nothing.
    void CheckCanAdd(const KingdomDescriptor& kingdom) const;
    // Removes the kingdom, its row and its column; the other pairs keep their relations. False
    // when the kingdom is not held.
    bool RemoveKingdom(const KingdomDescriptor& kingdom);
    // Both counts to 0.
    void Clear();

    int KingdomCount() const { return m_kingdoms.Size(); }
    const KingdomDescriptor& KingdomAt(int index) const { return m_kingdoms[index]; }
    // The position of the kingdom (by name tag), or -1.
    int IndexOf(const KingdomDescriptor& kingdom) const;

    // The stored relation of two kingdoms; a kingdom with itself gives "same". A kingdom not held
    // throws EKingdomNotFound (a is looked up first).
    DiplomacyRelation& GetRelation(const KingdomDescriptor& a, const KingdomDescriptor& b);
    const DiplomacyRelation& GetRelationConst(const KingdomDescriptor& a, const KingdomDescriptor& b) const;
    // Stores the relation, sends 7000525 {a, b, old, new} and writes "Diplomacy relation between
    // kingdom <a> and kingdom <b> changed to <name>" to the console. The same kingdom twice throws
    // EEqualKingdomRelation; nothing changes then.
    void SetRelation(const KingdomDescriptor& a, const KingdomDescriptor& b, int relation);

    // Whether both entities have a fatherland and their fatherlands stand in that relation. An
    // entity that is missing, without nationality or without fatherland stands in no relation; a
    // fatherland the diplomacy does not hold throws EKingdomNotFound. Defined with the nationality
    // it reads (Game/Nationality/EntityNationality.cpp).
    static bool IsRelationBetween(const xEntity::eEntity* a, const xEntity::eEntity* b, int relation);

    // The table as an HTML page (names escaped).
    void WriteHtml(std::ostream& out) const;

    // --- the scene extender -----------------------------------------------------------------------
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    std::pair<int, int> QuantInfo() const override { return {0, 0}; }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    const eIR_Info& E_StaticInfo() const override;

private:
    int IndexOrThrow(const KingdomDescriptor& kingdom) const;
    // Refuses a 17th kingdom from the data being read (see above).
    void CheckRoomWhileLoading(xIo::xSdl::eReader& reader, int count) const;
    // The kingdom with its row of neutral relations with the kingdoms before it.
    void AppendKingdom(const KingdomDescriptor& kingdom);

    StackArray<Row, MAX_KINGDOMS> m_relations;
    StackArray<KingdomDescriptor, MAX_KINGDOMS> m_kingdoms;
    bool m_skipNext = false;  // the older "kingdoms" form is followed by a block to pass over
};

// The relation of two kingdoms in the current scene's diplomacy (a copy); no diplomacy, or a
// kingdom it does not hold, throws EKingdomNotFound.
DiplomacyRelation GetRelation(const KingdomDescriptor& a, const KingdomDescriptor& b);

// Event 7000525: a relation was set. The pointers live for the delivery only.
class RelationSetEventData : public eEventData {
public:
    RelationSetEventData(const KingdomDescriptor* a, const KingdomDescriptor* b, const DiplomacyRelation* was,
                         const DiplomacyRelation* now)
        : first(a), second(b), oldRelation(was), newRelation(now) {}
    const char* ClassName() const override { return "class Game::Diplomacy::RelationSetEventData"; }

    const KingdomDescriptor* first;
    const KingdomDescriptor* second;
    const DiplomacyRelation* oldRelation;
    const DiplomacyRelation* newRelation;
};

}  // namespace Game::Diplomacy

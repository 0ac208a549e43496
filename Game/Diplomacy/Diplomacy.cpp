/*
 * Keeps one relation for each pair of kingdoms, in a list of kingdoms and a triangular table
 * beside it: the row of a kingdom holds its relations with the kingdoms before it. Lookups turn
 * both names into indices and read the higher index's row at the lower index, so the order of the
 * arguments does not matter. Adding, removing and loading must change list and table together. A
 * load takes the kingdoms either one block at a time or as a count followed by the names, and the
 * relations must come after them.
 */
#include "Game/Diplomacy/Diplomacy.h"

#include <vector>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Diplomacy {

namespace {

constexpr const char* SOURCE = "Diplomacy/Diplomacy";

// Data from the player's profile storage: saves, edited levels, missions a peer sent.
bool FromPlayer(const xIo::xSdl::eReader& reader) { return reader.ResourceName().starts_with('@'); }

}  // namespace

Diplomacy* Diplomacy::Get() { return Utility::FindSceneExtender<Diplomacy>(); }

const xScene::eExtender::eIR_Info& Diplomacy::E_StaticInfo() const { return Utility::SceneExtenderRecord<Diplomacy>(); }

// Compares names only and returns -1 for a kingdom that is not listed. Indices shift when an
// earlier kingdom is removed, so they must not be kept.
int Diplomacy::IndexOf(const KingdomDescriptor& kingdom) const {
    for (int i = 0; i < m_kingdoms.Size(); ++i)
        if (m_kingdoms[i].GetName() == kingdom.GetName()) return i;
    return -1;
}

int Diplomacy::IndexOrThrow(const KingdomDescriptor& kingdom) const {
    const int index = IndexOf(kingdom);
    if (index < 0) throw EKingdomNotFound(kingdom.GetName().str());
    return index;
}

// Runs before AddKingdom changes anything, so a refusal leaves list and table as they were. When
// the list is full and also holds the kingdom already, the duplicate is what gets thrown.
void Diplomacy::CheckCanAdd(const KingdomDescriptor& kingdom) const {
    const bool full = m_kingdoms.Full();
    if (full) xDebug::Error(SOURCE, 63, "Too much kingdoms");
    if (IndexOf(kingdom) >= 0) throw EDublicateKingdom(kingdom.GetName().str());
    if (full) throw ETooManyKingdoms();
}

void Diplomacy::AddKingdom(const KingdomDescriptor& kingdom) {
    CheckCanAdd(kingdom);
    m_kingdoms.Add(kingdom);
    Row& row = m_relations.Add(Row());
    // The third kingdom has index 2 and gets three cells: 0 and 1 for the kingdoms before it, and
    // 2 for itself, which the lookups do not read because equal indices return earlier.
    row.Resize(m_kingdoms.Size());
}

bool Diplomacy::RemoveKingdom(const KingdomDescriptor& kingdom) {
    const int c = IndexOf(kingdom);
    if (c < 0) return false;
    // Later rows lose their cell for the removed kingdom before its own row goes. Removing index 1
    // of four turns the relation at [3][2] into [3][1], then into [2][1], which matches the new
    // indices of both kingdoms.
    for (int row = c + 1; row < m_relations.Size(); ++row) {
        if (c < m_relations[row].Size()) m_relations[row].RemoveAt(c);
    }
    if (c < m_relations.Size()) m_relations.RemoveAt(c);
    m_kingdoms.RemoveAt(c);
    return true;
}

void Diplomacy::Clear() {
    m_relations.Clear();
    m_kingdoms.Clear();
}

const DiplomacyRelation& Diplomacy::GetRelationConst(const KingdomDescriptor& a, const KingdomDescriptor& b) const {
    static const DiplomacyRelation same(SAME);
    const int ia = IndexOrThrow(a);
    const int ib = IndexOrThrow(b);
    if (ia == ib) return same;
    // Indices 1 and 3 read [3][1] whichever of the two comes first.
    return m_relations[ia > ib ? ia : ib][ia > ib ? ib : ia];
}

// A write through the returned reference changes the relation for both orders of the pair but
// sends no event; SetRelation is the way that announces it.
DiplomacyRelation& Diplomacy::GetRelation(const KingdomDescriptor& a, const KingdomDescriptor& b) {
    const int ia = IndexOrThrow(a);
    const int ib = IndexOrThrow(b);
    if (ia == ib) {
        // Handed out writable: set again on every call, so a caller's write does not stay.
        static DiplomacyRelation same;
        same.value = SAME;
        return same;
    }
    return m_relations[ia > ib ? ia : ib][ia > ib ? ib : ia];
}

void Diplomacy::SetRelation(const KingdomDescriptor& a, const KingdomDescriptor& b, int relation) {
    const int ia = IndexOrThrow(a);
    const int ib = IndexOrThrow(b);
    // Refused before GetRelation is called, which would hand out the shared object for equal
    // kingdoms and lose the write.
    if (ia == ib) throw EEqualKingdomRelation(a.GetName().str(), b.GetName().str());
    DiplomacyRelation& stored = GetRelation(a, b);
    // Copied before the write so the event can carry both values. The event goes out after the
    // table has changed, so a handler that asks for the relation gets the new one.
    const DiplomacyRelation old = stored;
    stored.value = relation;
    eEvent(EV_RELATION_SET, new RelationSetEventData(&a, &b, &old, &stored)).Send();
    xConsole::eWriter(xConsole::MODE_NORMAL) << "Diplomacy relation between kingdom <" << a.GetName() << "> and kingdom <"
                                             << b.GetName() << "> changed to " << RelationName(relation) << xConsole::endl;
}

// A scene without diplomacy throws the same exception as an unknown kingdom, naming the first
// argument.
DiplomacyRelation GetRelation(const KingdomDescriptor& a, const KingdomDescriptor& b) {
    const Diplomacy* diplomacy = Diplomacy::Get();
    if (!diplomacy) throw EKingdomNotFound(a.GetName().str());
    return diplomacy->GetRelationConst(a, b);
}

// --- saving -------------------------------------------------------------------------------------------

void Diplomacy::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xScene::eExtender::Store(writer, prototype);
    const Kingdoms* kingdoms = Kingdoms::Get();
    // Only the kingdoms of the mission are saved, and the relations among them: a row of a kingdom
    // left out would shift every relation after it when the block is read.
    std::vector<int> stored;
    for (int i = 0; i < m_kingdoms.Size(); ++i) {
        const Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(m_kingdoms[i]) : nullptr;
        if (!kingdom) continue;
        stored.push_back(i);
        writer.begb("kingdom");
        kingdom->GetDescriptor().Save(writer);
        writer.endbl();
    }
    writer.begb("relations") << xIo::xSdl::endl;
    // Pairs go out in the order LoadIt reads them. If the second of three kingdoms is left out,
    // the stored indices are 0 and 2 and the single relation [2][0] is written, which comes back
    // as [1][0].
    for (size_t i = 1; i < stored.size(); ++i) {
        for (size_t j = 0; j < i; ++j) GetRelationConst(m_kingdoms[stored[i]], m_kingdoms[stored[j]]).Save(writer);
    }
    writer.endbl();
}

// The count is the size the list is about to reach, so callers ask before they append. Exactly
// MAX_KINGDOMS still passes.
void Diplomacy::CheckRoomWhileLoading(xIo::xSdl::eReader& reader, int count) const {
    if (count <= MAX_KINGDOMS) return;
    if (FromPlayer(reader)) reader.Fail(format("Too much kingdoms: %1% where a mission holds at most %2%", count, MAX_KINGDOMS).str());
    // Shipped data: reported, then the fixed list's fatal error.
    xDebug::Error(SOURCE, 63, "Too much kingdoms");
}

// Unlike AddKingdom it does not look for duplicates: the count form appends several default
// descriptors, all with the same name, before their real names are read. The row gets one cell for
// each earlier kingdom.
void Diplomacy::AppendKingdom(const KingdomDescriptor& kingdom) {
    m_kingdoms.Add(kingdom);
    m_relations.Add(Row()).Resize(m_kingdoms.Size() - 1);
}

void Diplomacy::LoadIt(xIo::xSdl::eReaderIterator& it) {
    // Every step keeps a row for each kingdom, so a load that fails half way leaves a table whose
    // questions have answers.
    xIo::xSdl::eReader& reader = it.reader;
    // Clears a flag left over from an earlier load, which would otherwise swallow an item of this
    // one.
    if (it.First()) m_skipNext = false;
    if (m_skipNext && !it.First() && !it.Last()) {
        m_skipNext = false;
        return;
    }
    if (!it.Named()) {
        xScene::eExtender::LoadIt(it);
        return;
    }
    const std::string& key = it.Token();
    if (key == "kingdom") {
        it.consumed = 1;
        it.reader.ListItem();
        CheckRoomWhileLoading(reader, m_kingdoms.Size() + 1);
        KingdomDescriptor kingdom;
        kingdom.Load(reader);
        AppendKingdom(kingdom);
    } else if (key == "relations") {
        it.consumed = 1;
        // The rows are read into a separate table and assigned at the end, so a failure in between
        // keeps the old table. How many relations are read depends on the kingdoms known by now:
        // three kingdoms give (1,0), (2,0) and (2,1).
        StackArray<Row, MAX_KINGDOMS> rows;
        for (int c = 0; c < m_kingdoms.Size(); ++c) {
            Row& row = rows.Add(Row());
            for (int j = 0; j < c; ++j) {
                DiplomacyRelation relation;
                relation.Load(reader);
                row.Add(relation);
            }
        }
        m_relations = rows;
    } else if (key == "kingdomscount") {
        it.consumed = 1;
        const int count = reader.GetInt();
        // This form replaces the whole list, while single kingdom blocks add to it. The entries
        // appended here are placeholders for the kingdoms block to fill.
        Clear();
        CheckRoomWhileLoading(reader, count);
        for (int i = 0; i < count; ++i) AppendKingdom(KingdomDescriptor());
    } else if (key == "kingdoms") {
        it.consumed = 1;
        // Reads as many names as there are entries, so the count must have come first. Assigning
        // in place leaves the table rows as they are.
        for (KingdomDescriptor& kingdom : m_kingdoms) {
            if (reader.EnterBlock() != "kingdomdescriptor")
                xDebug::Error(SOURCE, 220, "Can't load KingdomDescriptor! Ident not found!");
            kingdom = KingdomDescriptor(eTag(reader.GetString()), false);
            reader.endb();
        }
        // The item that follows this block is passed over unread, unless it is the last one.
        m_skipNext = true;
    }
    xScene::eExtender::LoadIt(it);
}

// --- the HTML dump ------------------------------------------------------------------------------------

namespace {

// Works through the source one character at a time, so the ampersands of the entities it writes
// are not escaped again.
string Escaped(const string& text) {
    string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c; break;
        }
    }
    return out;
}

}  // namespace

void Diplomacy::WriteHtml(std::ostream& out) const {
    out << "<html>\n<body>\n<br>\n<table border=1 cellpadding = 8>\n<tr>\n";
    out << "<td>Kingdom / Kingdom</td>";
    for (const KingdomDescriptor& kingdom : m_kingdoms) out << "<td><b>" << Escaped(kingdom.GetName().str()) << "</b></td>";
    out << "\n";
    const int count = m_kingdoms.Size();
    // The last kingdom needs no line of its own, as its relations stand in the last column. Fewer
    // than two kingdoms give the headings alone.
    for (int j = 0; j + 1 < count; ++j) {
        out << "<tr>\n";
        out << "<td><b>" << Escaped(m_kingdoms[j].GetName().str()) << "</b></td>";
        out << "<td><b></d></tb>";
        for (int k = 1; k < count; ++k) {
            out << "<td><p><center>";
            // Column k of line j shows the pair at [k][j]. Where row k has no such cell the field
            // stays empty, so a pair is not printed twice.
            if (k < m_relations.Size() && j < m_relations[k].Size()) out << m_relations[k][j].value;
            out << "<center></p></td>";
        }
        out << "</tr>\n";
    }
    out << "</table>\n<br>\n</body>\n</html>\n";
}

}  // namespace Game::Diplomacy

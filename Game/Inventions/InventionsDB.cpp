/*
 * Turns the inventions graph into a name-sorted table of descriptions plus a parent matrix, and
 * answers lookups from them. Load opens the file, LoadFromStream parses it and Fill builds the
 * table; each of the three clears first, so a failure at any stage leaves nothing of the former
 * contents. Fill works in a fixed order: descriptions in node order, then the sort, then the
 * edges, because the matrix is indexed by sorted position. Descriptions come from the pool and go
 * back to it in Clear, so a pointer got from Find must not outlive the next load. Queries scan the
 * table from the front, which is why lists come out in name order.
 */
#include "Game/Inventions/InventionsDB.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "GUI/GUIUtils/Tokenizer.h"
#include "Game/Buildings/Building.h"
#include "Game/Utility/ZORFileStreamIn.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/StringCase.h"
#include "StdLibrary/Std/StringTrim.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "txml/Graphml/GraphmlGraph.h"

namespace Game {

namespace {

// Only a plain pointer: SetInstance neither deletes the former data base nor takes over the new
// one, so the owner must reset it before destroying the object.
InventionsDB* g_instance = nullptr;

constexpr const char* BLANKS = " \t";

// Lower case without the blanks around it: how keys, values and edge ends are compared.
std::string Normalized(std::string text) {
    StdLib::ToLower(text);
    StdLib::Trim(text, BLANKS);
    return text;
}

// The whole text as a number; false for anything else.
bool ParseWholeFloat(const std::string& text, float& value) {
    // The number must fill the whole text: "30s" stops at the "s" and is refused, though 30 has
    // then already been written to the caller's variable. from_chars skips no leading blanks, so
    // callers pass normalized text. It also reads "inf" and "nan", which the finite test turns
    // away.
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && std::isfinite(value);
}
bool ParseWholeInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

// Reports only. The caller decides what the field holds afterwards; for cost and building level it
// simply keeps what it had.
void ReportValue(const std::string& file, const InventionInfo& info, const std::string& key, const std::string& value,
                 const char* wanted) {
    xConsole::eWriter(xConsole::MODE_ERROR) << file << ": invention " << info.name << ": \"" << key << "\" must be "
                                            << wanted << ", found \"" << value << "\"" << xConsole::endl;
}

}  // namespace

InventionsDB::InventionsDB() { m_pool.Prepare(); }

// Hands the descriptions back while the pool member still exists.
InventionsDB::~InventionsDB() { Clear(); }

InventionsDB* InventionsDB::Instance() { return g_instance; }
void InventionsDB::SetInstance(InventionsDB* db) { g_instance = db; }

// --- reading the graph ---------------------------------------------------------------------------

void InventionsDB::Load() {
    Clear();
    Utility::ZORFileStreamIn stream(FILE_NAME);
    if (!stream.IsOpened()) throw std::runtime_error(std::string("can not load \"") + FILE_NAME + "\"");
    LoadFromStream(stream);
}

void InventionsDB::LoadFromStream(StdLib::IStreamIn& stream) {
    Clear();
    XMLUtils::GraphmlGraph graph;
    // A parse error ends here with a console line and an empty data base, unlike a file that does
    // not open, which throws from Load to its caller.
    try {
        graph.LoadFromFile(stream);
    } catch (const std::exception& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
        return;
    }
    Fill(graph);
}

void InventionsDB::Fill(const XMLUtils::GraphmlGraph& graph) {
    Clear();
    const std::vector<XMLUtils::GraphmlNode>& nodes = graph.GetNodes();
    const int count = static_cast<int>(nodes.size());
    // Shipped data: a graph past the limit ends the program, naming the file.
    if (count > MAX_INVENTIONS_COUNT) {
        Assert(MAX_INVENTIONS_COUNT >= count);
        StdLib::FatalError("%s: StackArray<%d>: overflow %d", graph.GetFileName().c_str(), MAX_INVENTIONS_COUNT, count);
    }
    Initialize(count);
    // Until the sort below, description i belongs to node i; afterwards a description can be
    // reached only through its name.
    for (int i = 0; i < count; ++i) {
        const XMLUtils::GraphmlNode& node = nodes[static_cast<size_t>(i)];
        InventionInfo& info = *m_inventions[i];
        info.name = eTag(node.label);
        ReadAttributes(node.attributes, info, graph.GetFileName());
        if (node.color == GLOBAL_COLOR) {
            info.global = true;
        } else if (node.color == LABORATORY_COLOR) {
            info.global = false;
        } else {
            // One node of another colour discards the descriptions already read too, and no edge
            // is looked at.
            xConsole::eWriter(xConsole::MODE_ERROR) << "Unknown color for invention " << info.name
                                                    << ". Can't set global attribute. Inventions validation failed. Inventions list cleared "
                                                    << xConsole::endl;
            Clear();
            return;
        }
    }
    // Must come before the edges are entered: moving descriptions later would leave the matrix
    // rows and columns pointing at the wrong inventions. Equal names keep their graph order, and
    // IndexOf then finds the first of them.
    std::stable_sort(m_inventions.begin(), m_inventions.end(),
                     [](const InventionInfo* a, const InventionInfo* b) { return a->name < b->name; });
    for (const XMLUtils::GraphmlNode& node : nodes) {
        const int child = IndexOf(eTag(Normalized(node.label)));
        for (const std::string& id : node.incomingEdges) {
            // The reader keeps only edges whose two ends it holds.
            const XMLUtils::GraphmlEdge* edge = graph.FindEdge(id);
            const XMLUtils::GraphmlNode* source = edge ? graph.FindNode(edge->source) : nullptr;
            if (!source) continue;
            const int parent = IndexOf(eTag(Normalized(source->label)));
            if (parent < 0) {
                xConsole::eWriter(xConsole::MODE_ERROR) << "Invàlid inventions graph edge. Source node " << source->label
                                                        << " not found. Edge ignored " << xConsole::endl;
                continue;
            }
            // The row is the parent and the column the child. With "lore" at position 0 and
            // "trade" at 1, an edge from lore to trade sets m_adjacency[0][1]. The same edge given
            // twice just sets the cell again.
            if (child >= 0) m_adjacency[parent][static_cast<size_t>(child)] = 1;
        }
    }
}

void InventionsDB::ReadAttributes(const std::string& text, InventionInfo& info, const std::string& file) const {
    Utility::Tokenizer pairs(";", false, nullptr);
    pairs.trim = true;
    pairs.Parse(text);
    for (const std::string& pair : pairs.tokens) {
        // Only the first "=" divides the pair, so a value may contain another one. Without "=" the
        // whole text becomes the key and the value is empty, which the number keys then report as
        // a bad value.
        const std::size_t equals = pair.find('=');
        const std::string key = Normalized(pair.substr(0, equals));
        const std::string value = equals == std::string::npos ? std::string() : Normalized(pair.substr(equals + 1));
        if (key == "cost money") {
            float gold = 0.0f;
            if (ParseWholeFloat(value, gold) && gold >= 0.0f)
                info.cost.Set(TreasureKeeper::MONEY, gold);
            else
                ReportValue(file, info, key, value, "a number of 0 or more");
        } else if (key == "building") {
            info.building = xEntity::xRaw::eId(value);
        } else if (key == "building level") {
            int level = 0;
            // The range is tested on the int before narrowing: 256 cast to uint8_t would silently
            // become level 0.
            if (ParseWholeInt(value, level) && level >= 0 && level <= 255)
                info.buildingLevel = static_cast<uint8_t>(level);
            else
                ReportValue(file, info, key, value, "a whole number from 0 to 255");
        } else if (key == "tag") {
            info.tag = eTag(value);
        } else if (key == "time") {
            // Checked here and not only by the validation, which may not run: the progress of a
            // research with a time below 0 would fall each quant, and what is queued behind it
            // would never start.
            if (!ParseWholeFloat(value, info.time) || info.time < 0.0f) {
                // The parser writes straight into info.time, so a refused text such as "-5" or
                // "30s" may have left a number there. It is put back to 0, with which a research
                // completes at its first update.
                info.time = 0.0f;
                ReportValue(file, info, key, value, "a number of 0 or more");
            }
        } else {
            xConsole::eWriter(xConsole::MODE_ERROR) << "Unknown invention attribute " << key << " with value == " << value
                                                    << xConsole::endl;
        }
    }
}

void InventionsDB::Initialize(int n) {
    // Both arrays must be empty on entry, which Fill ensures by calling Clear first.
    Assert(m_adjacency.Empty());
    Assert(m_inventions.Empty());
    Assert(MAX_INVENTIONS_COUNT >= n);
    // Past the capacity the arrays end the program ("StackArray<96>: overflow <n>").
    m_adjacency.Resize(n);
    m_inventions.Resize(n);
    for (int i = 0; i < n; ++i) {
        m_adjacency[i].assign(static_cast<size_t>(n), 0);
        m_inventions[i] = m_pool.Take();
    }
}

void InventionsDB::Clear() {
    // The descriptions go back to the pool before the pointer array is emptied, since that array
    // is what Clear uses to find them.
    for (InventionInfo* info : m_inventions) m_pool.Give(info);
    m_inventions.Clear();
    for (std::vector<uint8_t>& row : m_adjacency) row.clear();
    m_adjacency.Clear();
}

// --- queries ---------------------------------------------------------------------------------------

int InventionsDB::IndexOf(const eTag& name) const {
    // A linear scan, short because the table holds at most 96 entries. Callers must handle -1
    // before using the result as a position.
    for (int i = 0; i < m_inventions.Size(); ++i)
        if (m_inventions[i]->name == name) return i;
    return -1;
}

const InventionInfo* InventionsDB::Find(const eTag& name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : m_inventions[index];
}

float InventionsDB::GetTime(const eTag& name) const {
    const InventionInfo* info = Find(name);
    return info ? info->time : 0.0f;
}

void InventionsDB::ListNames(std::vector<eTag>& names) const {
    for (const InventionInfo* info : m_inventions) names.push_back(info->name);
}

void InventionsDB::ListForBuilding(const Building* building, std::vector<eTag>& names) const {
    // A null building and one without an owning entity are treated alike: the list is left as it
    // was. Otherwise inventions are matched by the raw id of the entity, so buildings of the same
    // kind get the same list.
    const xEntity::eEntity* entity = building ? building->Owner() : nullptr;
    if (!entity) return;
    for (const InventionInfo* info : m_inventions)
        if (info->building == entity->RawId()) names.push_back(info->name);
}

void InventionsDB::ListForBuildingLevel(const Building* building, int level, std::vector<eTag>& names) const {
    const xEntity::eEntity* entity = building ? building->Owner() : nullptr;
    if (!entity) return;
    for (const InventionInfo* info : m_inventions)
        if (info->building == entity->RawId() && info->buildingLevel == level) names.push_back(info->name);
}

// Takes positions as they are, without a range test here; both must lie from 0 to Count() - 1.
bool InventionsDB::IsParent(int parent, int child) const {
    return m_adjacency[parent][static_cast<size_t>(child)] != 0;
}

void InventionsDB::ListParents(const eTag& name, std::vector<eTag>& names) const {
    const int child = IndexOf(name);
    Assert(child >= 0);
    if (child < 0) return;
    // Walks one column of the matrix. An edge from an invention to itself is passed over, so an
    // invention is not listed as its own prerequisite.
    for (int i = 0; i < m_inventions.Size(); ++i)
        if (i != child && IsParent(i, child)) names.push_back(m_inventions[i]->name);
}

void GetInventions(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    // The empty entry is added first and stands even when no data base is set, so the list has at
    // least one choice.
    items.emplace_back();
    std::vector<eTag> names;
    if (const InventionsDB* db = InventionsDB::Instance()) db->ListNames(names);
    for (const eTag& name : names) items.push_back(name.str());
}

}  // namespace Game

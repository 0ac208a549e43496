#pragma once
// The inventions data base: every invention of the game, read from the inventions graph
// "/gameData/inventions/inventions.graphml" (GraphML as the diagram editor saves it). Each node is
// an invention and each edge runs from a prerequisite (parent) to the invention that needs it.
// The application object owns the one data base; the start-up fills it.
//
// A node's label is the invention's name; its fill colour says where the invention holds: red
// (#FF0000) for the whole kingdom, green (#008000) for the laboratory that made it - any other
// colour empties the data base. Its attribute text holds "key = value" pairs separated by ";"
// (keys and values are taken in lower case, without the blanks around them):
//     cost money = 150; building = temple; building level = 1; tag = lore; time = 30
// Descriptions are kept sorted by name; at most 96 (more is a fatal error naming the file). The
// parents are kept as a matrix of the descriptions' positions. A graph that cannot be parsed is
// reported on the console and leaves the data base empty; a missing file stops the start-up.
//
// Validate (with heavy operations allowed) reports the first fault on the console: a name used
// twice, a bad name, building or level, a negative time, or a parent that another kind of building
// researches (allowed only for a global parent) or that needs a higher level than its child.
#include <vector>

#include "Game/Inventions/InventionInfo.h"
#include "Game/Utility/FixedBlockPool.h"
#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Tag.h"
#include "engine/dda/ValueInfo.h"

namespace StdLib {
class IStreamIn;
}
namespace XMLUtils {
class GraphmlGraph;
}

namespace Game {

class Building;

class InventionsDB {
public:
    static constexpr int MAX_INVENTIONS_COUNT = 96;
    static constexpr int POOL_BLOCK = 128;
    static constexpr const char* FILE_NAME = "/gameData/inventions/inventions.graphml";
    // The fill colours of the graph's nodes (ARGB).
    static constexpr uint32_t GLOBAL_COLOR = 0xFFFF0000u;
    static constexpr uint32_t LABORATORY_COLOR = 0xFF008000u;

    InventionsDB();
    ~InventionsDB();
    InventionsDB(const InventionsDB&) = delete;
    InventionsDB& operator=(const InventionsDB&) = delete;

    // The application's data base, or null.
    static InventionsDB* Instance();
    static void SetInstance(InventionsDB* db);

    // Reads the inventions graph of the repository; a file that does not open throws
    // std::runtime_error "can not load \"/gameData/inventions/inventions.graphml\"".
    void Load();
    // Reads a graph from the stream (its name names it in reports); a graph that does not parse is
    // written on the console and leaves the data base empty.
    void LoadFromStream(StdLib::IStreamIn& stream);
    // Fills the data base from a parsed graph (emptied first).
    void Fill(const XMLUtils::GraphmlGraph& graph);

    // n zeroed matrix rows of n bytes and n new descriptions; more than 96 is the fatal error
    // "StackArray<96>: overflow <n>".
    void Initialize(int n);
    void Clear();

    int Count() const { return m_inventions.Size(); }
    const InventionInfo& At(int index) const { return *m_inventions[index]; }
    // The description of the named invention, or null.
    const InventionInfo* Find(const eTag& name) const;
    // The research time in seconds; 0 for an invention the data base does not hold.
    float GetTime(const eTag& name) const;
    // Every name, in name order (appended).
    void ListNames(std::vector<eTag>& names) const;
    // Every invention, in name order, that the building's kind of building researches (nothing for
    // null); with a level only those of that building level.
    void ListForBuilding(const Building* building, std::vector<eTag>& names) const;
    void ListForBuildingLevel(const Building* building, int level, std::vector<eTag>& names) const;
    // Every invention, in name order, that is a parent of the named one (which must exist).
    void ListParents(const eTag& name, std::vector<eTag>& names) const;
    // Whether invention `parent` is a parent of invention `child` (positions).
    bool IsParent(int parent, int child) const;

    // True without checking unless heavy operations are allowed; else false at the first fault,
    // written on the console.
    bool Validate() const;

private:
    int IndexOf(const eTag& name) const;
    void ReadAttributes(const std::string& text, InventionInfo& info, const std::string& file) const;
    bool CheckNames() const;
    bool CheckAttributes() const;
    bool CheckParents() const;

    StackArray<std::vector<uint8_t>, MAX_INVENTIONS_COUNT> m_adjacency;
    StackArray<InventionInfo*, MAX_INVENTIONS_COUNT> m_inventions;
    Utility::FixedBlockPool<InventionInfo, POOL_BLOCK> m_pool;
};

// The editor's choice list of inventions: an empty entry, then every name of the application's
// data base in name order.
void GetInventions(xDda::eBrowseItems& items, void* context, xDda::eGetItemsReason reason);

}  // namespace Game

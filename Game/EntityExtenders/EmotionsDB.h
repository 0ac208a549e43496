#pragma once
// The display rhythm of each emotion a unit may show over its head (how long its icon shows, how
// long it pauses before it shows again), loaded once at start-up from
// "/gameData/units/unit_emotions.xml" and owned by the application. At most 8 entries; entry 0 is
// always the default one (no name, shown 1 s, no pause).
//
//     <Emotions>
//       <Emotion><s_name>attack</s_name><Logic><f_time>1.5</f_time><f_pause>0.5</f_pause></Logic></Emotion>
//     </Emotions>
//
// A lookup of a name the table lacks answers the default entry; a table whose file failed to load
// holds the default entry alone.
#include <vector>

#include "engine/core/String.h"
#include "engine/core/Tag.h"

namespace TXML {
class Node;
}

namespace Game::AI {

class EmotionsDB {
public:
    static constexpr const char* FILE = "/gameData/units/unit_emotions.xml";
    static constexpr int CAPACITY = 8;

    struct Entry {
        eTag name;
        float time = 1.0f;
        float pause = 0.0f;
        float success = 1.0f;
    };

    // The application's table, or null.
    static EmotionsDB* Instance();
    static void SetInstance(EmotionsDB* table);

    // Reads the file (writing the "Loaded file" line, or the "Cannot load" line followed by the
    // document library's text naming the file and the fault).
    void Load();
    // The rows of a read document's root, for a file of that name.
    void LoadFromRoot(const TXML::Node& root, const string& file);
    void Clear() { m_entries.clear(); }

    const Entry& Find(const eTag& name) const;
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

}  // namespace Game::AI

#pragma once
// One line of what a good or an upgrade needs, as the interface shows it beside the good, and the
// list of at most 16 such lines that the prerequisites and commodities fill in order.
#include <string>

#include "StdLibrary/Std/StackArray.h"

namespace Game {

enum PrerequsityType : int {
    PT_GOLD = 0,
    PT_PRICE = 1,
    PT_BUILDING = 2,
    PT_INVENTION = 3,
    PT_HEROES = 4,
    PT_QUEST = 5,
    PT_MAX_COUNT = 6,
};

struct PrerequsityData {
    int type = PT_GOLD;
    // Gold, a level or a count, as float.
    float value = 0.0f;
    // The building type, invention or quest the line names; empty for the others.
    std::string name;
    bool satisfied = false;
};
using PrerequisiteInfo = PrerequsityData;

class PrerequisiteInfoList {
public:
    static constexpr int CAPACITY = 16;

    // Appends the line; a full list keeps its lines, drops this one and reports it on the console.
    bool Append(const PrerequsityData& line);
    int Size() const { return m_lines.Size(); }
    bool Full() const { return m_lines.Full(); }
    void Clear() { m_lines.Clear(); }
    // Keeps the first `count` lines, or adds fresh ones up to it (at most the capacity).
    void Resize(int count) { m_lines.Resize(count < CAPACITY ? count : CAPACITY); }
    PrerequsityData& operator[](int index) { return m_lines[index]; }
    const PrerequsityData& operator[](int index) const { return m_lines[index]; }
    const PrerequsityData* begin() const { return m_lines.begin(); }
    const PrerequsityData* end() const { return m_lines.end(); }

private:
    StackArray<PrerequsityData, CAPACITY> m_lines;
};
using PrerequsityDataList = PrerequisiteInfoList;

}  // namespace Game

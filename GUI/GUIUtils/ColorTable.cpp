/*
 * Keeps one process-wide map from lower-cased names to 32-bit colour values and turns text into
 * colours, trying the names before the hexadecimal reading. Create makes the table and loads it;
 * LookUpColor then reaches it through Instance and GetColor. Making, loading and destroying the
 * table each move a shared generation number, by which a holder of a looked-up colour sees that it
 * may be stale. The reverse searches walk the same map in name order, which settles ties.
 */
#include "GUI/GUIUtils/ColorTable.h"

#include <cstdint>
#include <cstdio>

#include "GUI/SystemLevel/BaseManagers/IFileStreamProvider.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/StringCase.h"
#include "StdLibrary/Std/StringParse.h"
#include "txml/Document.h"

namespace Dwcolors {
namespace {

ColorTable* g_ColorTable = nullptr;
unsigned g_generation = 0;

void NextGeneration() {
    // Zero is kept for "no table", so the count goes from its largest value to 1.
    if (++g_generation == 0) g_generation = 1;
}

std::string Lower(std::string text) {
    StdLib::ToLower(text);
    return text;
}

}  // namespace

ColorTable* ColorTable::Create(const std::string& fileName, GUI::IFileStreamProvider* provider) {
    Assert(g_ColorTable == NULL);
    if (g_ColorTable) return g_ColorTable;
    g_ColorTable = new ColorTable(provider);
    NextGeneration();
    g_ColorTable->Load(fileName, true);
    return g_ColorTable;
}

ColorTable* ColorTable::Instance() {
    Assert(g_ColorTable != NULL);
    return g_ColorTable;
}

void ColorTable::Destroy() {
    delete g_ColorTable;
    g_ColorTable = nullptr;
    // The count goes on rather than restarting, so a table made later does not begin with a number
    // its predecessor used.
    NextGeneration();
}

unsigned ColorTable::Generation() { return g_ColorTable ? g_generation : 0; }

bool ColorTable::Load(const std::string& fileName, bool force) {
    if (fileName == m_fileName && !force) return true;
    TXML::Document document;
    if (!m_provider || !m_provider->OpenTXML(document, fileName, TXML::Document::FormatAuto))
        StdLib::FatalError("Cannot open stream '%s'", fileName.c_str());
    const TXML::Node& root = document.GetRoot();
    for (int i = 0; i < root.GetNodeCount(); ++i) {
        const TXML::Node& entry = root.GetNode(i);
        // A value that does not parse is stored all the same, as NOT_A_COLOR; the name is then
        // found, and GetColor does not try to read the name itself as a number.
        m_colours.emplace(Lower(entry.GetAttrString("name", "")), ParseColor(entry.GetAttrString("value", "")));
    }
    m_fileName = fileName;
    NextGeneration();
    return true;
}

int ColorTable::GetColor(const std::string& text) const {
    // Names win over numbers: an entry named "face" gives its listed value, not 0xFACE.
    const auto found = m_colours.find(Lower(text));
    return found != m_colours.end() ? found->second : ParseColor(text);
}

int ColorTable::ParseColor(const std::string& text) {
    // The prefix counts towards the length: "0xF" is refused, "0x0F" gives 15.
    if (text.size() < 4) return NOT_A_COLOR;
    size_t start = 0;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) start = 2;
    int value = 0;
    if (!StdLib::ParseIntRadix(text.c_str() + start, static_cast<int>(text.size() - start), value, 16))
        return NOT_A_COLOR;
    return value;
}

std::string ColorTable::ColorToText(int colour) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(colour));
    return text;
}

std::string ColorTable::BlendColors(int a, int b) {
    const auto ua = static_cast<uint32_t>(a);
    const auto ub = static_cast<uint32_t>(b);
    uint32_t blended = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t sum = ((ua >> shift) & 0xFFu) + ((ub >> shift) & 0xFFu);
        // Each pair of bytes is halved before it is shifted back, so no carry reaches the
        // neighbouring byte: FF and 00 give 255 / 2 = 127, which is 7F.
        blended |= (sum / 2) << shift;
    }
    return ColorToText(static_cast<int>(blended));
}

bool ColorTable::HasValue(int colour) const {
    for (const auto& entry : m_colours)
        if (entry.second == colour) return true;
    return false;
}

bool ColorTable::IsKnownColor(const std::string& text) const {
    const int colour = ParseColor(text);
    // The table itself may hold NOT_A_COLOR, so without the first test a text that is no colour
    // could count as known.
    return colour != NOT_A_COLOR && HasValue(colour);
}

std::string ColorTable::NameOf(int colour) const {
    for (const auto& entry : m_colours)
        if (entry.second == colour) return entry.first;
    return std::string();
}

std::string ColorTable::NearestName(int colour) const {
    std::string nearest;
    uint32_t best = UINT32_MAX;
    bool any = false;
    const auto target = static_cast<uint32_t>(colour);
    for (const auto& entry : m_colours) {
        const auto value = static_cast<uint32_t>(entry.second);
        // Subtracting the smaller from the larger keeps the unsigned difference from wrapping. The
        // highest byte weighs most, as whole numbers are compared.
        const uint32_t difference = value > target ? value - target : target - value;
        if (!any || difference <= best) {
            best = difference;
            nearest = entry.first;
            any = true;
        }
    }
    return nearest;
}

std::vector<std::string> ColorTable::Names() const {
    std::vector<std::string> names;
    names.reserve(m_colours.size());
    for (const auto& entry : m_colours) names.push_back(entry.first);
    return names;
}

int LookUpColor(const std::string& text) {
    const ColorTable* table = ColorTable::Instance();
    return table ? table->GetColor(text) : ColorTable::ParseColor(text);
}

}  // namespace Dwcolors

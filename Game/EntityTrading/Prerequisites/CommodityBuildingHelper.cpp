/*
 * Keeps a building prerequisite in step with its text parameter: setting, loading and editing the
 * text lead to Parse, which hands a non-empty text to the base class.
 */
#include "Game/EntityTrading/Prerequisites/CommodityBuildingHelper.h"

#include "Game/EntityTrading/KeyedBlocks.h"
#include "Game/Utility/BrowseLists.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

CommodityBuildingHelper::CommodityBuildingHelper() : m_buildings("buildings", string(), &Utility::GetRawBuildings) {}

void CommodityBuildingHelper::SetBuildings(const string& text) {
    m_buildings.Set(text);
    Parse();
}

void CommodityBuildingHelper::Parse() {
    if (!m_buildings.Get().empty()) SetText(m_buildings.Get());
}

void CommodityBuildingHelper::Load(xIo::xSdl::eReader& reader) {
    ForEachKeyedBlock(reader, [&](const std::string& key) { LoadKey(key, reader); });
}

bool CommodityBuildingHelper::LoadKey(const std::string& key, xIo::xSdl::eReader& reader) {
    // False tells an owning commodity that the block is not this helper's, so it can try its other
    // keys.
    if (key != KEY) return false;
    m_buildings.Load(reader);
    Parse();
    return true;
}

void CommodityBuildingHelper::Save(xIo::xSdl::eWriter& writer) const {
    writer.begb(KEY);
    m_buildings.Save(writer);
    writer.endbl();
}

void CommodityBuildingHelper::EditPage() {
    // Copied before the page pass, which can change the text, so that the comparison below sees
    // the difference.
    const string before = m_buildings.Get();
    m_buildings.DDA_Handle();
    if (m_buildings.Get() != before) Parse();
}

}  // namespace Game::Trading

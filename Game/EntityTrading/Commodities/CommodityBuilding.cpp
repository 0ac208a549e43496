#include "Game/EntityTrading/Commodities/CommodityBuilding.h"

#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

void CommodityBuilding::Save(xIo::xSdl::eWriter& writer) const {
    CommodityEntity::Save(writer);
    // Only a mission's own cap is written, so settings that never set it keep their form.
    if (!m_maxUpgrade.IsSet()) return;
    writer.begb("max_upgrade");
    m_maxUpgrade.Save(writer);
    writer.endbl();
}

bool CommodityBuilding::LoadKey(const std::string& key, xIo::xSdl::eReader& reader) {
    if (key != "max_upgrade") return CommodityEntity::LoadKey(key, reader);
    m_maxUpgrade.Load(reader);
    return true;
}

}  // namespace Game::Trading

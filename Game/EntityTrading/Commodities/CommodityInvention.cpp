#include "Game/EntityTrading/Commodities/CommodityInvention.h"

#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

void CommodityInvention::Save(xIo::xSdl::eWriter& writer) const {
    Commodity::Save(writer);
    if (!m_invention.IsSet()) return;
    writer.begb("invention_id");
    m_invention.Save(writer);
    writer.endbl();
}

bool CommodityInvention::LoadKey(const std::string& key, xIo::xSdl::eReader& reader) {
    if (key != "invention_id") return Commodity::LoadKey(key, reader);
    m_invention.Load(reader);
    return true;
}

}  // namespace Game::Trading

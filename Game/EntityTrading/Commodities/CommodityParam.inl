// The template part of CommodityParam.h.
#include "Game/EntityTrading/KeyedBlocks.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

template <class T, class Strategy>
void CommodityParam<T, Strategy>::DDA_Handle() {
    const T before = m_value;
    xDda::eValueInfo info = xDda::eValueInfo::Default();
    info.browse = m_values;
    if (Strategy::Exchange(m_caption, m_value, info) && IsMissionEdit(!Strategy::Same(before, m_value))) m_set = true;
}

template <class T, class Strategy>
void CommodityParam<T, Strategy>::Load(xIo::xSdl::eReader& reader) {
    ForEachKeyedBlock(reader, [&](const std::string& key) {
        if (key != "value") return;
        Strategy::Read(reader, m_value);
        m_set = true;
    });
}

template <class T, class Strategy>
void CommodityParam<T, Strategy>::Save(xIo::xSdl::eWriter& writer) const {
    if (!m_set) return;
    Strategy::Write(writer, m_value);
}

}  // namespace Game::Trading

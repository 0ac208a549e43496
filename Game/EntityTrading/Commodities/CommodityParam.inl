// The template part of CommodityParam.h.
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
    while (!reader.End()) {
        if (reader.Peek() != xIo::xSdl::LEX_OPEN) {
            reader.SkipBlock(true);
            continue;
        }
        const string key = reader.EnterBlock();
        if (key == "value") {
            Strategy::Read(reader, m_value);
            m_set = true;
        }
        reader.endb();
    }
}

template <class T, class Strategy>
void CommodityParam<T, Strategy>::Save(xIo::xSdl::eWriter& writer) const {
    if (!m_set) return;
    Strategy::Write(writer, m_value);
}

}  // namespace Game::Trading

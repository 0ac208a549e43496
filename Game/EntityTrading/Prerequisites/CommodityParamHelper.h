#pragma once
// The common part of the commodity prerequisite helpers (the conditions a good waits for: an
// invention, a won quest, gold, heroes): one commodity parameter saved under the helper's own key,
// inside the commodity's block, as {<key> {value ...}} when it is set.
//
// A commodity that inherits a helper passes its keys on: `if (LoadKey(key, reader)) return true;`.
#include <string>
#include <utility>

#include "Game/EntityTrading/Commodities/CommodityParam.h"
#include "Game/EntityTrading/KeyedBlocks.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

template <class T>
class CommodityParamHelper {
public:
    CommodityParamHelper(const char* key, std::string caption, T value = T(), xDda::eBrowseFunction values = nullptr)
        : m_key(key), m_param(std::move(caption), std::move(value), values) {}

    CommodityParam<T>& Param() { return m_param; }
    const CommodityParam<T>& Param() const { return m_param; }
    const char* Key() const { return m_key; }

    void Save(xIo::xSdl::eWriter& writer) const {
        writer.begb(m_key);
        m_param.Save(writer);
        writer.endbl();
    }
    // Reads the block of the helper's key among the blocks of the reader's level.
    void Load(xIo::xSdl::eReader& reader) {
        ForEachKeyedBlock(reader, [&](const std::string& key) { LoadKey(key, reader); });
    }
    // Reads the block when it is the helper's; false for another key.
    bool LoadKey(const std::string& key, xIo::xSdl::eReader& reader) {
        if (key != m_key) return false;
        m_param.Load(reader);
        Loaded();
        return true;
    }
    // The parameter on the owning commodity's "Prerequesities" page.
    void DDA_Handle() {
        m_param.DDA_Handle();
        Loaded();
    }

protected:
    ~CommodityParamHelper() = default;
    // After a load or a pass of the page (the invention helper resolves its tag here).
    virtual void Loaded() {}

private:
    const char* m_key;
    CommodityParam<T> m_param;
};

}  // namespace Game::Trading

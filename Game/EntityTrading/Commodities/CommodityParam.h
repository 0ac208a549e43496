#pragma once
// One parameter of a commodity: its caption on the editor's page, its value, the values the
// editor offers for it (or none) and whether it is set - overridden for the mission.
//
// A parameter becomes set when its saved block holds a "value", and when the editor changes it
// while the scene's trading carries mission overrides; loading the global settings never sets it.
// So a mission's saved shops hold exactly what that mission changed. Saved form, inside the block
// the commodity opens for the parameter: {value ...} only when it is set.
//
//     {production_time {value 12.5}}      {cost {value "money" 100.0}}      {max_count}
#include <string>
#include <utility>

#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/String.h"
#include "engine/core/Tag.h"
#include "engine/dda/ValueInfo.h"

namespace Game::Trading {

// Whether the scene's trading carries mission overrides (Shops.h).
bool IsMissionTrading();

// How a parameter of type T is read, written and shown.
template <class T>
struct DefaultCommodityParamDDAStrategy {
    // Reads the value of a {value ...} block (the reader stands after its name).
    static void Read(xIo::xSdl::eReader& reader, T& value);
    static void Write(xIo::xSdl::eWriter& writer, const T& value);
    // Shows, loads or stores the value under its caption; true when it took a new one.
    static bool Exchange(const std::string& caption, T& value, const xDda::eValueInfo& info);
    static bool Same(const T& a, const T& b);
};

template <class T, class Strategy = DefaultCommodityParamDDAStrategy<T>>
class CommodityParam : public Utility::ISDLSerialized {
public:
    explicit CommodityParam(std::string caption, T value = T(), xDda::eBrowseFunction values = nullptr)
        : m_caption(std::move(caption)), m_value(std::move(value)), m_values(values) {}

    const std::string& Caption() const { return m_caption; }
    const T& Get() const { return m_value; }
    T& Value() { return m_value; }
    void Set(const T& value) { m_value = value; }
    bool IsSet() const { return m_set; }
    void MarkSet(bool set = true) { m_set = set; }
    xDda::eBrowseFunction Values() const { return m_values; }

    // Answers the parameter on the current page; an edit by the editor (not a load or store of
    // stored pages) that changes the value marks it set while the trading is a mission's.
    void DDA_Handle();

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    std::string m_caption;
    T m_value;
    xDda::eBrowseFunction m_values;
    bool m_set = false;
};

// An edit of the page (not a load or store of stored pages) that changed something marks a
// parameter set while the trading is a mission's.
bool IsMissionEdit(bool changed);
// Whether the current page request loads or stores stored pages (the settings file, a snapshot).
bool IsStoredPageRequest();

}  // namespace Game::Trading

#include "Game/EntityTrading/Commodities/CommodityParam.inl"

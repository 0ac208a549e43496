/*
 * Holds one seller's price lists, one per commodity kind, and moves them between the settings
 * store, the mission save and memory. The constructor fills every slot or throws, which is why
 * later code dereferences the slots without a null test. DDA_Handle exchanges whole lists with the
 * settings page, while Save and Load only carry parameters of commodities that already exist.
 * SaveRunState adds the state of rest commodities, and Load reads it back from the same block.
 */
#include "Game/EntityTrading/Shop.h"

#include "Game/EntityTrading/Commodities/CommodityRest.h"
#include "Game/EntityTrading/KeyedBlocks.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/dda/Context.h"
#include "engine/dda/Exchange.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

namespace {
constexpr const char* SOURCE = "EntityTrading/Shop";

// An id without a name gives an empty text, because building a string from a null pointer is
// undefined.
string KindText(int kind) {
    const char* name = CommodityTypeName(kind);
    return name ? name : "";
}
}  // namespace

Shop::EPriceListNotFound::EPriceListNotFound(int kind)
    : std::runtime_error("Price list for commodity " + KindText(kind) + " not found "), m_kind(kind) {}

Shop::Shop() {
    // The slot index is the kind id itself, so the array covers 0 to CT_COUNT - 1.
    for (int kind = 0; kind < CT_COUNT; ++kind) m_lists[static_cast<size_t>(kind)] = CreatePriceList(kind);
    CheckPriceLists();
}

Shop::~Shop() = default;

// The range test comes before the indexing, so callers may pass a kind that came from an unknown
// name and get null back.
PriceListBase* Shop::GetPriceList(int kind) const { return IsCommodityType(kind) ? m_lists[static_cast<size_t>(kind)].get() : nullptr; }

Commodity* Shop::FindCommodity(int kind, eTag id) const {
    const PriceListBase* list = GetPriceList(kind);
    return list ? list->Find(id) : nullptr;
}

void Shop::CheckPriceLists() const {
    for (int kind = 0; kind < CT_COUNT; ++kind)
        if (!m_lists[static_cast<size_t>(kind)]) throw EPriceListNotFound(kind);
}

// Only reports: invalid commodities stay in the list, and a kind without a list is skipped
// silently.
void Shop::ValidatePriceList(int kind) const {
    const PriceListBase* list = GetPriceList(kind);
    if (!list) return;
    for (int i = 0; i < list->Count(); ++i) {
        const Commodity* commodity = list->At(i);
        if (commodity->IsValid()) continue;
        xConsole::eWriter(xConsole::MODE_ERROR) << commodity->GetValidationError() << " in commodity " << commodity->GetId()
                                                << ". Shop : " << m_id.Text() << xConsole::endl;
    }
}

void Shop::Validate() const {
    CheckPriceLists();
    for (int kind = 0; kind < CT_COUNT; ++kind) ValidatePriceList(kind);
}

void Shop::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    string id = m_id.Text();
    // The id changes only when the exchange reports a value; SetId then normalises it.
    if (xDda::Exchange("entity_id", id)) SetId(id);
    const xDda::eContext* context = xDda::eContext::current;
    // Requests other than load and store end here, so the price lists take part only when a page
    // is read or written.
    if (!context || (context->Kind() != xDda::REQUEST_LOAD && context->Kind() != xDda::REQUEST_STORE)) return;
    const bool storing = context->Kind() == xDda::REQUEST_STORE;
    for (int kind = 0; kind < CT_COUNT; ++kind) {
        PriceListBase& list = *m_lists[static_cast<size_t>(kind)];
        xDda::SublevelVector(CommodityTypeName(kind), list);
        // Validation belongs to storing. After a load the commodities have just been read, and
        // their ids are brought in line instead.
        if (storing) ValidatePriceList(kind);
        else list.SyncIds();
    }
}

void Shop::Save(xIo::xSdl::eWriter& writer) const {
    for (int kind = 0; kind < CT_COUNT; ++kind) {
        const PriceListBase& list = *m_lists[static_cast<size_t>(kind)];
        // An empty list leaves no block, and Load treats a missing block as nothing to change.
        if (list.Count() == 0) continue;
        writer.begb("price_list") << CommodityTypeName(kind);
        for (int i = 0; i < list.Count(); ++i) {
            const Commodity* commodity = list.At(i);
            writer.begb("commodity") << commodity->GetId();
            commodity->Save(writer);
            writer.endbl();
        }
        writer.endbl();
    }
}

void Shop::SaveRunState(xIo::xSdl::eWriter& writer) const {
    const PriceListBase& list = *m_lists[static_cast<size_t>(CT_REST)];
    for (int i = 0; i < list.Count(); ++i) {
        const CommodityRest* rest = CommodityRest::Cast(list.At(i));
        // Healing and resting both true is left out. A stay that healed without resting is written
        // as its id, true, false.
        if (!rest || (rest->IsHealing() && rest->IsResting())) continue;
        writer["stay"] << rest->GetId() << rest->IsHealing() << rest->IsResting() << xIo::xSdl::endl;
    }
}

void Shop::Load(xIo::xSdl::eReader& reader) {
    ForEachKeyedBlock(reader, [&](const std::string& key) {
        // Called before the block's values are read, and only for the two keys handled here; other
        // blocks are left untouched.
        if (key == "stay" || key == "price_list") reader.ListItem();
        if (key == "stay") {
            const eTag id(reader.GetString());
            // Both flags are read before the lookup, so the block's values are consumed even when
            // the shop has no such rest commodity.
            const bool healing = reader.GetBool();
            const bool resting = reader.GetBool();
            if (CommodityRest* rest = CommodityRest::Cast(FindCommodity(CT_REST, id))) rest->SetAnswers(healing, resting);
            return;
        }
        if (key != "price_list") return;
        // A name that matches no kind ends in a null list, and the whole block is skipped.
        PriceListBase* list = GetPriceList(CommodityTypeFromName(reader.GetString()));
        if (!list) return;
        ForEachKeyedBlock(reader, [&](const std::string& item) {
            if (item != "commodity") return;
            reader.ListItem();
            const eTag id(reader.GetString());
            if (Commodity* commodity = list->Find(id)) commodity->Load(reader);
            else xDebug::Warning(0, SOURCE, 284, "Warning: commodity <" + id.str() + "> not found while loading mission trading settings");
        });
    });
}

}  // namespace Game::Trading

/*
 * Links three editors into one chain: the shop picked in the tree decides what the kind editor
 * shows, and the kind chosen there decides which goods are listed. Create builds the widgets and
 * then binds them to the scene's shops; a new selection, a changed kind or becoming visible runs
 * the chain again from the point concerned. The snapshot methods keep the shops as text in memory
 * for the subclasses to take and bring back.
 */
#include "Game/EntityTrading/TradingEditor.h"

#include <memory>

#include "Game/EntityTrading/Shop.h"
#include "Game/EntityTrading/Shops.h"
#include "engine/core/Event.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/ui/DDAEditor.h"
#include "engine/ui/Widgets.h"

namespace Game::Trading {

namespace {
constexpr const char* TRADING_GROUP = "trading group";
}  // namespace

TradingEditor::TradingEditor(std::string name, std::string title) : eBox(std::move(name)), m_title(std::move(title)) {}

TradingEditor::~TradingEditor() {
    SetHandler(EV_BIND, false);
    SetHandler(EV_SELECTION, false);
}

void TradingEditor::Create() {
    // A second Create drops the group built by the first; the widget pointers that led into it are
    // set anew below.
    if (xUi::eDialog* old = GetDialog(TRADING_GROUP)) RemoveChild(old);
    eBox::Create();
    SetPlace(X(), Y(), WIDTH, HEIGHT);
    const int a = Height() - 60;
    auto* frame = static_cast<xUi::Group*>(AddChild(std::make_unique<xUi::Group>(TRADING_GROUP, m_title)));
    frame->SetPlace(CENTRED, 15, Width(), a);

    m_shopsGroup = static_cast<xUi::Group*>(frame->AddChild(std::make_unique<xUi::Group>("shops group", " Shops ")));
    m_shopsGroup->SetPlace(CENTRED, 27, Width() - 10, static_cast<int>(static_cast<float>(a) * 0.6f));
    m_shopsEditor = static_cast<xUi::eDDAEditor*>(m_shopsGroup->AddChild(std::make_unique<xUi::eDDAEditor>("shops")));
    m_shopsEditor->SetPlace(CENTRED, 15, m_shopsGroup->Width() - 10, m_shopsGroup->Height() - 20);
    m_shopsEditor->TreeTurnOnRight(1);
    m_shopsEditor->TreeSortMode(3);
    m_shopsEditor->TreeExpandFolders(0);
    for (int code : {265, 267, 4356, 4358}) m_shopsEditor->MapNotify(code, NOTIFY_SHOP_SELECTED);

    // With a at 580 the shops group is 348 high, so the kind editor sits at 27 + 348 = 375 and the
    // goods group at 405; being 168 high, that one ends at 573, still inside the frame.
    const int kindY = m_shopsGroup->Y() + m_shopsGroup->Height();
    m_kindEditor = static_cast<xUi::eDDAEditor*>(frame->AddChild(std::make_unique<xUi::eDDAEditor>("kind")));
    m_kindEditor->SetPlace(CENTRED, kindY, Width() - 10, 30);
    m_kindEditor->MapNotify(xUi::eDDAEditor::NOTIFY_CHANGED, NOTIFY_KIND_CHANGED);

    m_goodsGroup = static_cast<xUi::Group*>(frame->AddChild(std::make_unique<xUi::Group>("goods group", " Goods ")));
    m_goodsGroup->SetPlace(CENTRED, kindY + 30, Width() - 10, static_cast<int>(static_cast<float>(a) * 0.29f));
    m_goodsEditor = static_cast<xUi::eDDAEditor*>(m_goodsGroup->AddChild(std::make_unique<xUi::eDDAEditor>("goods")));
    m_goodsEditor->SetPlace(CENTRED, 15, m_goodsGroup->Width() - 10, m_goodsGroup->Height() - 20);

    AddEditorButtons();
    // Comes after the widgets, since CommonBind returns at once without the shops editor.
    Bind();
    SetHandler(EV_BIND, true);
    SetHandler(EV_SELECTION, true);
}

bool TradingEditor::Bound() const { return m_shopsEditor && m_shopsEditor->Object(); }

void TradingEditor::Bind() { CommonBind(); }

void TradingEditor::CommonBind() {
    if (!m_shopsEditor) return;
    // The shops are fetched only while the tree holds no object; binding again sets up the pointer
    // kept from before.
    if (!Bound()) m_shops = Shops::Get();
    m_shopsEditor->Setup(m_shops);
    ReadSelection();
}

void TradingEditor::ReadSelection() {
    m_selectedShop = nullptr;
    if (m_shopsEditor && m_shops && !m_shopsEditor->Selected().empty() &&
        !(m_shopsEditor->SelectedFlags() & xUi::eDDAEditor::FLAG_FOLDER))
        m_selectedShop = m_shops->FindShop(m_shopsEditor->Selected().back());
    // The selector gets the shop before the kind editor is set up, because that editor works on
    // the selector's server.
    m_selector.SetShop(m_selectedShop);
    if (m_kindEditor) m_kindEditor->Setup(m_selectedShop ? m_selector.Server() : nullptr);
    ShowSelectedKind();
}

void TradingEditor::ShowSelectedKind() {
    if (!m_goodsEditor) return;
    m_goodsEditor->Setup(m_selectedShop ? m_selectedShop->GetSelectedPriceList() : nullptr);
}

void TradingEditor::OnVisible(bool visible) {
    eBox::OnVisible(visible);
    if (!visible) return;
    if (Bound()) {
        m_shopsEditor->Refresh();
        ReadSelection();
    } else {
        Bind();
    }
}

void TradingEditor::OnNotify(int code) {
    if (code == NOTIFY_SHOP_SELECTED) ReadSelection();
    else if (code == NOTIFY_KIND_CHANGED) ShowSelectedKind();
    else eBox::OnNotify(code);
}

void TradingEditor::HandleEvent(const eEvent& event) {
    if (event.Id() == EV_BIND) Bind();
    else if (event.Id() == EV_SELECTION) ReadSelection();
}

void TradingEditor::TakeSnapshot(Shops& shops) {
    // A new snapshot replaces the old one instead of being added behind it.
    m_snapshot.Clear();
    xIo::xSdl::eWriter writer(m_snapshot);
    shops.StoreShops(writer);
    writer.Close();
    m_rememberedType = shops.GetType();
}

// Only reads the saved items back through LoadItem. It neither empties the shops first nor sets
// their type; the caller has RememberedType for that.
void TradingEditor::RestoreSnapshot(Shops& shops) {
    xIo::eBufferStream bytes(m_snapshot.Bytes());
    xIo::xSdl::eReader reader(bytes);
    reader.Walk([&shops](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        it.consumed = 1;
        shops.LoadItem(it.Token(), it.reader);
    });
}

}  // namespace Game::Trading

#include "Game/gui/interface/windows/ProductionPanel.h"

#include <algorithm>

namespace Game::Ui {

void ProductionPanel::AddPendingRow(int sellerId, const std::string& uid, const std::string& image, const std::string& name, float price,
                                    int type) {
    std::vector<PendingRow>& rows = m_pendingRows[sellerId];
    if (std::any_of(rows.begin(), rows.end(), [&](const PendingRow& row) { return row.uid == uid; })) return;
    rows.push_back({uid, image, name, price, type});
    Refresh();
}

const ProductionPanel::PendingRow* ProductionPanel::FindPendingRow(int sellerId, const std::string& uid) const {
    const auto rows = m_pendingRows.find(sellerId);
    if (rows == m_pendingRows.end()) return nullptr;
    const auto row = std::find_if(rows->second.begin(), rows->second.end(), [&](const PendingRow& r) { return r.uid == uid; });
    return row == rows->second.end() ? nullptr : &*row;
}

void ProductionPanel::RemovePendingRow(int sellerId, const std::string& uid, bool executed) {
    std::vector<PendingRow>& rows = m_pendingRows[sellerId];
    if (const auto row = std::find_if(rows.begin(), rows.end(), [&](const PendingRow& r) { return r.uid == uid; }); row != rows.end())
        rows.erase(row);
    std::vector<std::string>& hidden = m_hiddenUids[sellerId];
    if (executed) std::erase(hidden, uid);
    else if (std::find(hidden.begin(), hidden.end(), uid) == hidden.end()) hidden.push_back(uid);
    Refresh();
}

void ProductionPanel::ShowRequestAgain(int sellerId, const std::string& uid) {
    std::erase(m_hiddenUids[sellerId], uid);
    Refresh();
}

bool ProductionPanel::IsHidden(int sellerId, const std::string& uid) const {
    const auto hidden = m_hiddenUids.find(sellerId);
    return hidden != m_hiddenUids.end() && std::find(hidden->second.begin(), hidden->second.end(), uid) != hidden->second.end();
}

}  // namespace Game::Ui

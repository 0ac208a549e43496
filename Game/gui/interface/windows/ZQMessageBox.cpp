#include "Game/gui/interface/windows/ZQMessageBox.h"

#include "GUI/SystemLevel/Windows/LogicWindowManager.h"

namespace Game::Ui {

ZQMessageBox* ZQMessageBox::Existing() {
    if (!GUI::LogicWindowManager::IsInitialize()) return nullptr;
    return dynamic_cast<ZQMessageBox*>(GUI::LogicWindowManager::Find(kWindowName));
}

void ZQMessageBox::CloseCurrent() {
    if (ZQMessageBox* box = Existing(); box && box->IsOpened()) box->Close();
}

}  // namespace Game::Ui

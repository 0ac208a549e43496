#include "Game/CSS/CutSceneInterface.h"

namespace Game::CSS {

namespace {
CutSceneInterface::Finder g_cutSceneInterfaceFinder = nullptr;
}  // namespace

CutSceneInterface* CutSceneInterface::Find() { return g_cutSceneInterfaceFinder ? g_cutSceneInterfaceFinder() : nullptr; }

void CutSceneInterface::SetFinder(Finder finder) { g_cutSceneInterfaceFinder = finder; }

}  // namespace Game::CSS

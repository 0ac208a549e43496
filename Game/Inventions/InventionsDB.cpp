#include "Game/Inventions/InventionsDB.h"

namespace Game {

namespace {
InventionsDB* g_instance = nullptr;
}

InventionsDB* InventionsDB::Instance() { return g_instance; }
void InventionsDB::SetInstance(InventionsDB* db) { g_instance = db; }

void InventionsDB::Load() { Clear(); }
void InventionsDB::Clear() {}

const InventionDescription* InventionsDB::Find(const eTag&) const { return nullptr; }
float InventionsDB::GetTime(const eTag&) const { return 0.0f; }
void InventionsDB::ListNames(std::vector<eTag>& names) const { names.clear(); }

}  // namespace Game

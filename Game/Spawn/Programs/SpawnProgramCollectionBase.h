#pragma once
// An ordered list of named spawn programs (the mission's, or the global ones), edited and stored
// as a data-definition vector: {"<name>" {type "spawn_program"} ...the program's page...}.
#include <string_view>
#include <vector>

#include "engine/dda/Vector.h"

namespace Game {

class SpawnProgram;

class SpawnProgramCollectionBase : public xDda::eGenericVector {
public:
    static constexpr const char* ITEM_TYPE = "spawn_program";

    // The program of that name, or null.
    SpawnProgram* Find(std::string_view name) const;
    SpawnProgram* At(int index) const;
    // A new program appended under the name (made unique when taken).
    SpawnProgram* Add(const string& name);
    // The names of the programs, in order.
    std::vector<string> Names() const;
    // Reads the whole collection from the reader's current block; the programs take their names.
    void LoadPrograms(xIo::xSdl::eReader& reader);

    bool Item_Name(int index, const string& name) override;
    using xDda::eGenericVector::Item_Name;
    std::vector<string> Item_GetList() const override { return {ITEM_TYPE}; }
    string CopyPasteSignature() const override { return "helper.spawner_program_collection"; }

protected:
    std::unique_ptr<xDda::eServer> CreateItem(const string& type) const override;

private:
    void TagPrograms();
};

}  // namespace Game

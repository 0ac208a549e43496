#pragma once
// The editor's holder of one concrete bottle of a chosen type (a class of the bottle factory): the
// bottles collection and the bottle editor keep their bottles in wraps. The wrap owns its bottle;
// a clone of a wrap copies the bottle, so no two wraps share one.
//
// Saved form (both only with a concrete bottle):
//     {bottle_type "HealthPotion"} {concrete_bottle {bottle_base {...}} {effect 25.0}}
#include <memory>

#include "Game/InventoryItems/Bottle/Bottle.h"

namespace Game {

class BottleWrap : public Bottle {
public:
    static constexpr const char* CLASS_NAME = "bottle_wrap";

    BottleWrap() = default;
    // Makes the bottle of that type ("Bottle <type> created ok"); a type the bottle factory does
    // not know leaves the wrap empty, with an empty type name.
    explicit BottleWrap(const string& type);

    string GetItemName() const override { return "BottleWrap"; }
    string GetClassName() const override { return CLASS_NAME; }
    int GetCategory() const override { return 5; }
    std::unique_ptr<InventoryItem> Clone() const override;

    const string& GetTypeName() const { return m_typeName; }
    Bottle* GetBottle() const { return m_bottle.get(); }
    // The concrete bottle's editor name (the empty tag without one).
    const eTag& GetWrappedEditorName() const;
    void SetWrappedEditorName(const eTag& name);
    // The concrete bottle's page.
    void DDA_Handle() override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

private:
    // Takes the type name and makes its bottle when the factory knows it.
    void MakeBottle(const string& type, bool announce);

    std::unique_ptr<Bottle> m_bottle;
    string m_typeName;
};

}  // namespace Game

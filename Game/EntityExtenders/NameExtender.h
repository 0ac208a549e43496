#pragma once
// An entity's unique name (entity extender "name"): the name level designers and mission scripts
// find one entity by, through the scene's name manager. SetName asks the manager to move the
// entity to the new name; a name held by another entity is refused, or, when numbered, the name
// gets the first free number ("gate_2", "gate_3", ...), as a level loading duplicate names does.
// The extender's destruction gives its name back.
//
// A hero's or a tavern's shown name is kept beside it (LocalizeUnitName): the references of its
// prefix, personal name and surname.
//
// Saved form: {name "north_gate"} when the name differs from the definition's, then always
// {locname {prefixid 0} {nameid 0} {surnameid 0} {prefix ""} {name ""} {surname ""}}.
//
//     if (auto* names = Game::NameExtender::FromEntity(tower)) names->SetName("north_tower", false);
#include "Game/EntityExtenders/LocalizeUnitName.h"
#include "engine/core/String.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class NameExtender : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "name";

    NameExtender() = default;
    NameExtender(const NameExtender&) = delete;
    NameExtender& operator=(const NameExtender&) = delete;
    ~NameExtender() override;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 0; }

    static NameExtender* FromEntity(const xEntity::eEntity* entity);

    const string& Name() const { return m_name; }
    // Takes the new name when the scene's name manager accepts it for the owner. Refused and
    // numbered: "<name>_2", "<name>_3", ... until one is accepted; refused otherwise: the name
    // stays and the warning "Entity with name "<name>" already exists!" goes out. An entity of no
    // scene (a definition's prototype) just holds the name.
    void SetName(const string& name, bool numbered);

    // The shown name's references and text.
    LocalizeUnitName& GetLocName() { return m_locname; }
    const LocalizeUnitName& GetLocName() const { return m_locname; }
    // The composed shown name (empty without a name reference).
    const string& GetLocalizedName() const { return m_locname.localizedName; }
    // The shown name of the entity (the owner), its parts chosen first when it has none: a hero
    // or a tavern gets one at its spawn, drawn alike on every peer.
    const string& GetLocalizedName(const xEntity::eEntity* entity);

    void OnNotify(xEntity::eNotify& notify) override;

    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new NameExtender; }

private:
    string m_name;
    LocalizeUnitName m_locname;
};

}  // namespace Game

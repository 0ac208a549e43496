#pragma once
// The hints of things in the world: an entity under the cursor or in an entity list, and a zone.
// Each writes its part of the hint; localization keys stay keys ("#key"), which the panel
// replaces when it takes the hint. The panel asks them in this order: EntityName, EntityUnit,
// EntityBuilding, EntityFlag; later ones add to what earlier ones wrote.
//   EntityName      a selectable entity: name (personal name, type name key, monster kind,
//                   level) and about (type description key)
//   EntityUnit      a unit: state (its current task, unless hidden), its attacks (defence) and
//                   defences (defenceEx)
//   EntityBuilding  a building: extra (its gold), state (what it produces); no hint at all while
//                   no player kingdom is current
//   EntityFlag      a flag: extra (the prize and, but for a fear flag, the heroes on it), state
//                   (its owner)
//   ZoneName        a zone: the place keys of the word after its id's at sign
#include "Game/gui/interface/windows/frames/HintSubscribers.h"

namespace Game::Ui {

class EntityName : public IEntityHintSubscriber {
public:
    bool Accepts(xEntity::eEntity* entity) override;
    bool Fill(HintContent& content, xEntity::eEntity* entity) override;
};

class EntityUnit : public IEntityHintSubscriber {
public:
    // The lords transfer window hides the task line.
    explicit EntityUnit(bool hideTask) : m_hideTask(hideTask) {}
    bool Accepts(xEntity::eEntity* entity) override;
    bool Fill(HintContent& content, xEntity::eEntity* entity) override;

private:
    bool m_hideTask;
};

class EntityBuilding : public IEntityHintSubscriber {
public:
    bool Accepts(xEntity::eEntity* entity) override;
    bool Fill(HintContent& content, xEntity::eEntity* entity) override;
};

class EntityFlag : public IEntityHintSubscriber {
public:
    bool Accepts(xEntity::eEntity* entity) override;
    bool Fill(HintContent& content, xEntity::eEntity* entity) override;
};

class ZoneName : public IZoneHintSubscriber {
public:
    bool Accepts(const xHelper::eZone* zone) override;
    bool Fill(HintContent& content, const xHelper::eZone* zone) override;
};

}  // namespace Game::Ui

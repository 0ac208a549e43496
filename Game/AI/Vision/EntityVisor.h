#pragma once
// The visors that see units and buildings of kingdoms in one diplomatic relation to the owner's
// kingdom (ally, enemy or neutral), strictly within the sensor's view radius: units in the order
// of the units observer, kingdom by kingdom, then buildings in the order of the building observer.
#include "Game/AI/Vision/Visor.h"

namespace Game::AI::Vision {

class EntityVisor : public Visor {
public:
    EntityVisor(string name, int relation, int listIndex) : m_name(std::move(name)), m_relation(relation), m_listIndex(listIndex) {}

    void Update(Sensor& sensor) override;
    const string& Name() const override { return m_name; }
    int Relation() const { return m_relation; }
    int ListIndex() const { return m_listIndex; }

private:
    string m_name;
    int m_relation;
    int m_listIndex;
};

class AllyVisor : public EntityVisor {
public:
    static constexpr const char* NAME = "AllyVisor";
    AllyVisor();
    std::unique_ptr<Visor> Clone() const override { return std::make_unique<AllyVisor>(); }
};

class EnemyVisor : public EntityVisor {
public:
    static constexpr const char* NAME = "EnemyVisor";
    EnemyVisor();
    std::unique_ptr<Visor> Clone() const override { return std::make_unique<EnemyVisor>(); }
};

class NeutralVisor : public EntityVisor {
public:
    static constexpr const char* NAME = "NeutralVisor";
    NeutralVisor();
    std::unique_ptr<Visor> Clone() const override { return std::make_unique<NeutralVisor>(); }
};

// The units of the owner's own kingdom (the owner among them) within the view radius.
class FellowVisor : public Visor {
public:
    static constexpr const char* NAME = "FellowVisor";
    FellowVisor() : m_name(NAME) {}
    std::unique_ptr<Visor> Clone() const override { return std::make_unique<FellowVisor>(); }
    void Update(Sensor& sensor) override;
    const string& Name() const override { return m_name; }

private:
    string m_name;
};

}  // namespace Game::AI::Vision

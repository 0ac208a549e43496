#pragma once
// Selections of scene controls. eSelectionAbstract is what every selection offers the editor;
// eSelectionTemplate keeps the selected objects through links of a given kind; eSelectionEntity
// selects entities through soft links, so an entity that is deleted leaves the selection at once
// (it also listens to 13031 and takes the entity out of its list then).
//
// Which entities may be selected (AllowSelect with a mask; the game passes 1310): live, spawned,
// visible entities of the current world that have a volume with VA_SELECT. A mask of 0 allows
// nothing; the bits of other masks have no further meaning here.
//
// GenericSelect(region): the engine's selection by the perspective camera - with a region of
// some extent (a dragged rectangle), every allowed entity whose projected selection box the
// region covers in x and y and that lies (partly) between the near and far planes; with a region
// of no extent (a click), the nearest allowed entity whose projected box holds the point.
#include <algorithm>
#include <vector>

#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"
#include "engine/geometry/Box3.h"
#include "engine/geometry/Vec3.h"


namespace xSceneControl {

class eSelectionAbstract {
public:
    virtual ~eSelectionAbstract() = default;
    virtual void Clear() = 0;
    // After the list changed.
    virtual void OnChanged() {}
    // Once the control has changed the list in a frame.
    virtual void Update() {}
    // The editor's operations on what is selected.
    virtual int Size() const = 0;
    // Whether the selection has one property page (one object).
    virtual bool Properable() const { return Size() == 1; }
    virtual void Delete() {}
    virtual void Position(const Vec3&) {}
    virtual void Rotate(float) {}
    virtual bool GenericSelect(const xGeometry::eBox3&, unsigned) { return false; }
};

template <typename T, typename L>
class eSelectionTemplate : public eSelectionAbstract {
public:
    // The selected objects' links in selection order.
    std::vector<L> items;
    // The index of the current object (-1 none).
    int current = -1;

    // The index of an object, or -1.
    int Find(const T& object) const {
        for (size_t i = 0; i < items.size(); ++i) {
            if (static_cast<T>(items[i]) == object) return static_cast<int>(i);
        }
        return -1;
    }
    void Clear() override {
        items.clear();
        current = -1;
        OnChanged();
    }
    int Size() const override { return static_cast<int>(items.size()); }
};

class eSelectionEntity : public eSelectionTemplate<xEntity::eEntity*, eSoftLink<xEntity::eEntity>>, public eEventable {
public:
    static constexpr unsigned DEFAULT_MASK = 1310;

    eSelectionEntity();

    void HandleEvent(const eEvent& event) override;

    bool AllowSelect(const xEntity::eEntity* entity, unsigned mask) const;
    // Selects (select true: appended unless there, made current) or unselects an entity; answers
    // whether it is selected afterwards. An entity AllowSelect refuses is not selected.
    bool SelectEntity(xEntity::eEntity* entity, bool select, unsigned mask);
    // The selected entities, live ones only.
    std::vector<xEntity::eEntity*> Entities() const;

    void Delete() override;
    // Moves every selected entity by the offset.
    void Position(const Vec3& offset) override;
    // Turns every selected entity about the up axis.
    void Rotate(float radians) override;
    bool GenericSelect(const xGeometry::eBox3& region, unsigned mask) override;

private:
    void Remove(const xEntity::eEntity* entity);
};

}  // namespace xSceneControl

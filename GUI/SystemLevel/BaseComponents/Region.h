#pragma once
// The shape of a visual component, saved with it in window files as a child of its "regions"
// node named after the region's kind. RectRegion is the only kind.
//
// Other descriptions of this class name the operations differently; with `override` the other
// name does not compile:
//   TXMLSave (node)  -> Save        TXMLLoad (node)  -> Load        GetClassName -> TypeName
#include <memory>
#include <string>

#include "GUI/GUIUtils/Point.h"
#include "GUI/GUIUtils/Rect.h"

namespace TXML {
class Node;
}

namespace GUI {

class Region {
public:
    virtual ~Region() = default;
    virtual void Save(TXML::Node& node) const = 0;
    // A missing value is the document's TXML::EValueNotFound.
    virtual void Load(const TXML::Node& node) = 0;
    virtual bool Contains(const Point& point) const = 0;
    virtual std::string TypeName() const = 0;
};

class RectRegion : public Region {
public:
    RectRegion() = default;
    explicit RectRegion(const Rect& rect) : m_rect(rect) {}

    // A new region of the kind a node is named after; null for a name that is no kind.
    static std::unique_ptr<Region> Create(const std::string& typeName);

    // Two integer pairs: "coord" (left, top) and "size" (width, height).
    void Save(TXML::Node& node) const override;
    void Load(const TXML::Node& node) override;
    bool Contains(const Point& point) const override { return m_rect.Contains(point); }
    std::string TypeName() const override { return "RectRegion"; }

    const Rect& GetRect() const { return m_rect; }
    void SetRect(const Rect& rect) { m_rect = rect; }

private:
    Rect m_rect;
};

}  // namespace GUI

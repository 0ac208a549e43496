#pragma once
// The id of a definition (raw type): its name normalised - lower case, '\' turned into '/'. The
// empty text is the invalid id. Ids order by their normalised text ("the engine's id order").
// In structured data an id is written as its name.
#include <string_view>

#include "engine/core/String.h"
#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}

namespace xEntity::xRaw {

class eId {
public:
    eId() = default;
    explicit eId(std::string_view name);
    explicit eId(const char* name) : eId(std::string_view(name ? name : "")) {}
    explicit eId(const string& name) : eId(std::string_view(name)) {}
    explicit eId(const eTag& name) : eId(std::string_view(name.str())) {}

    // The shared empty (invalid) id.
    static const eId& Empty();

    bool Valid() const { return !m_text.empty(); }
    const string& Text() const { return m_text; }
    const char* c_str() const { return m_text.c_str(); }
    // The resource name of the definition file ("" when no ".def" of this name is known).
    string ResourceName() const;

    // The prototype (raw) entity of the definition, loading the definition when it is not loaded
    // yet; null for an invalid or unknown id, or a definition that failed to load (reported).
    eEntity* Entity() const;

    bool operator==(const eId& o) const { return m_text == o.m_text; }
    bool operator!=(const eId& o) const { return m_text != o.m_text; }
    bool operator<(const eId& o) const { return m_text < o.m_text; }

private:
    string m_text;
};

}  // namespace xEntity::xRaw

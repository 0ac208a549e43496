#pragma once
// The name of a render operation (a layer, a post-process pass, a game layer such as
// "zqFlagLayerFirst"). OP_NONE is the empty name: as a reference it means "at the end".
// The engine's layers and operations, in the order the main render context starts with:
// the layers L_DEBUG ... L_ALPHAZWRITE, then "fogofwar", "clear", "halo", "pp_bloom",
// "pp_motion_blur", "sprite.batching" (DefaultOperations()).
#include <string>
#include <string_view>
#include <vector>

namespace xRender {

class eOperationId {
public:
    eOperationId() = default;
    eOperationId(const char* name) : m_name(name ? name : "") {}
    eOperationId(std::string_view name) : m_name(name) {}
    eOperationId(const std::string& name) : m_name(name) {}

    const std::string& Name() const { return m_name; }
    bool None() const { return m_name.empty(); }
    bool operator==(const eOperationId& o) const { return m_name == o.m_name; }
    bool operator!=(const eOperationId& o) const { return m_name != o.m_name; }

private:
    std::string m_name;
};

inline const eOperationId OP_NONE{};

inline const eOperationId L_DEBUG{"debug"};
inline const eOperationId L_DIALOG{"dialog"};
inline const eOperationId L_INFO{"info"};
inline const eOperationId L_SHADOWCASTER{"shadowcaster"};
inline const eOperationId L_WATER_REFLECTION{"water_reflection"};
inline const eOperationId L_BACKGROUND{"background"};
inline const eOperationId L_OPAQUE{"opaque"};
inline const eOperationId L_OPAQUE_BIASED{"opaque_biased"};
inline const eOperationId L_GROUND{"ground"};
inline const eOperationId L_ENTITY{"entity"};
inline const eOperationId L_ONGROUNDSTATIC{"ongroundstatic"};
inline const eOperationId L_GROUNDDECAL{"grounddecal"};
inline const eOperationId L_ONGROUNDDYNAMIC{"ongrounddynamic"};
inline const eOperationId L_SHADOW{"shadow"};
inline const eOperationId L_WATERSCISSOR{"waterscissor"};
inline const eOperationId L_WATER{"water"};
inline const eOperationId L_ALPHA{"alpha"};
inline const eOperationId L_ALPHAZWRITE{"alphazwrite"};

// The engine's operation list, in the order a new main context holds it.
const std::vector<eOperationId>& DefaultOperations();

}  // namespace xRender

/*
 * Supplies the starting order of the engine's operations as one shared, read-only list.
 */
#include "engine/render/OperationId.h"

namespace xRender {

const std::vector<eOperationId>& DefaultOperations() {
    // Built on the first call from copies of the L_ constants, so that call must come after they
    // are constructed.
    static const std::vector<eOperationId> operations = {
        L_DEBUG,  L_DIALOG,    L_INFO,           L_SHADOWCASTER, L_WATER_REFLECTION, L_BACKGROUND,
        L_OPAQUE, L_OPAQUE_BIASED, L_GROUND,     L_ENTITY,       L_ONGROUNDSTATIC,   L_GROUNDDECAL,
        L_ONGROUNDDYNAMIC, L_SHADOW, L_WATERSCISSOR, L_WATER,    L_ALPHA,            L_ALPHAZWRITE,
        eOperationId("fogofwar"), eOperationId("clear"), eOperationId("halo"), eOperationId("pp_bloom"),
        eOperationId("pp_motion_blur"), eOperationId("sprite.batching"),
    };
    return operations;
}

}  // namespace xRender

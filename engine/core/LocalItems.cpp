/*
 * Holds the one item table of the process, built on first use.
 */
#include "engine/core/LocalItems.h"

namespace xText::xLocal {

eItems& eItems::Global() {
    static eItems items;
    return items;
}

}  // namespace xText::xLocal

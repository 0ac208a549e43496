/*
 * Holds the run's single output object, built on first use.
 */
#include "host/HostOutput.h"

namespace Host {

eHostOutput& HostOutput() {
    static eHostOutput output;
    return output;
}

}  // namespace Host

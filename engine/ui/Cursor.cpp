#include "engine/ui/Cursor.h"

namespace xUi::xCursor {

namespace {
struct eState {
    int mode = 0;
    std::string locked;
};
eState& State() {
    static eState state;
    return state;
}
}  // namespace

void Show(int mode) { State().mode = mode; }
int Mode() { return State().mode; }
void Lock(const std::string& name) { State().locked = name; }
void Unlock() { State().locked.clear(); }
const std::string& Locked() { return State().locked; }
void Reset() { State() = eState(); }

}  // namespace xUi::xCursor

#pragma once
// The live test captures of one kind. A capture adds itself when constructed and leaves when
// destroyed; every recorded item reaches each capture alive at that moment.
#include <algorithm>
#include <mutex>
#include <vector>

namespace xCore {

template <class Capture>
class eCaptureList {
public:
    static void Add(Capture* capture) {
        std::lock_guard<std::mutex> lock(Mutex());
        Active().push_back(capture);
    }
    static void Remove(Capture* capture) {
        std::lock_guard<std::mutex> lock(Mutex());
        auto& active = Active();
        active.erase(std::remove(active.begin(), active.end(), capture), active.end());
    }
    template <class Fn>
    static void ForEach(Fn&& fn) {
        std::lock_guard<std::mutex> lock(Mutex());
        for (Capture* capture : Active()) fn(*capture);
    }

private:
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<Capture*>& Active() {
        static std::vector<Capture*> active;
        return active;
    }
};

}  // namespace xCore

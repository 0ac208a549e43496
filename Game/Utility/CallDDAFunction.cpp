/*
 * Finds the function for an object's geometry type in a table and runs it on the result, while a
 * guard counts the nesting per result type. The template's body is here and not in the header, so
 * a further result type needs its own instantiation line beside those for eBox3 and Vec2.
 */
#include "Game/Utility/CallDDAFunction.h"

#include "engine/geometry/Intersecting.h"

namespace Utility {

namespace {

// The nesting of one result type's calls: -1 outside any call.
template <class R>
int& CallDDANesting() {
    // Starting at -1, the outermost call raises it to 0 and a call made inside that one to 1, so a
    // test for more than 0 catches just the nested call. Tables with the same result type share
    // the counter.
    static int depth = -1;
    return depth;
}

template <class R>
class NestingGuard {
public:
    NestingGuard() { ++CallDDANesting<R>(); }
    ~NestingGuard() { --CallDDANesting<R>(); }
    // A copy would lower the count on destruction without having raised it.
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};

}  // namespace

template <class R>
bool CallDDAFunction(std::string_view name, R& result, const xGeometry::eBoundingObject& object,
                     const xGeometry::eVirtualFunction<R>& table) {
    // Taken before the first return, so the count is restored on the error paths and when the
    // function throws.
    const NestingGuard<R> guard;
    const auto function = table.Find(object.Type());
    if (CallDDANesting<R>() > 0) {
        xGeometry::CallError(name, table.ResultName(), object.TypeName(), "registered but not exist");
        return false;
    }
    if (!function) {
        xGeometry::CallError(name, table.ResultName(), object.TypeName());
        return false;
    }
    function(object, result);
    return true;
}

template bool CallDDAFunction<xGeometry::eBox3>(std::string_view, xGeometry::eBox3&, const xGeometry::eBoundingObject&,
                                                const xGeometry::eVirtualFunction<xGeometry::eBox3>&);
template bool CallDDAFunction<Vec2>(std::string_view, Vec2&, const xGeometry::eBoundingObject&, const xGeometry::eVirtualFunction<Vec2>&);

bool CallDDAConstruct(xGeometry::eBox3& box, const xGeometry::eBoundingObject& object) {
    return CallDDAFunction(xGeometry::virtual_constructor.Name(), box, object, xGeometry::virtual_constructor);
}

}  // namespace Utility

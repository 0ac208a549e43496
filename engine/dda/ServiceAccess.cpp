// Single values of a page by path: xService::Get, Update and Set.
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/dda/Context.h"
#include "engine/dda/ItemNotFound.h"
#include "engine/dda/Options.h"
#include "engine/dda/Request.h"
#include "engine/dda/Server.h"
#include "engine/dda/Service.h"
#include "engine/dda/Text.h"

namespace xDda::xService {

namespace {

// Splits at slashes and lower-cases the pieces. Empty pieces are dropped, so "/Video//Width" and
// "video/width" both give {"video", "width"}, and an empty path gives an empty list.
std::vector<string> Steps(std::string_view path) {
    std::vector<string> steps;
    size_t start = 0;
    // The bound includes path.size() because the last piece sets start to size + 1, which ends the
    // loop. For "a/b" start runs 0, 2, 4.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) steps.push_back(LowerCase(path.substr(start, end - start)));
        start = end + 1;
    }
    return steps;
}

// Both length and order must agree, so a parent or a child of the wanted path does not match. The
// page's names are compared as they stand; only the steps were lower-cased.
bool SameNames(const ePath& path, const std::vector<string>& steps) {
    if (path.size() != steps.size()) return false;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i].name != steps[i]) return false;
    }
    return true;
}

// Types match by record address, except that 32-bit integers are interchangeable, as they are in
// eValue::Unpack.
bool Compatible(const eType* have, const eType* want) {
    return have == want || (have && want && have->IsInt32() && want->IsInt32());
}

// Asks the first parameter at the path for its value (action 1), or gives it one (action 2, the
// value packed back as the editor's requests do). The other parameters are left alone.
class ePathRequest : public eRequest {
public:
    // The value pointer selects the mode: null reads, non-null writes. It is kept without a copy,
    // so the caller's value must outlive the run.
    ePathRequest(std::vector<string> steps, const eValue* value)
        : eRequest(REQUEST_PAGE, value ? FLAG_PACK_BACK : 0u), m_steps(std::move(steps)), m_value(value) {}

    bool Found() const { return m_found; }
    const eType* Declared() const { return m_declared; }
    bool Refused() const { return m_refused; }
    const eValue& Result() const { return m_result; }

protected:
    int OnParam(eContext& context, std::string_view, const ePath& path, const eType* type, const eValueInfo& info) override {
        // Once m_found is set, later parameters with the same path are ignored, so a duplicate is
        // neither read nor written.
        if (m_found || !type || type->Kind() == eTypeKind::Void || !SameNames(path, m_steps)) return ACTION_NONE;
        // A read-only parameter is shown, never given a value: for a write it is not there.
        if (m_value && info.ReadOnly()) return ACTION_NONE;
        // Set before the type check, so that Update can tell a missing parameter from one that
        // refused the value.
        m_found = true;
        m_declared = type;
        if (!m_value) {
            // Tells OnParamDone that the coming result belongs to this parameter.
            m_open = true;
            return ACTION_GET;
        }
        if (!Compatible(m_value->Type(), type)) {
            m_refused = true;
            return ACTION_NONE;
        }
        m_open = true;
        // The value must be in the context before ACTION_SET is returned, since the handler takes
        // it from there.
        context.value = *m_value;
        return ACTION_SET;
    }

    void OnParamDone(eContext& context) override {
        if (!m_open) return;
        m_open = false;
        // Copied out here because the context's value is shared by the whole run and may be
        // replaced by a later parameter.
        m_result = context.value;
    }

private:
    std::vector<string> m_steps;
    const eValue* m_value;
    bool m_found = false;
    bool m_open = false;
    bool m_refused = false;
    // Null until a parameter is found, so it is meaningful only after Found() is true.
    const eType* m_declared = nullptr;
    eValue m_result;
};

// The result is false in every case, which lets callers report and fail in one return statement.
bool NotFound(std::string_view path) {
    xDebug::Error("xDda", 0, GetItemNotFoundMsg("Property", path));
    return false;
}

}  // namespace

// On failure the caller's value is left untouched.
bool Get(eServer& server, std::string_view path, eValue& value) {
    ePathRequest request(Steps(path), nullptr);
    request.Run(server);
    if (!request.Found()) return NotFound(path);
    value = request.Result();
    return true;
}

bool Update(eServer& server, std::string_view path, const eValue& value) {
    std::vector<string> steps = Steps(path);
    eServer* target = &server;
    // On the option registry only the owning group answers.
    if (dynamic_cast<eOptions*>(&server) && !steps.empty()) {
        eOptions::eGroup* group = eOptions::FindGroup(steps.front());
        if (!group) return NotFound(path);
        target = group;
        // The group's page starts below its own name, so "video/width" becomes the group "video"
        // and the steps {"width"}.
        steps.erase(steps.begin());
    }
    ePathRequest request(std::move(steps), &value);
    request.Run(*target);
    // Found comes first: Refused is also false when nothing matched, and without this test a
    // missing parameter would pass as a success.
    if (!request.Found()) return NotFound(path);
    if (request.Refused()) {
        xDebug::Error("xDda", 0,
                      format("Property \"%1%\": type of value is wrong <%2%> (req <%3%>)", string(path),
                             Typename(value.Type()), Typename(request.Declared())));
        return false;
    }
    return true;
}

bool Get(std::string_view path, eValue& value) { return Get(eOptions::Engine(), path, value); }

bool Update(std::string_view path, const eValue& value) { return Update(eOptions::Engine(), path, value); }

// Unlike Update, this reports nothing and does no group lookup, because the property brings its
// own server.
bool Set(const eProperty& property, const eValue& value) {
    ePathRequest request(Steps(property.Path()), &value);
    request.Run(property.Server());
    return request.Found() && !request.Refused();
}

}  // namespace xDda::xService

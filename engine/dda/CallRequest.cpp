/*
 * Makes a call by running the server's handler once under a request that picks out one function by
 * name. The handler's declarations come back to the request's hooks: OnFunction claims the
 * function, OnFunctionParam feeds it arguments by position, and OnRunDone saves the root context's
 * value for CallFunction.
 */
#include "engine/dda/CallRequest.h"

#include "engine/dda/Context.h"
#include "engine/dda/Server.h"
#include "engine/dda/Text.h"

namespace xDda {

namespace {

class eCallRequest : public eRequest {
public:
    eCallRequest(std::string_view name, const std::vector<eValue>& arguments)
        : eRequest(REQUEST_CALL, FLAG_FUNCTIONS), m_name(name), m_arguments(arguments) {}

    bool Answered() const { return m_answered; }
    const eValue& Result() const { return m_result; }

protected:
    int OnFunction(std::string_view name, const eType*) override {
        // Once m_answered is set, a later function of the same name is turned down, so one request
        // calls at most one.
        if (m_answered || !SameText(name, m_name)) return FUNCTION_NONE;
        m_answered = true;
        return FUNCTION_CALLED;
    }

    int OnFunctionParam(eContext& context, std::string_view, const eType*, int number) override {
        if (number < 0 || number >= static_cast<int>(m_arguments.size())) return ACTION_NONE;
        context.value = m_arguments[static_cast<std::size_t>(number)];
        return ACTION_SET;
    }

    void OnRunDone(eContext& root) override {
        if (m_answered) m_result = root.value;
    }

private:
    string m_name;
    // A reference, not a copy: the caller's vector must outlive the run.
    const std::vector<eValue>& m_arguments;
    bool m_answered = false;
    eValue m_result;
};

}  // namespace

bool CallFunction(eServer& server, std::string_view name, const std::vector<eValue>& arguments, eValue* result) {
    eCallRequest request(name, arguments);
    request.Run(server);
    // An unanswered call overwrites *result with an empty value, so no stale value stays there.
    if (result) *result = request.Answered() ? request.Result() : eValue();
    return request.Answered();
}

}  // namespace xDda

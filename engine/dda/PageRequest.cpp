/*
 * Drives a server's page in two ways: a listing run asks the declared parameters for their values
 * and collects rows, while an edit run offers one value to the parameter at a path. In both,
 * OnParam sets the parameter up before the handler acts and OnParamDone picks up what the handler
 * left in the context, with m_open marking the time in between.
 */
#include "engine/dda/PageRequest.h"

#include "engine/dda/Context.h"
#include "engine/dda/Server.h"

namespace xDda {

namespace {

// Lists the page (show and export).
class eListRequest : public eRequest {
public:
    eListRequest(std::uint32_t flags, ePage& page) : eRequest(REQUEST_PAGE, flags), m_page(page) {}

protected:
    int OnParam(eContext& context, std::string_view name, const ePath& path, const eType* type,
                const eValueInfo& info) override {
        ePageRow row;
        row.path = path;
        row.name = string(name);
        row.type = type;
        row.info = info;
        m_page.rows.push_back(std::move(row));
        // Without this, a parameter that exports no text would get the previous one's.
        m_text.clear();
        if (Has(FLAG_EXPORT)) context.exportTarget = &m_text;
        // An index rather than a pointer, since a later push_back may move the rows.
        m_row = m_page.rows.size() - 1;
        m_open = true;
        return ACTION_GET;
    }

    void OnParamDone(eContext& context) override {
        // A repeated notice, or one with no parameter pending, must not overwrite a finished row.
        if (!m_open) return;
        m_open = false;
        m_page.rows[m_row].value = context.value;
        m_page.rows[m_row].text = m_text;
    }

    int OnFunction(std::string_view name, const eType* result) override {
        // ExportPage passes FLAG_EXPORT alone, so its page lists no functions.
        if (!Has(FLAG_FUNCTIONS)) return FUNCTION_NONE;
        m_page.functions.push_back({string(name), result, {}});
        return FUNCTION_DECLARED;
    }

    int OnFunctionParam(eContext&, std::string_view name, const eType* type, int) override {
        // Parameters follow their function's declaration, so they belong to the last one listed.
        if (!m_page.functions.empty()) m_page.functions.back().params.push_back({string(name), type});
        return ACTION_NONE;
    }

private:
    ePage& m_page;
    std::size_t m_row = 0;
    bool m_open = false;
    string m_text;
};

class eEditRequest : public eRequest {
public:
    eEditRequest(const ePath& target, const eValue& value)
        : eRequest(REQUEST_PAGE, FLAG_FUNCTIONS | FLAG_PACK_BACK), m_target(target), m_value(value) {}

    bool Taken() const { return m_taken; }
    const eValue& Accepted() const { return m_accepted; }

protected:
    int OnParam(eContext& context, std::string_view, const ePath& path, const eType*, const eValueInfo& info) override {
        if (m_taken || path != m_target || info.ReadOnly()) return ACTION_NONE;
        // Set when the value is offered, before the handler unpacks it: it tells that a writable
        // parameter stood at the path, not that the handler kept the value.
        m_taken = true;
        m_open = true;
        context.value = m_value;
        return ACTION_SET;
    }

    void OnParamDone(eContext& context) override {
        if (!m_open) return;
        m_open = false;
        // Under FLAG_PACK_BACK, Exchange packs the value it read back into the context, so this is
        // that value in the field's own type.
        m_accepted = context.value;
    }

private:
    ePath m_target;
    eValue m_value;
    eValue m_accepted;
    bool m_taken = false;
    bool m_open = false;
};

ePage List(eServer& server, std::uint32_t flags) {
    ePage page;
    eListRequest request(flags, page);
    request.Run(server);
    return page;
}

}  // namespace

// The returned pointer goes into rows and lasts only until they change.
const ePageRow* ePage::Find(const ePath& path) const {
    for (const ePageRow& row : rows)
        if (row.path == path) return &row;
    return nullptr;
}

ePage ShowPage(eServer& server) { return List(server, FLAG_FUNCTIONS); }

ePage ExportPage(eServer& server) { return List(server, FLAG_EXPORT); }

bool EditValue(eServer& server, const ePath& path, const eValue& value, eValue* accepted) {
    eEditRequest request(path, value);
    request.Run(server);
    // Without a match, *accepted keeps what the caller had in it.
    if (accepted && request.Taken()) *accepted = request.Accepted();
    return request.Taken();
}

}  // namespace xDda

/*
 * Turns a page run into structured data: OnParam opens a named item and then asks the handler for
 * the value, while sub-levels become nested blocks.
 */
#include "engine/dda/StoreRequest.h"

#include "engine/core/Debug.h"
#include "engine/dda/Context.h"
#include "engine/io/Sdl/Writer.h"

namespace xDda {

eStoreRequest::eStoreRequest(xIo::xSdl::eWriter& writer) : eRequest(REQUEST_STORE, FLAG_STORED) { m_writer = &writer; }

int eStoreRequest::OnParam(eContext&, std::string_view name, const ePath&, const eType* type, const eValueInfo& info) {
    // Filtering precedes the writer call, since opening an item for a skipped parameter would
    // leave it without a value.
    if (!type || type->Kind() == eTypeKind::Void || info.ReadOnly()) return ACTION_NONE;
    (*m_writer)[name];
    return ACTION_GET;
}

bool eStoreRequest::OnSublevelBegin(const ePath& path) {
    m_writer->begb(path.back().name);
    return true;
}

void eStoreRequest::OnSublevelEnd() { m_writer->endbl(); }

void eStoreRequest::OnRunDone(eContext&) {
    // A handler that left sub-levels open still gives a balanced document.
    if (!Sublevels().empty())
        xDebug::Warning(0, "xDda", 0, format("store: %1% sub-level(s) left open by the page", Sublevels().size()));
    // endbl acts on the writer alone, so the sub-level count stays a fixed bound.
    for (std::size_t i = 0; i < Sublevels().size(); ++i) m_writer->endbl();
    m_writer->EndLine();
}

}  // namespace xDda

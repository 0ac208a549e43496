/*
 * Finds the declaration a stored item belongs to by comparing declared paths with the target; the
 * first match wins, and later ones get nothing. Along the way it counts the names in the target's
 * level.
 */
#include "engine/dda/LoadRequest.h"

#include <algorithm>

#include "engine/dda/Context.h"

namespace xDda {

eLoadRequest::eLoadRequest(xIo::xSdl::eReader& reader, const ePath& target, bool check)
    : eRequest(REQUEST_LOAD, check ? FLAG_STORED | FLAG_CHECK : FLAG_STORED), m_target(target) {
    m_reader = &reader;
}

void eLoadRequest::NoteSameName(const ePath& path) {
    // Only paths in the target's own level count: same length, and equal in all parts but the
    // last.
    if (path.size() != m_target.size() || !std::equal(path.begin(), path.end() - 1, m_target.begin())) return;
    int& count = m_levelNames[path.back().name];
    // Index 2 makes the count at least 3.
    count = std::max(count, path.back().index + 1);
    if (path.back().name == m_target.back().name && path.back().index != m_target.back().index) m_repeated = true;
}

int eLoadRequest::OnParam(eContext&, std::string_view, const ePath& path, const eType* type, const eValueInfo& info) {
    // Noted before the tests below, so void and read-only parameters are counted although they
    // take no value.
    NoteSameName(path);
    if (!type || type->Kind() == eTypeKind::Void || info.ReadOnly()) return ACTION_NONE;
    if (m_param || m_sublevel || path != m_target) return ACTION_NONE;
    m_param = true;
    return ACTION_SET;
}

bool eLoadRequest::OnSublevelBegin(const ePath& path) {
    NoteSameName(path);
    if (!m_param && !m_sublevel && path == m_target) m_sublevel = true;
    return true;
}

}  // namespace xDda

#include "reading/text/PathPatterns.h"

#include <wx/arrstr.h>

#include <algorithm>
#include <utility>

namespace {

thread_local size_t t_steps = 0;

// Whether `name` matches one part of a pattern ("*": any run of
// characters, "?": one), in one pass over the table of the two's
// characters, kept from call to call.
bool PartMatches(const wxString& pattern, const wxString& name)
{
    if (pattern.find_first_of("*?") == wxString::npos) {
        t_steps += name.length() + 1;
        return pattern == name;
    }
    thread_local std::vector<char> reach;
    thread_local std::vector<char> next;
    const size_t n = name.length();
    // reach[j]: the pattern so far matches the name's first j characters.
    reach.assign(n + 1, 0);
    reach[0] = 1;
    for (const wxUniChar p : pattern) {
        next.assign(n + 1, 0);
        char any = 0;
        t_steps += n + 1;
        for (size_t j = 0; j <= n; ++j) {
            if (p == '*') {
                any = static_cast<char>(any | reach[j]);
                next[j] = any;
            } else if (j < n && reach[j] && (p == '?' || p == name[j])) {
                next[j + 1] = 1;
            }
        }
        reach.swap(next);
    }
    return reach[n] != 0;
}

}  // namespace

PathPattern::PathPattern(std::vector<wxString> parts)
{
    // A run of "**" matches what one does.
    for (wxString& part : parts) {
        const bool any = part == "**";
        if (any && !m_any.empty() && m_any.back())
            continue;
        m_parts.push_back(std::move(part));
        m_any.push_back(any);
    }
}

void PathPattern::Close(Reached* reached) const
{
    // "**" matches no folder too.
    for (size_t i = 0; i < m_parts.size(); ++i)
        if (m_any[i] && (*reached)[i])
            (*reached)[i + 1] = 1;
}

PathPattern::Reached PathPattern::Start() const
{
    Reached reached(m_parts.size() + 1, 0);
    reached[0] = 1;
    Close(&reached);
    return reached;
}

void PathPattern::Step(const Reached& from, const wxString& part, Reached* to) const
{
    to->assign(m_parts.size() + 1, 0);
    for (size_t i = 0; i < m_parts.size(); ++i) {
        ++t_steps;
        if (!from[i])
            continue;
        if (m_any[i])
            (*to)[i] = 1;
        else if (PartMatches(m_parts[i], part))
            (*to)[i + 1] = 1;
    }
    Close(to);
}

bool PathPattern::Dead(const Reached& reached)
{
    return std::find(reached.begin(), reached.end(), 1) == reached.end();
}

std::vector<wxString> PathPatternParts(const wxString& path)
{
    std::vector<wxString> parts;
    for (const wxString& part : wxSplit(path, '/', '\0')) {
        if (part.empty() || part == ".")
            continue;
        const bool plainBefore =
            !parts.empty() && parts.back() != ".." && parts.back().find_first_of("*?") == wxString::npos;
        if (part == ".." && plainBefore)
            parts.pop_back();
        else
            parts.push_back(part);
    }
    return parts;
}

std::vector<char> MatchSortedParts(const PathPattern& pattern, const std::vector<std::vector<wxString>>& sorted)
{
    std::vector<char> matched(sorted.size(), 0);
    // The parts of the path before that were stepped, and what each of
    // them reached: a path that shares them starts from there.
    const std::vector<wxString>* before = nullptr;
    size_t stepped = 0;
    std::vector<PathPattern::Reached> reached = {pattern.Start()};
    for (size_t i = 0; i < sorted.size(); ++i) {
        const std::vector<wxString>& now = sorted[i];
        size_t shared = 0;
        while (before && shared < now.size() && shared < stepped && now[shared] == (*before)[shared])
            ++shared;
        reached.resize(shared + 1);
        stepped = shared;
        for (size_t k = shared; k < now.size(); ++k) {
            // Past a dead end, no part of this path is worth a step.
            if (PathPattern::Dead(reached.back()))
                break;
            PathPattern::Reached next;
            pattern.Step(reached.back(), now[k], &next);
            reached.push_back(std::move(next));
            ++stepped;
        }
        before = &now;
        matched[i] = stepped == now.size() && pattern.Whole(reached.back());
    }
    return matched;
}

std::vector<char> MatchSortedPaths(const PathPattern& pattern, const std::vector<wxString>& sorted)
{
    std::vector<std::vector<wxString>> parts;
    parts.reserve(sorted.size());
    for (const wxString& path : sorted)
        parts.push_back(PathPatternParts(path));
    return MatchSortedParts(pattern, parts);
}

size_t PathPatternSteps()
{
    return t_steps;
}

#include "app/StringTable.h"

#include <charconv>

namespace {

std::string unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char next = s[i + 1];
            if (next == 'n' || next == 'r' || next == 't' || next == '\\') {
                out.push_back(next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : '\\');
                ++i;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}

}  // namespace

const StringTable& StringTable::Builtin() {
    static const StringTable table = [] {
        StringTable t;
        t.Parse(BuiltinStringTableFile());
        return t;
    }();
    return table;
}

bool StringTable::Parse(std::string_view file, std::string* error) {
    m_entries.clear();
    std::size_t start = 0;
    int lineNumber = 0;
    bool ok = true;
    while (start < file.size()) {
        std::size_t end = file.find('\n', start);
        if (end == std::string_view::npos) end = file.size();
        std::string_view line = file.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#' || line == "id\ttext") continue;
        const std::size_t tab = line.find('\t');
        int id = 0;
        auto [ptr, ec] =
            std::from_chars(line.data(), line.data() + (tab == std::string_view::npos ? 0 : tab), id);
        if (tab == std::string_view::npos || ec != std::errc() || ptr != line.data() + tab) {
            if (error && ok) *error = "line " + std::to_string(lineNumber) + ": not \"id<TAB>text\"";
            ok = false;
            continue;
        }
        if (!m_entries.emplace(id, unescape(line.substr(tab + 1))).second) {
            if (error && ok)
                *error =
                    "line " + std::to_string(lineNumber) + ": entry " + std::to_string(id) + " given twice";
            ok = false;
        }
    }
    return ok;
}

const std::string* StringTable::Find(int id) const {
    auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : &it->second;
}

std::string StringTable::Text(int id, int language) const {
    const std::string* text = Find(id);
    if (!text) return std::string();
    const std::string* sep = Find(kSeparatorEntry);
    const std::string separator = sep && !sep->empty() ? *sep : std::string("/*E*/");
    const std::size_t p = text->find(separator);
    if (p == std::string::npos) return *text;
    return language == 1 ? text->substr(p + separator.size()) : text->substr(0, p);
}

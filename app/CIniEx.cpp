#include "app/CIniEx.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/NumberText.h"
#include "platform/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

bool sameName(std::string_view a, std::string_view b, bool caseInsensitive) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (caseInsensitive) {
            if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
            if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        }
        if (x != y) return false;
    }
    return true;
}

// Everything from the last ";" on is a comment.
std::string withoutComment(const std::string& raw) {
    auto pos = raw.rfind(';');
    return pos == std::string::npos ? raw : raw.substr(0, pos);
}

// Far more than any settings file; a FIFO or a device in its place (a link
// to /dev/zero) is not a settings file and is never opened for long.
constexpr std::size_t kSettingsFileLimit = 1 << 20;

FileReadStatus readWhole(const std::string& path, std::string& out) {
    return ReadSmallFile(path, kSettingsFileLimit, out);
}

}  // namespace

CIniEx::CIniEx(std::string templateFolder, std::string settingsFolder)
    : m_templateFolder(std::move(templateFolder)), m_settingsFolder(std::move(settingsFolder)) {}

CIniEx::~CIniEx() {
    Close();
}

bool CIniEx::Open(const std::string& fileName, bool writeOnClose) {
    m_writeOnClose = writeOnClose;
    m_path = m_settingsFolder + fileName;
    std::error_code ec;
    if (!fs::exists(m_path, ec)) {
        fs::create_directories(m_settingsFolder, ec);
        fs::copy_file(m_templateFolder + fileName, m_path, fs::copy_options::skip_existing, ec);
        if (!fs::exists(m_path, ec)) return false;
    }
    std::string text;
    const FileReadStatus read = readWhole(m_path, text);
    if (read == FileReadStatus::Absent) {
        // Vanished between the check and the read: start it empty.
        std::ofstream create(m_path, std::ios::binary | std::ios::app);
        if (!create || readWhole(m_path, text) != FileReadStatus::Read) return false;
    } else if (read != FileReadStatus::Read) {
        return false;
    }
    Parse(text);
    m_modified = false;
    m_open = true;
    return true;
}

void CIniEx::Close() {
    if (m_open && m_writeOnClose) WriteFile(false);
    m_open = false;
}

void CIniEx::Parse(std::string_view text) {
    m_sections.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        start = end + 1;
        // A file edited on Windows ends its lines with CR LF (some editors
        // leave CR CR LF); no value ends in a carriage return.
        while (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            m_sections.push_back(Section{line.substr(1, line.size() - 2), {}});
            continue;
        }
        // Keys before the first section belong to a nameless one, written back without a header.
        if (m_sections.empty()) m_sections.push_back(Section{{}, {}, true});
        auto eq = line.find('=');
        if (eq == std::string::npos)
            m_sections.back().keys.emplace_back(line, std::string());
        else
            m_sections.back().keys.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
}

std::string CIniEx::Render() const {
    std::string out;
    for (const Section& s : m_sections) {
        if (!s.headerless) out += "[" + s.name + "]\n";
        for (const auto& [key, value] : s.keys) out += key + "=" + value + "\n";
    }
    return out;
}

CIniEx::Section* CIniEx::findSection(std::string_view name) {
    for (Section& s : m_sections)
        if (sameName(s.name, name, m_caseInsensitive)) return &s;
    return nullptr;
}

const CIniEx::Section* CIniEx::findSection(std::string_view name) const {
    return const_cast<CIniEx*>(this)->findSection(name);
}

std::string CIniEx::GetValue(std::string_view section, std::string_view key,
                             std::string_view defaultValue) const {
    const Section* s = findSection(section);
    if (!s) return std::string(defaultValue);
    const std::string* found = nullptr;
    for (const auto& kv : s->keys)  // the last of two equal keys wins
        if (sameName(kv.first, key, m_caseInsensitive)) found = &kv.second;
    return found ? withoutComment(*found) : std::string(defaultValue);
}

void CIniEx::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    std::string stored(value);
    // A value holding ";" would lose its tail to the comment rule at the next
    // read; a closing ";" makes the rule give it back whole.
    if (stored.find(';') != std::string::npos) stored.push_back(';');
    Section* s = findSection(section);
    if (!s) {
        m_sections.push_back(Section{std::string(section), {}});
        s = &m_sections.back();
    }
    std::pair<std::string, std::string>* last = nullptr;
    for (auto& kv : s->keys)
        if (sameName(kv.first, key, m_caseInsensitive)) last = &kv;
    if (last)
        last->second = stored;
    else
        s->keys.emplace_back(std::string(key), stored);
    m_modified = true;
}

std::string NextIniBackupPath(const std::string& path) {
    const fs::path p(path);
    const std::string base = p.filename().string() + ".";
    int largest = 0;
    std::error_code ec;
    fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= base.size() || name.compare(0, base.size(), base) != 0) continue;
        const std::string ext = name.substr(base.size());
        if (ext.find_first_not_of("0123456789") != std::string::npos) continue;
        largest = std::max(largest, numtext::LeadingInt(ext));
    }
    return path + "." + numtext::FormatInt(largest + 1, 3, true);
}

bool CIniEx::WriteFile(bool makeBackup) {
    std::error_code ec;
    if (makeBackup && fs::exists(m_path, ec))
        fs::copy_file(m_path, NextIniBackupPath(m_path), fs::copy_options::overwrite_existing, ec);
    // The canonical rewrite at every start mostly finds the file as it is:
    // then the disk is left alone (no flush, no new inode).
    const std::string text = Render();
    std::string onDisk;
    if (!(readWhole(m_path, onDisk) == FileReadStatus::Read && onDisk == text) &&
        !WriteFileAtomically(m_path, text))
        return false;
    m_modified = false;
    return true;
}

#include "platform/ChmArchive.h"

#include <chm_lib.h>

#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && SameIgnoringCase(text.substr(text.size() - end.size()), end);
}

// "/" + the segments of name, "\" read as "/", "." dropped, ".." going up
// (never above the root). Pages written on Windows sometimes link with "\".
std::string ArchiveName(std::string_view name) {
    std::vector<std::string> segments;
    std::string segment;
    auto endSegment = [&] {
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        segment.clear();
    };
    for (char c : name) {
        if (c == '/' || c == '\\')
            endSegment();
        else
            segment += c;
    }
    endSegment();
    std::string joined;
    for (const std::string& s : segments) joined += "/" + s;
    return joined.empty() ? "/" : joined;
}

// The file itself, or a file of the same folder whose name differs only in case.
std::string ExistingFile(const std::string& path) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) return path;
    const fs::path wanted(path);
    const fs::path folder = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
    const std::string name = wanted.filename().string();
    if (name.empty()) return {};
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (SameIgnoringCase(it->path().filename().string(), name) && it->is_regular_file(ec))
            return it->path().string();
    }
    return {};
}

int CollectObject(chmFile*, chmUnitInfo* unit, void* context) {
    static_cast<std::vector<std::string>*>(context)->emplace_back(unit->path);
    return CHM_ENUMERATOR_CONTINUE;
}

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

}  // namespace

HelpLocation SplitHelpLocation(std::string_view fileAndTopic) {
    const std::size_t mark = fileAndTopic.find("::");
    if (mark == std::string_view::npos) return {std::string(fileAndTopic), {}};
    std::string_view topic = fileAndTopic.substr(mark + 2);
    while (!topic.empty() && (topic.front() == '/' || topic.front() == '\\')) topic.remove_prefix(1);
    return {std::string(fileAndTopic.substr(0, mark)), std::string(topic)};
}

ChmArchive::~ChmArchive() {
    close();
}

ChmArchive::ChmArchive(ChmArchive&& other) noexcept {
    *this = std::move(other);
}

ChmArchive& ChmArchive::operator=(ChmArchive&& other) noexcept {
    if (this != &other) {
        close();
        m_chm = std::exchange(other.m_chm, nullptr);
        m_path = std::move(other.m_path);
        m_objects = std::move(other.m_objects);
        m_defaultTopic = std::move(other.m_defaultTopic);
        m_title = std::move(other.m_title);
        m_languageId = std::exchange(other.m_languageId, 0);
        other.close();
    }
    return *this;
}

void ChmArchive::close() {
    if (m_chm) chm_close(m_chm);
    m_chm = nullptr;
    m_path.clear();
    m_objects.clear();
    m_defaultTopic.clear();
    m_title.clear();
    m_languageId = 0;
}

bool ChmArchive::open(const std::string& path) {
    close();
    const std::string file = ExistingFile(path);
    if (file.empty()) return false;
    m_chm = chm_open(file.c_str());
    if (!m_chm) return false;
    m_path = file;
    chm_enumerate(m_chm, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, CollectObject, &m_objects);
    readSystemObject();
    return true;
}

// Folders are objects of a CHM too ("/img/"); they are not found as files.
bool ChmArchive::resolve(std::string_view name, chmUnitInfo& unit) const {
    if (!m_chm) return false;
    const std::string wanted = ArchiveName(name);
    auto isFile = [&] { return unit.path[0] != '\0' && unit.path[std::strlen(unit.path) - 1] != '/'; };
    if (wanted.size() <= CHM_MAX_PATHLEN &&
        chm_resolve_object(m_chm, wanted.c_str(), &unit) == CHM_RESOLVE_SUCCESS)
        return isFile();
    for (const std::string& object : m_objects)
        if (SameIgnoringCase(object, wanted))
            return chm_resolve_object(m_chm, object.c_str(), &unit) == CHM_RESOLVE_SUCCESS && isFile();
    return false;
}

std::optional<std::string> ChmArchive::find(std::string_view name) const {
    chmUnitInfo unit;
    if (!resolve(name, unit)) return std::nullopt;
    return std::string(unit.path);
}

std::optional<std::string> ChmArchive::read(std::string_view name) const {
    chmUnitInfo unit;
    if (!resolve(name, unit) || unit.length > kMaxObjectBytes) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(unit.length), '\0');
    LONGUINT64 done = 0;
    while (done < unit.length) {
        const LONGINT64 got =
            chm_retrieve_object(m_chm, &unit, reinterpret_cast<unsigned char*>(bytes.data()) + done, done,
                                static_cast<LONGINT64>(unit.length - done));
        if (got <= 0) return std::nullopt;  // a damaged file: no half page
        done += static_cast<LONGUINT64>(got);
    }
    return bytes;
}

std::string ChmArchive::defaultTopic() const {
    if (!m_defaultTopic.empty())
        if (std::optional<std::string> page = find(m_defaultTopic)) return *page;
    for (const std::string& object : m_objects)
        if (EndsWithIgnoringCase(object, ".htm") || EndsWithIgnoringCase(object, ".html")) return object;
    return {};
}

// #SYSTEM: a 4-byte version, then records of a 2-byte code, a 2-byte length
// and that many bytes. Code 2 is the default topic, 3 the title, 4 starts with
// the language id; the texts end with a NUL.
void ChmArchive::readSystemObject() {
    const std::optional<std::string> system = read("/#SYSTEM");
    if (!system) return;
    const std::string& bytes = *system;
    auto text = [&](std::size_t at, std::size_t length) {
        std::string value = bytes.substr(at, length);
        if (std::size_t nul = value.find('\0'); nul != std::string::npos) value.resize(nul);
        return value;
    };
    std::size_t at = 4;
    while (at + 4 <= bytes.size()) {
        const std::uint32_t code = LittleEndian(bytes, at, 2);
        const std::size_t length = LittleEndian(bytes, at + 2, 2);
        at += 4;
        if (at + length > bytes.size()) break;
        if (code == 2) m_defaultTopic = text(at, length);
        if (code == 3) m_title = text(at, length);
        if (code == 4 && length >= 4) m_languageId = LittleEndian(bytes, at, 4);
        at += length;
    }
}

#pragma once
// A compiled HTML help file (CHM) read with chmlib: its pages, pictures and
// style sheets by their path inside the file, and the page it opens at.
//
// Names inside a CHM are matched without regard to case, as the Windows help
// viewer does: pages written on Windows link "Capter11-2_E.HTM" to a file
// stored as "Capter11-2_E.htm". chmlib itself matches names case-insensitively
// only in some builds, so a name it does not find is looked up again in the
// file's own list of names.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct chmFile;
struct chmUnitInfo;

// "/opt/zerudi/help/Zerudi_E.CHM::/Capter11-2_E.htm" -> the file and the topic
// after "::" (without its leading "/"); no "::" gives the whole text as the file.
struct HelpLocation {
    std::string file;
    std::string topic;
};
HelpLocation SplitHelpLocation(std::string_view fileAndTopic);

class ChmArchive {
  public:
    ChmArchive() = default;
    ~ChmArchive();
    ChmArchive(ChmArchive&& other) noexcept;
    ChmArchive& operator=(ChmArchive&& other) noexcept;
    ChmArchive(const ChmArchive&) = delete;
    ChmArchive& operator=(const ChmArchive&) = delete;

    // Opens a CHM; false when the file is missing or is not a CHM. A file whose
    // name differs only in case is opened too (help files copied from Windows
    // often end in ".chm" where the program asks for ".CHM").
    bool open(const std::string& path);
    bool isOpen() const { return m_chm != nullptr; }
    void close();
    // The path of the file actually opened.
    const std::string& path() const { return m_path; }

    // The file's own spelling of a name ("/" + name, "." and ".." segments
    // removed, "\" read as "/"), or nothing when the file holds no such object.
    std::optional<std::string> find(std::string_view name) const;
    // The bytes of an object, or nothing when there is no such object.
    std::optional<std::string> read(std::string_view name) const;
    // Every file object the help author put in (pages, pictures, contents), in
    // the order the CHM stores them; not the CHM's own "#" and "$" objects.
    const std::vector<std::string>& objects() const { return m_objects; }

    // The page to open when no topic is named: the default topic of the
    // project, else the first page (.htm or .html) in the file; empty when the
    // file holds no page.
    std::string defaultTopic() const;
    // The title of the help project, as stored (empty when none).
    const std::string& title() const { return m_title; }
    // The Windows language id of the project (0x0411 Japanese, 0x0409
    // English), 0 when none is stored.
    std::uint32_t languageId() const { return m_languageId; }

    // No single object of a help file is larger; a bigger length is a damaged file.
    static constexpr std::uint64_t kMaxObjectBytes = 64u * 1024u * 1024u;

  private:
    bool resolve(std::string_view name, chmUnitInfo& unit) const;
    void readSystemObject();

    chmFile* m_chm = nullptr;
    std::string m_path;
    std::vector<std::string> m_objects;
    std::string m_defaultTopic;  // as stored in #SYSTEM, may name a missing page
    std::string m_title;
    std::uint32_t m_languageId = 0;
};

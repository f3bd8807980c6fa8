#pragma once
// The settings file zerudi.ini: sections in square brackets, "key=value" lines,
// names compared without regard to case, and a trailing comment from the last
// ";" of a value. Writing rewrites the whole file in that canonical form, each
// line ending in a line feed. Our own reader and writer: general INI libraries
// escape, quote or reorder, and other programs aboard read this file as it is.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CIniEx {
  public:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> keys;  // in file order, values as stored
        bool headerless = false;  // the keys before the first "[...]" line of the file
    };

    // templateFolder holds the template copied in when the settings file is
    // missing; settingsFolder is where the settings file lives. Both end in "/".
    CIniEx(std::string templateFolder, std::string settingsFolder);
    ~CIniEx();
    CIniEx(const CIniEx&) = delete;
    CIniEx& operator=(const CIniEx&) = delete;

    // Makes sure settingsFolder + fileName exists (creating the folder and
    // copying the template, replacing nothing), then loads it. False when the
    // template cannot be copied or the file cannot be read.
    bool Open(const std::string& fileName, bool writeOnClose);
    // Writes the file when it was opened with writeOnClose, changed or not.
    void Close();

    std::string GetValue(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    // With makeBackup the old file is first copied to "<file>.NNN", NNN one more
    // than the largest such number in the folder.
    bool WriteFile(bool makeBackup);

    // The content, parsed and rendered without files (used by tests and the fuzzer).
    void Parse(std::string_view text);
    std::string Render() const;

    const std::string& Path() const { return m_path; }
    bool Modified() const { return m_modified; }
    const std::vector<Section>& Sections() const { return m_sections; }

  private:
    Section* findSection(std::string_view name);
    const Section* findSection(std::string_view name) const;

    std::string m_templateFolder;
    std::string m_settingsFolder;
    std::string m_path;
    bool m_caseInsensitive = true;
    bool m_writeOnClose = false;
    bool m_open = false;
    bool m_modified = false;
    std::vector<Section> m_sections;
};

// The backup name "<path>.NNN" that WriteFile(true) would use now.
std::string NextIniBackupPath(const std::string& path);

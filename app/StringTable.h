#pragma once
// The string table: every text the program shows, by entry number. A message
// entry holds the English text, "/*E*/" and the Japanese text; a caption entry
// holds one text. The table is the file resources/strings.txt, compiled into
// the program.
#include <map>
#include <string>
#include <string_view>

#include "resources/MessageIds.h"

class StringTable {
  public:
    // The table compiled into the program, read once.
    static const StringTable& Builtin();

    // Reads the file format: "id<TAB>text" lines, "#" comment lines and a
    // header line "id<TAB>text"; "\n" in a text is a line break, "\\" a
    // backslash, "\t" a tab. False, with the first fault in error, on a line
    // that is not an entry or on an id given twice.
    bool Parse(std::string_view file, std::string* error = nullptr);

    // The entry as stored, or nullptr.
    const std::string* Find(int id) const;
    // The text of entry id in a language (1 Japanese, 0 English): the half on
    // its side of the separator of entry msg::LanguageSeparator, or the whole entry when it has
    // none; empty when there is no such entry.
    std::string Text(int id, int language) const;

    const std::map<int, std::string>& Entries() const { return m_entries; }

  private:
    std::map<int, std::string> m_entries;
};

// The separator between the English and the Japanese half (entry msg::LanguageSeparator).
inline constexpr int kSeparatorEntry = msg::LanguageSeparator;

// The file as compiled in (generated from resources/strings.txt at build time).
std::string_view BuiltinStringTableFile();

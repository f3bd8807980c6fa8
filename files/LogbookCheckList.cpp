#include "files/LogbookCheckList.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "resources/MessageIds.h"

namespace {

std::string Count(std::size_t n) {
    return std::to_string(n);
}

// Replaces every "%key%" of pattern by its value.
std::string Fill(std::string pattern, const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [key, value] : values) {
        const std::string mark = "%" + key + "%";
        for (std::size_t at; (at = pattern.find(mark)) != std::string::npos;)
            pattern.replace(at, mark.size(), value);
    }
    return pattern;
}

// The columns a text takes on a fixed-pitch page: a Japanese character takes two.
std::size_t Columns(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if (c < 0x80)
            ++n;
        else if (c >= 0xC0)
            n += 2;
    return n;
}

std::string PadRight(std::string s, std::size_t width) {
    const std::size_t cols = Columns(s);
    if (cols < width) s.append(width - cols, ' ');
    return s;
}

// A Japanese stop, comma or closing bracket stays at the end of the line it closes.
bool ClosesALine(const std::string& text, std::size_t at) {
    for (const char* mark : {"。", "、", "）", "」"})
        if (text.compare(at, std::char_traits<char>::length(mark), mark) == 0) return true;
    return false;
}

// The byte where the last character of line starts.
std::size_t LastCharacter(const std::string& line) {
    std::size_t at = line.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) --at;
    return at;
}

// Cuts text into pieces of at most width columns, at a blank where there is
// one in the second half of the line (Japanese has none between its words:
// it is cut where the line is full) and never inside a UTF-8 character.
std::vector<std::string> Wrap(const std::string& text, std::size_t width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t cols = 0, lastBlank = std::string::npos;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        len = std::min(len, text.size() - i);
        const std::size_t w = c < 0x80 ? 1 : 2;
        if (cols + w > width && !line.empty()) {
            if (lastBlank != std::string::npos && lastBlank > 0 &&
                Columns(line.substr(0, lastBlank)) * 2 >= width) {
                lines.push_back(line.substr(0, lastBlank));
                line = line.substr(lastBlank + 1);
            } else {
                // The character before a stop goes down with it, and a number
                // or word in Latin letters is not cut in two.
                std::size_t at = line.size();
                if (ClosesALine(text, i)) at = LastCharacter(line);
                const auto latin = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; };
                std::size_t run = at;
                while (run > 0 && latin(line[run - 1]) &&
                       (run < line.size() ? latin(line[run]) : latin(text[i])))
                    --run;
                if (run > 0) at = run;
                if (at == 0) at = line.size();
                lines.push_back(line.substr(0, at));
                line = line.substr(at);
            }
            cols = Columns(line);
            lastBlank = std::string::npos;
        }
        if (c == ' ') lastBlank = line.size();
        line.append(text, i, len);
        cols += w;
        i += len;
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

std::string FindingElements(const LogbookFinding& f) {
    std::string out;
    for (int n : f.elements) {
        const ImmtElement* e = n ? FindImmtElement(n) : nullptr;
        if (!e) continue;
        if (!out.empty()) out += '/';
        out += e->symbol;
    }
    return out;
}

std::string FindingFlag(const LogbookFinding& f, const TextLookup& text) {
    switch (f.outcome) {
        case CheckOutcome::Flag: {
            std::string out;
            for (std::size_t j = 0; j < 2; ++j) {
                if (f.q[j] == 0) continue;
                if (!out.empty()) out += ' ';
                out += "Q" + std::to_string(f.q[j]) + "=" + std::to_string(f.flag[j]);
            }
            return out;
        }
        case CheckOutcome::Blank:
            return text(msg::LogbookCheckBlanked);
        case CheckOutcome::SetTo3:
            return text(msg::LogbookCheckSetTo3);
        case CheckOutcome::NotAccepted:
            return text(msg::LogbookCheckRejected);
        case CheckOutcome::Enter:
            return text(msg::LogbookCheckToEnter);
        case CheckOutcome::NotARecord:
            return text(msg::LogbookCheckNotRecord);
    }
    return std::string();
}

std::vector<LogbookCheckRow> LogbookCheckRows(const LogbookCheckResult& result, const TextLookup& text) {
    std::vector<LogbookCheckRow> rows;
    rows.reserve(result.findings.size());
    for (const LogbookFinding& f : result.findings) {
        // A line that is no record has no record number: its line of the file is shown.
        const std::string where =
            f.outcome == CheckOutcome::NotARecord ? "(" + Count(f.line) + ")" : Count(f.record);
        rows.push_back(
            {where, f.date, f.hour, FindingElements(f), f.value, text(f.text), FindingFlag(f, text)});
    }
    return rows;
}

std::vector<std::string> LogbookCheckSummary(const LogbookCheckResult& result, const TextLookup& text) {
    std::vector<std::string> lines;
    const std::size_t failed = result.records - result.passed;
    lines.push_back(Fill(text(msg::LogbookCheckSummary), {{"records", Count(result.records)},
                                                          {"passed", Count(result.passed)},
                                                          {"failed", Count(failed)},
                                                          {"rejected", Count(result.rejected)},
                                                          {"lines", Count(result.notRecords)}}));
    lines.push_back(
        Fill(text(msg::LogbookCheckFlagCounts), {{"f2", Count(result.perFlag[2])},
                                                 {"f3", Count(result.perFlag[3])},
                                                 {"f4", Count(result.perFlag[4])},
                                                 {"f67", Count(result.perFlag[6] + result.perFlag[7])},
                                                 {"blank", Count(result.blanked)},
                                                 {"enter", Count(result.toEnter + result.setTo3)}}));
    if (result.findings.empty() && result.records > 0) lines.push_back(text(msg::LogbookCheckAllPass));
    if (!result.onPurpose.empty()) lines.push_back(text(msg::LogbookCheckOnPurpose));
    for (const auto& [id, count] : result.onPurpose) lines.push_back("  " + Count(count) + ": " + text(id));
    return lines;
}

std::vector<std::string> LogbookCheckPrintLines(const LogbookCheckResult& result, const TextLookup& text,
                                                const std::string& logbookPath,
                                                const std::string& dateStamp) {
    // Record, date, hour, element, value and flag in fixed columns; the text
    // of what is wrong last, wrapped under its own column.
    // A page takes 90 columns, as the logbook printout does.
    static constexpr std::size_t kWidths[] = {7, 11, 5, 12, 10, 10};
    static constexpr std::size_t kTextColumn = 7 + 11 + 5 + 12 + 10 + 10;
    static constexpr std::size_t kPageWidth = 90;

    std::vector<std::string> lines;
    // The title and path on the left, the date stamp at the right margin.
    const std::string title = text(msg::LogbookCheckTitle) + "   " + logbookPath;
    const std::size_t stampAt =
        std::max(kPageWidth - std::min(kPageWidth, Columns(dateStamp)), Columns(title) + 2);
    lines.push_back(PadRight(title, stampAt) + dateStamp);
    lines.push_back("");
    for (const std::string& s : LogbookCheckSummary(result, text)) {
        // An indented line keeps its indent when it goes on.
        const std::size_t indent =
            s.find_first_not_of(' ') == std::string::npos ? 0 : s.find_first_not_of(' ');
        for (const std::string& piece : Wrap(s.substr(indent), kPageWidth - indent))
            lines.push_back(std::string(indent, ' ') + piece);
    }
    lines.push_back("");

    // The column heads come as one entry, "|" between them, in the screen's order.
    std::vector<std::string> heads;
    std::string all = text(msg::LogbookCheckColumns);
    for (std::size_t start = 0;;) {
        const std::size_t bar = all.find('|', start);
        heads.push_back(all.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    heads.resize(7);
    // Printed order: record, date, hour, element, value, flag, what is wrong.
    const std::array<std::size_t, 7> order = {0, 1, 2, 3, 4, 6, 5};
    std::string head;
    for (std::size_t i = 0; i < 6; ++i) head += PadRight(heads[order[i]], kWidths[i]);
    lines.push_back(head + heads[5]);

    for (const LogbookCheckRow& row : LogbookCheckRows(result, text)) {
        // Every cell is wrapped within its column, so a long value or flag
        // goes on below itself instead of pushing the next column aside.
        std::array<std::vector<std::string>, 7> cells;
        std::size_t height = 0;
        for (std::size_t i = 0; i < 7; ++i) {
            const std::size_t width = i < 6 ? kWidths[i] - 1 : kPageWidth - kTextColumn;
            cells[i] = Wrap(row[order[i]], width);
            height = std::max(height, cells[i].size());
        }
        for (std::size_t k = 0; k < height; ++k) {
            std::string line;
            for (std::size_t i = 0; i < 6; ++i)
                line += PadRight(k < cells[i].size() ? cells[i][k] : "", kWidths[i]);
            if (k < cells[6].size()) line += cells[6][k];
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back(line);
        }
    }
    return lines;
}

std::string LogbookCheckFileName(const std::string& logbookName) {
    std::string name = logbookName;
    std::replace(name.begin(), name.end(), '.', '_');
    return name + "_check.txt";
}

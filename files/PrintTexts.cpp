#include "files/PrintTexts.h"

#include <algorithm>

#include "core/NumberText.h"

namespace {

std::string twoFigures(int n) {
    std::string s = numtext::FormatInt(n);
    return s.size() < 2 ? "0" + s : s;
}

std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string PrintDateStamp(const DateTime& local) {
    return numtext::FormatInt(local.year) + "/" + twoFigures(local.month) + "/" + twoFigures(local.day) +
           "  " + twoFigures(local.hour) + ":" + twoFigures(local.minute);
}

std::string PrintDateHeader(const DateTime& local) {
    return rightAligned("         Print Date & Time     " + PrintDateStamp(local), 92) + "\r\n";
}

std::string ReportViewText(const std::string& reportLine, const std::string& lineBreak) {
    std::string w = reportLine;
    std::replace(w.begin(), w.end(), ' ', '_');
    const std::size_t first = w.find('_');
    if (first != std::string::npos) {
        // The call sign with the blanks on either side of it.
        const std::size_t second = w.find('_', first + 1);
        if (second != std::string::npos) {
            const std::size_t callSignLength = second - first + 1;
            const std::size_t from = callSignLength + 33;
            if (from < w.size()) {
                const std::size_t section2 = w.find("_222", from);
                if (section2 != std::string::npos) w.insert(section2, lineBreak);
            }
        }
        replaceAll(w, "__ICE__", "_");
    }
    std::replace(w.begin(), w.end(), '_', ' ');
    return w;
}

std::string ReportLineOf(const std::string& firstLine) {
    std::string line = firstLine;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

std::string PrinterLine(const std::string& line) {
    std::string out = line;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

std::vector<std::string> SplitPrintText(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        if (end > start) lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

std::string SelectedReportPrintText(const std::string& fileName, const std::string& viewText,
                                    const DateTime& local) {
    std::string name = fileName;
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return "File    " + name + rightAligned("Print Date & Time  " + PrintDateStamp(local), 60) + "\r\n\r\n" +
           kPrintRuler + "\r\n\r\n" + viewText;
}

std::string AllReportsPrintText(const std::vector<ListedReport>& reports, const DateTime& local) {
    std::string text = PrintDateHeader(local);
    bool first = true;
    for (const ListedReport& report : reports) {
        if (first) text += std::string("File        ") + kPrintRuler + "\r\n";
        first = false;
        text +=
            report.fileName + ReportViewText(ReportLineOf(report.firstLine), kAllReportsBreak) + "\r\n\r\n";
    }
    return text;
}

std::vector<std::string> LogbookPrintLines(const std::vector<std::string>& logbookLines,
                                           const DateTime& local) {
    std::vector<std::string> lines;
    if (logbookLines.empty()) return lines;
    // The date header without its leading blanks, ending where the records
    // end (column 88). A line handed to the printer carries no line end: a
    // CR LF would print as a box or move the pen.
    std::string header = PrintDateHeader(local);
    header.erase(0, header.find_first_not_of(' '));
    header = "File   immt5.log" + rightAligned(header, 74);
    header.erase(header.size() - 2);
    lines.push_back(header);
    lines.push_back(std::string("Seq      ") + kPrintRuler);
    int number = 0;
    for (const std::string& record : logbookLines) {
        if (record.size() < kLogbookRecordMinLength) continue;
        std::string seq = "  " + numtext::FormatInt(++number);
        if (seq.size() < 10) seq.append(10 - seq.size(), ' ');
        const auto part = [&record](std::size_t from, std::size_t count) {
            return from < record.size() ? record.substr(from, count) : std::string();
        };
        lines.push_back(seq + part(0, 78));
        lines.push_back(std::string(10, ' ') + part(78, 78));
        lines.push_back(std::string(10, ' ') + part(156, 16));
    }
    return lines;
}

std::vector<std::string> SplitFileLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

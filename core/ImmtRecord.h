#pragma once
// Reading the logbook "immt5.log" back: the file cut into its lines, and one
// 172-character IMMT-5 record taken apart into its elements by column. The
// reader only looks; it never changes a figure of the logbook.
#include <array>
#include <cstddef>
#include <string_view>

// One element of the IMMT-5 record: its number in the quality-control
// standard's element list, its symbolic letters, first column (from 1),
// width, and the Q indicator its failures are flagged in (0 for an element
// that has none: it is corrected, blanked or the record is not accepted).
struct ImmtElement {
    int number;
    const char* symbol;
    int column;
    int width;
    int q;
};

// Element numbers, as the checks and their findings name them.
namespace immt {
inline constexpr int iT = 1, Year = 2, Month = 3, Day = 4, Hour = 5, Qc = 6, Lat = 7, Lon = 8, hVVi = 9,
                     h = 10, VV = 11, N = 12, dd = 13, iw = 14, ff = 15, snT = 16, TTT = 17, stTd = 18,
                     TdTdTd = 19, PPPP = 20, ww = 21, W1 = 22, W2 = 23, Nh = 24, CL = 25, CM = 26, CH = 27,
                     snTw = 28, TwTwTw = 29, Ti = 30, Wi = 31, PwPw = 32, HwHw = 33, dw1 = 34, Pw1 = 35,
                     Hw1 = 36, Is = 37, EsEs = 38, Rs = 39, Source = 40, Platform = 41, CallSign = 42,
                     Country = 43, National = 44, QcIndicator = 45, ix = 46, iR = 47, RRR = 48, tR = 49,
                     swTb = 50, TbTbTb = 51, a = 52, ppp = 53, Ds = 54, vs = 55, dw2 = 56, Pw2 = 57, Hw2 = 58,
                     ci = 59, Si = 60, bi = 61, Di = 62, zi = 63, FmVersion = 64, ImmtVersion = 65,
                     MqcsVersion = 86, HDG = 87, COG = 88, SOG = 89, SLL = 90, sL = 91, hh = 92, RWD = 93,
                     RWS = 94;
// The highest element number, for tables indexed by it.
inline constexpr int kLastElement = 94;
// Q indicators run 1-29; Q21 is no flag (its column holds the standard's version).
inline constexpr int kLastQ = 29;
}  // namespace immt

// Every element the record holds, in column order (the IMMT-5 additions of
// columns 160-172 are outside the quality-control standard and not listed).
const std::array<ImmtElement, 74>& ImmtElements();
// The element of number, or null for a number the record does not hold.
const ImmtElement* FindImmtElement(int number);
// The column (from 1) of Q indicator q, 0 for Q21.
int QColumn(int q);

// What a logbook line is.
enum class ImmtLineShape {
    Record,       // 172 characters of printable ASCII
    WrongLength,  // shorter or longer than a record
    NotAscii,     // holds a byte outside printable ASCII (a control character or a non-ASCII byte)
};

// A record taken apart: the 172 characters of one logbook line.
class ImmtRecord {
  public:
    static constexpr std::size_t kLength = 172;

    // Reads line (without its line end): Record when it is one, otherwise
    // what is wrong with it; the record then holds nothing useful.
    ImmtLineShape Read(std::string_view line);

    // The characters of element number (empty for an unknown one).
    std::string_view Field(int number) const;
    std::string_view Columns(int first, int width) const {
        return std::string_view(m_text.data() + first - 1, static_cast<std::size_t>(width));
    }
    char Column(int column) const { return m_text[static_cast<std::size_t>(column - 1)]; }
    std::string_view Text() const { return std::string_view(m_text.data(), kLength); }

  private:
    std::array<char, kLength> m_text{};
};

// Cuts a logbook file into its lines: a line ends at LF, a CR before the LF
// is dropped, and a last line without a line end is a line too (a final line
// end does not start an empty one). fn(lineNumber from 1, line) for each.
template <typename Fn>
void ForEachLogbookLine(std::string_view file, Fn&& fn) {
    std::size_t lineNo = 0, start = 0;
    while (start < file.size()) {
        std::size_t end = file.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = file.size();
        std::string_view line = file.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        fn(++lineNo, line);
        if (last) break;
        start = end + 1;
    }
}

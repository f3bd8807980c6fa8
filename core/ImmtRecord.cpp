/*
 * Holds the column layout of the IMMT-5 record and reads a line against it. Read checks a line and
 * stores it in m_text; Field then goes from an element number through kIndexOf to the kElements
 * entry, whose column and width pick out the text. The Q indicators are not in the table, so
 * QColumn works out their columns. Columns count from 1, and the table and its index are constants
 * built at compile time.
 */
#include "core/ImmtRecord.h"

namespace {

// Columns and widths of the IMMT-5 record; the Q indicator each element's
// failures go to (iw sets Q5 and Q29, and is listed under neither here).
constexpr std::array<ImmtElement, 74> kElements{{
    {1, "iT", 1, 1, 0},         {2, "AAAA", 2, 4, 0},       {3, "MM", 6, 2, 0},
    {4, "YY", 8, 2, 0},         {5, "GG", 10, 2, 0},        {6, "Qc", 12, 1, 20},
    {7, "LaLaLa", 13, 3, 20},   {8, "LoLoLoLo", 16, 4, 20}, {9, "hVVi", 20, 1, 0},
    {10, "h", 21, 1, 1},        {11, "VV", 22, 2, 2},       {12, "N", 24, 1, 3},
    {13, "dd", 25, 2, 4},       {14, "iw", 27, 1, 0},       {15, "ff", 28, 2, 5},
    {16, "sn", 30, 1, 6},       {17, "TTT", 31, 3, 6},      {18, "st", 34, 1, 7},
    {19, "TdTdTd", 35, 3, 7},   {20, "PPPP", 38, 4, 8},     {21, "ww", 42, 2, 9},
    {22, "W1", 44, 1, 9},       {23, "W2", 45, 1, 9},       {24, "Nh", 46, 1, 3},
    {25, "CL", 47, 1, 3},       {26, "CM", 48, 1, 3},       {27, "CH", 49, 1, 3},
    {28, "sn", 50, 1, 10},      {29, "TwTwTw", 51, 3, 10},  {30, "Ti", 54, 1, 0},
    {31, "Wi", 55, 1, 0},       {32, "PwPw", 56, 2, 11},    {33, "HwHw", 58, 2, 12},
    {34, "dw1dw1", 60, 2, 13},  {35, "Pw1Pw1", 62, 2, 13},  {36, "Hw1Hw1", 64, 2, 13},
    {37, "Is", 66, 1, 0},       {38, "EsEs", 67, 2, 0},     {39, "Rs", 69, 1, 0},
    {40, "SRC", 70, 1, 0},      {41, "PLT", 71, 1, 0},      {42, "ID", 72, 7, 0},
    {43, "C1", 79, 2, 0},       {44, "NU", 81, 1, 0},       {45, "QCI", 82, 1, 0},
    {46, "ix", 83, 1, 0},       {47, "iR", 84, 1, 14},      {48, "RRR", 85, 3, 14},
    {49, "tR", 88, 1, 14},      {50, "sw", 89, 1, 19},      {51, "TbTbTb", 90, 3, 19},
    {52, "a", 93, 1, 15},       {53, "ppp", 94, 3, 16},     {54, "Ds", 97, 1, 17},
    {55, "vs", 98, 1, 18},      {56, "dw2dw2", 99, 2, 13},  {57, "Pw2Pw2", 101, 2, 13},
    {58, "Hw2Hw2", 103, 2, 13}, {59, "ci", 105, 1, 0},      {60, "Si", 106, 1, 0},
    {61, "bi", 107, 1, 0},      {62, "Di", 108, 1, 0},      {63, "zi", 109, 1, 0},
    {64, "FMV", 110, 1, 0},     {65, "IMMV", 111, 1, 0},    {86, "QCV", 132, 1, 0},
    {87, "HDG", 133, 3, 22},    {88, "COG", 136, 3, 23},    {89, "SOG", 139, 2, 24},
    {90, "SLL", 141, 2, 25},    {91, "sL", 143, 1, 27},     {92, "hh", 144, 2, 27},
    {93, "RWD", 146, 3, 28},    {94, "RWS", 149, 3, 29},
}};

// Element number -> index into kElements, -1 for a number without an element.
constexpr std::array<int, immt::kLastElement + 1> kIndexOf = [] {
    std::array<int, immt::kLastElement + 1> index{};
    // 0 is the valid index of element 1, so gaps such as 66 to 85 need -1 to be told apart.
    for (int& i : index) i = -1;
    for (std::size_t i = 0; i < kElements.size(); ++i)
        index[static_cast<std::size_t>(kElements[i].number)] = static_cast<int>(i);
    return index;
}();

}  // namespace

const std::array<ImmtElement, 74>& ImmtElements() {
    return kElements;
}

// Returns nullptr both for a number outside the range and for a gap inside it, such as 0 or 70.
// The pointer leads into the constant table and stays valid.
const ImmtElement* FindImmtElement(int number) {
    if (number < 0 || number > immt::kLastElement) return nullptr;
    const int i = kIndexOf[static_cast<std::size_t>(number)];
    return i < 0 ? nullptr : &kElements[static_cast<std::size_t>(i)];
}

// Q1 is column 112, right after element 65, and Q20 is 131. Q21 has no column here, since 132
// belongs to element 86, and gives 0, which is never a real column.
int QColumn(int q) {
    // Q1-Q20 follow the ice group; Q22-Q29 follow the relative wind.
    if (q >= 1 && q <= 20) return 111 + q;
    // Element 94 ends at column 151, so Q22 falls on 152.
    if (q >= 22 && q <= immt::kLastQ) return 130 + q;
    return 0;
}

ImmtLineShape ImmtRecord::Read(std::string_view line) {
    // A line break left on the line counts towards the length and makes it WrongLength; m_text is
    // then unchanged.
    if (line.size() != kLength) return ImmtLineShape::WrongLength;
    for (std::size_t i = 0; i < kLength; ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        // Blanks (0x20) pass, so empty fields are accepted; tabs and bytes above 0x7E are not.
        // Characters before the refused one are already in m_text, so its content counts only
        // after Record is returned.
        if (c < 0x20 || c > 0x7E) return ImmtLineShape::NotAscii;
        m_text[i] = line[i];
    }
    return ImmtLineShape::Record;
}

// Elements are asked for by number because names repeat: "sn" is both 16 and 28. An unknown number
// gives an empty view.
std::string_view ImmtRecord::Field(int number) const {
    const ImmtElement* e = FindImmtElement(number);
    return e ? Columns(e->column, e->width) : std::string_view();
}

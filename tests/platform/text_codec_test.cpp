// CP932 <-> UTF-8: the ship data files of the Windows version hold Japanese in
// CP932; the program works in UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "platform/TextCodec.h"

namespace {

// Checks the conversions between UTF-8 and CP932, and the cutting of a text to a CP932 byte width,
// mostly by running tables of named rows. One row type serves three tables: the round trips are
// run in both directions, the two tables of unconvertible input in one direction each, because a
// "?" cannot be turned back into what it replaced. The tests change no shared state, so their
// order does not matter.
struct Pair {
    const char* name;
    std::string utf8;
    std::string cp932;
};

// Pairs that convert exactly both ways.
const Pair kRoundTrips[] = {
    {"ASCII passes unchanged, punctuation included", "JGQH +01.5 A.B,C_~\\", "JGQH +01.5 A.B,C_~\\"},
    {"kanji take two bytes", "横浜", "\x89\xA1\x95\x6C"},
    {"a second byte 0x5C is part of the character, not a backslash", "ソウル", "\x83\x5C\x83\x45\x83\x8B"},
    {"a second byte 0x5F is part of the character, not an underscore", "神戸港", "\x90\x5F\x8C\xCB\x8D\x60"},
    {"half-width katakana take one byte", "ﾖｺﾊﾏ", "\xD6\xBA\xCA\xCF"},
    {"the Windows circled digits are CP932, not plain Shift-JIS", "①", "\x87\x40"},
    {"the Windows wave dash is the full-width tilde", "～", "\x81\x60"},
    {"the empty text", "", ""},
};

TEST(TextCodec, ConvertsBothWaysExactly) {
    for (const Pair& row : kRoundTrips) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Cp932FromUtf8(row.utf8), row.cp932);
        EXPECT_EQ(Utf8FromCp932(row.cp932), row.utf8);
    }
}

TEST(TextCodec, ReplacesEachUnconvertibleCharacterOfUtf8ByOneMark) {
    // Here utf8 is the input and cp932 the expected result. Literals are split before "B" because
    // a hex escape takes in every hex digit that follows, so \xFFB would be read as a single
    // escape. The yen sign cannot be a round trip: its byte 0x5C reads back as a backslash.
    const Pair rows[] = {
        {"a Latin letter with an accent has no CP932 form", "caf\xC3\xA9", "caf?"},
        {"an emoji has no CP932 form",
         "A\xF0\x9F\x98\x80"
         "B",
         "A?B"},
        {"a stray byte that is not UTF-8 is one character",
         "A\xFF"
         "B",
         "A?B"},
        {"each byte of a cut-off sequence is its own character", "A\xE6\xA8", "A??"},
        {"a surrogate encoded in UTF-8 is not a character", "\xED\xA0\x80", "???"},
        {"the yen sign is written where the Windows version has it", "\xC2\xA5", "\\"},
    };
    for (const Pair& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Cp932FromUtf8(row.utf8), row.cp932);
    }
}

TEST(TextCodec, ReplacesEachBadByteOfCp932ByOneMarkAndReadsOnAfterIt) {
    // The columns swap roles: cp932 is the input, utf8 the expected text. Only the bad byte is
    // used up, so in "\xA0\x89\xA1" the mark stands for 0xA0 and the next two bytes still pair up
    // as 横.
    const Pair rows[] = {
        {"0x80 is not a CP932 character", "A?B",
         "A\x80"
         "B"},
        {"0xFD to 0xFF are not CP932 characters", "???", "\xFD\xFE\xFF"},
        {"a lead byte before a blank: the blank survives", "? X", "\x81 X"},
        {"a lead byte at the end of the field (half a character cut off)", "AB?", "AB\x89"},
        {"a good character after a bad byte reads right", "?横", "\xA0\x89\xA1"},
    };
    for (const Pair& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Utf8FromCp932(row.cp932), row.utf8);
    }
}

TEST(TextCodec, GivesValidUtf8ForEveryOneAndTwoByteInput) {
    // Whatever a damaged file holds, the text that reaches the screens is UTF-8.
    for (int first = 0; first < 256; ++first) {
        std::string one(1, static_cast<char>(first));
        ASSERT_TRUE(IsValidUtf8(Utf8FromCp932(one))) << first;
        for (int second = 0; second < 256; ++second) {
            // The brace list keeps a zero byte as a character of the string. ASSERT stops at the
            // first bad pair rather than reporting up to 65536 of them.
            const std::string two{static_cast<char>(first), static_cast<char>(second)};
            ASSERT_TRUE(IsValidUtf8(Utf8FromCp932(two))) << first << " " << second;
        }
    }
}

struct Cut {
    const char* name;
    std::string utf8;
    // Counted in CP932 bytes, although the text and the expected prefix are UTF-8: "A横浜" with 4
    // takes 1 + 2 bytes, and 浜 would make 5.
    std::size_t maxBytes;
    std::string prefix;
};

TEST(TextCodec, CutsAtACharacterBoundaryWithinTheCp932Width) {
    const Cut rows[] = {
        {"a text that fits is kept whole", "横浜", 4, "横浜"},
        {"a kanji that would be cut in half is left out", "A横浜", 4, "A横"},
        {"the cut counts CP932 bytes, not UTF-8 bytes", "横浜港", 5, "横浜"},
        {"half-width katakana count one byte each", "ﾖｺﾊﾏ", 3, "ﾖｺﾊ"},
        {"an unconvertible character counts as its one mark",
         "\xC3\xA9\xC3\xA9"
         "A",
         2, "\xC3\xA9\xC3\xA9"},
        {"no room gives the empty text", "横", 1, ""},
        {"ASCII is cut at the width", "ABCDEFGHIJ", 7, "ABCDEFG"},
    };
    for (const Cut& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Utf8PrefixFittingCp932(row.utf8, row.maxBytes), row.prefix);
        const std::string bytes = Cp932Fitting(row.utf8, row.maxBytes);
        EXPECT_LE(bytes.size(), row.maxBytes);
        EXPECT_EQ(bytes, Cp932FromUtf8(row.prefix));
    }
}

TEST(TextCodec, SplitsUtf8IntoCharacters) {
    const auto chars = Utf8Characters("A横\xFFｱ");
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0], "A");
    EXPECT_EQ(chars[1], "横");
    // The stray byte comes back unchanged as an element of its own; the mark appears only on
    // conversion.
    EXPECT_EQ(chars[2], "\xFF");
    EXPECT_EQ(chars[3], "ｱ");
    EXPECT_TRUE(IsValidUtf8("横浜 ｱ A"));
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));  // an overlong "/" is not UTF-8
}

}  // namespace

// The string table: its file format, the language halves, and the table
// compiled into the program.
#include <gtest/gtest.h>

#include "app/StringTable.h"

namespace {

TEST(StringTable, TextGivesTheHalfOfTheLanguageOrTheWholeEntry) {
    StringTable t;
    ASSERT_TRUE(
        t.Parse("id\ttext\n33208\t/*E*/\n33008\tSave success/*E*/保存しました\n11000\t緯度\n"
                "36011\tLine one\\nLine two/*E*/一行目\\n二行目\n"));
    struct Row {
        const char* name;
        int id, language;
        const char* text;
    } rows[] = {
        {"English half", 33008, 0, "Save success"},
        {"Japanese half", 33008, 1, "保存しました"},
        {"entry without separator, English", 11000, 0, "緯度"},
        {"entry without separator, Japanese", 11000, 1, "緯度"},
        {"missing entry is empty", 99999, 0, ""},
        {"line breaks", 36011, 0, "Line one\nLine two"},
        {"line breaks, Japanese", 36011, 1, "一行目\n二行目"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(t.Text(row.id, row.language), row.text);
    }
}

TEST(StringTable, ParseRefusesBrokenLinesAndDuplicateIds) {
    struct Row {
        const char* name;
        const char* file;
    } rows[] = {
        {"id given twice", "1\ta\n1\tb\n"},
        {"no tab", "1 a\n"},
        {"id not a number", "x1\ta\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StringTable t;
        std::string error;
        EXPECT_FALSE(t.Parse(row.file, &error));
        EXPECT_FALSE(error.empty());
    }
}

// Every entry of the program's own table: it reads without a fault, and every
// message entry has both halves (single-language entries are the captions,
// the Japanese button texts and the separator itself).
TEST(StringTable, TheBuiltinTableIsWhole) {
    StringTable t;
    std::string error;
    ASSERT_TRUE(t.Parse(BuiltinStringTableFile(), &error)) << error;
    EXPECT_EQ(*t.Find(kSeparatorEntry), "/*E*/");
    for (const auto& [id, text] : t.Entries()) {
        if (id == kSeparatorEntry) continue;
        const auto sep = text.find("/*E*/");
        if (sep == std::string::npos) continue;
        SCOPED_TRACE(id);
        EXPECT_NE(sep, 0u) << "no English half";
        EXPECT_NE(sep + 5, text.size()) << "no Japanese half";
        EXPECT_EQ(text.find("/*E*/", sep + 5), std::string::npos) << "two separators";
    }
    EXPECT_EQ(StringTable::Builtin().Text(33008, 0), "Save success");
}

// Message entries carry both languages; a few are one language on purpose:
// the separator, the Japanese button texts, and the code-table lines of the
// pickers, which stand as a Japanese run followed by an English run.
TEST(StringTable, MessageEntriesHaveBothHalves) {
    const StringTable& t = StringTable::Builtin();
    auto singleOnPurpose = [](int id) {
        return id == kSeparatorEntry || (id >= 37008 && id <= 37010) || (id >= 33022 && id <= 33096) ||
               (id >= 33164 && id <= 33193) || id == 33210 || id == 33211;  // 33210/33211: a title pair
    };
    const std::pair<int, int> messageRanges[] = {
        {33000, 33014}, {33200, 33213}, {33219, 33423}, {34999, 35300}, {36001, 36017},
        {37001, 37034}, {38000, 38002}, {38009, 38009}, {38012, 38012}, {39017, 39026}};
    int messages = 0;
    for (const auto& [first, last] : messageRanges)
        for (int id = first; id <= last; ++id) {
            const std::string* text = t.Find(id);
            if (!text || singleOnPurpose(id)) continue;
            SCOPED_TRACE(id);
            ++messages;
            EXPECT_NE(text->find("/*E*/"), std::string::npos) << *text;
        }
    EXPECT_GT(messages, 300);  // the ranges are well filled, not a few strays
    // The findings, the save notices and the diskette prompts the program cannot do without.
    for (int id :
         {33008, 33009, 33207, 33344, 33348, 33406, 35001, 36001, 36016, 37007, 37011, 37013, 37032, 37034})
        EXPECT_NE(t.Find(id), nullptr) << id;
}

// Every screen's caption block is complete in both runs, one language per
// entry, and so is its pair of window titles.
TEST(StringTable, EveryCaptionBlockIsCompleteInBothLanguages) {
    struct Block {
        const char* screen;
        int first, last, englishOffset, titleJ, titleE;
    } blocks[] = {
        {"CDeruridaDlg", 11000, 11073, 74, 33097, 33098},
        {"CFixDataDlg", 11500, 11533, 34, 33100, 33101},
        {"CKeyObserveDlg", 11900, 11939, 40, 33102, 33103},
        {"CVosClimDlg", 11200, 11205, 6, 33104, 33105},
        {"CPositionDlg", 11400, 11416, 17, 33106, 33107},
        {"CSwellWaveDlg", 11300, 11323, 24, 33108, 33109},
        {"CPresureTendencyDlg", 10900, 10908, 9, 33110, 33111},
        {"CCountDewDlg", 7000, 7014, 15, 33112, 33113},
        {"CTemperatureAndDewDlg", 10700, 10712, 13, 33114, 33115},
        {"CEyeShotDlg", 10000, 10015, 16, 33116, 33117},
        {"CCloudAgeDlg", 10050, 10065, 16, 33118, 33119},
        {"CBottomLayerCloudDlg", 10100, 10115, 16, 33120, 33121},
        {"CPastWeatherDlg1", 1000, 1016, -100, 33122, 33123},
        {"CTopCloudDlg", 10600, 10613, 14, 33124, 33125},
        {"CMidCloudDlg", 10300, 10313, 14, 33126, 33127},
        {"CBottomCloudDlg", 10400, 10413, 14, 33128, 33129},
        {"CCloudHeightDlg", 10500, 10515, 16, 33130, 33131},
        {"CSea_SurfaceTemperatureDlg", 10800, 10811, 12, 33132, 33133},
        {"CSeaIceDialog", 10200, 10217, 18, 33134, 33135},
        {"CICECiDlg", 11800, 11809, 10, 33136, 33137},
        {"CICESiBiDlg", 11600, 11606, 7, 33138, 33139},
        {"CICEDiDlg", 11700, 11715, 16, 33140, 33141},
        {"CNewZiDlg", 3000, 3015, 16, 33142, 33143},
        {"CDvDsDlg", 6000, 6018, 19, 33144, 33145},
        {"CWindDlg", 9000, 9013, 14, 33146, 33147},
        {"CNowWeatherDlg", 4000, 4010, 11, 33148, 33149},
        {"CUTCTimeDlg1", 20000, 20007, 8, 33150, 33151},
        {"CQFPrintDlg", 5000, 5003, 4, 33152, 33153},
        {"CPrintAllTLXDlg", 21100, 21103, 4, 33154, 33155},
        {"CLogPrintDlg", 2000, 2003, 4, 33156, 33157},
        {"CLogDiskSavePathDlg", 2200, 2207, 8, 33158, 33159},
        {"CSeaSurfacePressureDlg", 8000, 8017, 18, 33162, 33163},
        {"CCreateDir", 1829, 1830, 2, 33198, 33199},
        {"CQFModifyDlg", 2500, 2503, 4, 33210, 33211},
        {"CSaveErrorInfoDlg", 2300, 2302, 3, 33214, 33215},
        {"CKataSelectDlg", 1869, 1871, 3, 38003, 38004},
        {"CKataInputDlg", 1881, 1883, 3, 38005, 38006},
        {"CThumidityDlg", 12100, 12106, 9, 39028, 39029},
        {"CTrueDirWindDlg", 12002, 12009, 8, 12000, 12001},
        {"CLookWindDlg", 30000, 30010, 12, 30024, 30025},
    };
    const StringTable& t = StringTable::Builtin();
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.screen);
        for (int id = b.first; id <= b.last; ++id)
            for (int entry : {id, id + b.englishOffset}) {
                const std::string* text = t.Find(entry);
                ASSERT_NE(text, nullptr) << entry;
                EXPECT_FALSE(text->empty()) << entry;
                EXPECT_EQ(text->find("/*E*/"), std::string::npos) << entry;
            }
        for (int title : {b.titleJ, b.titleE}) EXPECT_NE(t.Find(title), nullptr) << title;
    }
}

}  // namespace

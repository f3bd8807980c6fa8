// The cloud type pickers: which button a code checks when the screen opens,
// the code each button gives back, and the ids that keep the three screens apart.
#include <gtest/gtest.h>

#include <set>

#include "screens/CloudTypeRules.h"

TEST(CloudTypeRules, OpeningCodeChecksItsButton) {
    struct Row {
        const char* name;
        const char* code;
        int choice;
    } rows[] = {
        {"unknown", "/", kCloudTypeUnknown},
        {"none of the layer", "0", kCloudTypeNone},
        {"first picture", "1", 1},
        {"fifth picture", "5", 5},
        {"last picture", "9", 9},
        {"a letter checks nothing", "X", kCloudTypeNoChoice},
        {"empty checks nothing", "", kCloudTypeNoChoice},
        {"a blank checks nothing", " ", kCloudTypeNoChoice},
        {"only the first character counts", "/5", kCloudTypeUnknown},
        {"a digit first wins over what follows", "7X", 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CloudTypeChoiceFor(CloudTypeValues{row.code}), row.choice);
    }
}

TEST(CloudTypeRules, EveryChoiceGivesOneCharacterAndComesBackToItself) {
    EXPECT_EQ(CloudTypeValuesFor(kCloudTypeUnknown).code, "/");
    EXPECT_EQ(CloudTypeValuesFor(kCloudTypeNone).code, "0");
    for (int choice = 0; choice <= kCloudTypeUnknown; ++choice) {
        SCOPED_TRACE(choice);
        const CloudTypeValues v = CloudTypeValuesFor(choice);
        ASSERT_EQ(v.code.size(), 1u);
        EXPECT_EQ(CloudTypeChoiceFor(v), choice);
    }
    // Nothing checked hands back no code rather than a made-up figure.
    EXPECT_EQ(CloudTypeValuesFor(kCloudTypeNoChoice).code, "");
    EXPECT_EQ(CloudTypeValuesFor(11).code, "");
}

TEST(CloudTypeRules, EachLayerHasItsOwnScreenAndCaptions) {
    struct Row {
        CloudLayer layer;
        int dialog;
        int none;
        int title;
        const char* help;
        const char* firstPicture;
    } rows[] = {
        {CloudLayer::Low, 149, 10400, 33128, "Capter11-19", "CL1"},
        {CloudLayer::Middle, 152, 10300, 33126, "Capter11-18", "CM1"},
        {CloudLayer::High, 146, 10600, 33124, "Capter11-17", "CH1"},
    };
    for (const Row& row : rows) {
        const CloudTypeScreen& s = CloudTypeScreenOf(row.layer);
        SCOPED_TRACE(s.prefix);
        EXPECT_EQ(s.dialogId, row.dialog);
        EXPECT_EQ(CloudTypeNoneId(s), row.none);
        EXPECT_EQ(s.titleJapanese, row.title);
        EXPECT_EQ(s.titleEnglish, row.title + 1);
        EXPECT_STREQ(s.helpTopic, row.help);
        EXPECT_EQ(CloudPictureAlias(row.layer, 1), row.firstPicture);
        // The nine descriptions close the fourteen-entry block; the English
        // text of the last one is the last entry of the English block.
        EXPECT_EQ(CloudTypeDescriptionId(s, 9), CloudTypeLastCaption(s));
        EXPECT_EQ(CloudTypeLastCaption(s) + s.englishOffset, row.none + 27);
        // No two controls of a screen share an id.
        std::set<int> ids{CloudTypeNoneId(s), CloudTypeUnknownId(s), CloudTypeOkId(s), CloudTypeCancelId(s),
                          CloudTypeHelpId(s)};
        for (int f = 1; f <= 9; ++f) {
            ids.insert(CloudTypeDescriptionId(s, f));
            ids.insert(CloudTypeButtonId(s, f));
            ids.insert(CloudTypePictureId(s, f));
        }
        EXPECT_EQ(ids.size(), 5u + 27u);
    }
}

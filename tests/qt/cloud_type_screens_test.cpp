// The cloud type pickers (CL, CM, CH) through their windows: the button the
// opening code checks, a click and OK handing the code back, the manual page
// of Help in the language in force, captions following a language switch, and
// every cloud picture drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QtTest/QTest>
#include <memory>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/qt/LanguageEvents.h"
#include "platform/fake/FakePlatform.h"
#include "screens/qt/CCloudTypeDlg.h"
#include "screens/qt/CloudPictures.h"
#include "support/RecordingHelp.h"
#include "support/ScreenScript.h"
#include "support/ScriptedPresenter.h"

namespace {

// Four tests loop over these three layers and build a new screen for each. The caption test does
// not: it has its own rows with the expected texts, so a layer added here needs a row there as
// well.
const CloudLayer kLayers[] = {CloudLayer::Low, CloudLayer::Middle, CloudLayer::High};

class CloudTypeScreens : public ::testing::Test {
  protected:
    CloudTypeScreens() {
        app.settings.Language = 0;
        app.SetBoxPresenter(&boxes);
        app.SetHelpViewer(&help);
    }
    ~CloudTypeScreens() override { app.settings.Language = 0; }

    // Gives null when the id names no control or one that is not a radio button, so a caller that
    // can meet either has to test the result before using it.
    static QRadioButton* Radio(const CCloudTypeDlg& s, int id) {
        return qobject_cast<QRadioButton*>(s.control(id));
    }
    // Buttons and labels share no base class with a text(), so both casts are tried. Any other
    // control, or none at all, gives an empty string, which the caption test reports as a failure.
    static QString Text(const CCloudTypeDlg& s, int id) {
        QWidget* w = s.control(id);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        return {};
    }
    // The ids of the button each choice stands for.
    static int ButtonOf(const CloudTypeScreen& s, int choice) {
        // The two choices that are not figures have ids of their own and must be sorted out before
        // the figure is passed on to CloudTypeButtonId.
        if (choice == kCloudTypeNone) return CloudTypeNoneId(s);
        if (choice == kCloudTypeUnknown) return CloudTypeUnknownId(s);
        return CloudTypeButtonId(s, choice);
    }

    // The order matters: screens takes the clock out of platform, and app takes both, so they are
    // built first. The fixture's constructor body runs after the last member is built, so boxes
    // and help exist when app is given their addresses.
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    ScriptedPresenter boxes;
    RecordingHelp help;
};

TEST_F(CloudTypeScreens, OpeningCodeChecksItsButtonOnly) {
    struct Row {
        const char* code;
        int choice;
    } rows[] = {{"5", 5},
                {"1", 1},
                {"9", 9},
                {"0", kCloudTypeNone},
                {"/", kCloudTypeUnknown},
                {"X", kCloudTypeNoChoice},
                {"", kCloudTypeNoChoice}};
    for (CloudLayer layer : kLayers) {
        const CloudTypeScreen& s = CloudTypeScreenOf(layer);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(s.prefix) + " opened with \"" + row.code + "\"");
            CCloudTypeDlg screen(app, layer, CloudTypeValues{row.code});
            EXPECT_EQ(screen.objectName(), QString::number(s.dialogId));
            // Walks the whole row of buttons instead of looking at the expected one alone: with
            // "5" opened, button 5 has to be checked and the others have to be clear.
            for (int choice = 0; choice <= kCloudTypeUnknown; ++choice) {
                QRadioButton* b = Radio(screen, ButtonOf(s, choice));
                // ASSERT, not EXPECT: the next line dereferences the button.
                ASSERT_NE(b, nullptr) << "no button for choice " << choice;
                EXPECT_EQ(b->isChecked(), choice == row.choice) << "choice " << choice;
            }
        }
    }
}

TEST_F(CloudTypeScreens, AClickAndOkHandTheCodeBack) {
    struct Row {
        const char* name;
        const char* opened;
        int clicked;  // choice clicked; a picture figure is clicked on its picture
        bool onPicture;
        const char* code;
    } rows[] = {
        {"a picture button", "", 7, false, "7"},
        {"the picture itself", "2", 4, true, "4"},
        {"none of the layer", "5", kCloudTypeNone, false, "0"},
        {"unknown", "5", kCloudTypeUnknown, false, "/"},
        {"OK without a click keeps the opening code", "3", kCloudTypeNoChoice, false, "3"},
    };
    for (CloudLayer layer : kLayers) {
        const CloudTypeScreen& s = CloudTypeScreenOf(layer);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(s.prefix) + ": " + row.name);
            CCloudTypeDlg screen(app, layer, CloudTypeValues{row.opened});
            ScreenScript officer;
            // The answer is queued before exec(), which runs its own event loop and returns once
            // the screen closes. Capturing row, s and screen by reference works because they all
            // outlive that call.
            officer.Then(screen, [&](QWidget&) {
                // The last row skips the click and goes straight to OK, so the "3" it was opened
                // with has to come back as "3".
                if (row.clicked != kCloudTypeNoChoice) {
                    // The picture is clicked in its middle, the default point of mouseClick. A
                    // radio button is clicked four pixels in from its top left corner instead,
                    // since its middle may lie beyond what answers a click.
                    if (row.onPicture)
                        QTest::mouseClick(screen.control(CloudTypePictureId(s, row.clicked)), Qt::LeftButton);
                    else
                        QTest::mouseClick(screen.control(ButtonOf(s, row.clicked)), Qt::LeftButton,
                                          Qt::NoModifier, QPoint(4, 4));
                    // Asks the radio button even when the picture was clicked: opened with "2" and
                    // clicked on picture 4, the screen must move the check to button 4 before OK
                    // reads it as "4".
                    EXPECT_TRUE(Radio(screen, ButtonOf(s, row.clicked))->isChecked());
                }
                static_cast<QPushButton*>(screen.control(CloudTypeOkId(s)))->click();
            });
            ASSERT_EQ(screen.exec(), QDialog::Accepted);
            EXPECT_EQ(screen.values().code, row.code);
        }
    }
}

TEST_F(CloudTypeScreens, HelpOpensTheLayersPageInTheLanguageInForce) {
    for (CloudLayer layer : kLayers) {
        const CloudTypeScreen& s = CloudTypeScreenOf(layer);
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(s.prefix) + (language == 1 ? " Japanese" : " English"));
            app.settings.Language = language;
            // The recorder belongs to the fixture and keeps its entries from one pass to the next.
            // Without this the second pass would find two pages and fail the count below.
            help.opened.clear();
            CCloudTypeDlg screen(app, layer, CloudTypeValues{"1"});
            static_cast<QPushButton*>(screen.control(CloudTypeHelpId(s)))->click();
            ASSERT_EQ(help.opened.size(), 1u);
            const std::string suffix = language == 1 ? "_J" : "_E";
            const std::string expected = "Zerudi" + suffix + ".CHM::/" + s.helpTopic + suffix + ".htm";
            const std::string& opened = help.opened[0];
            // Only the end of the path is compared, so the folder in front of it does not matter.
            // The length is checked first because the subtraction below is unsigned: a shorter
            // path would wrap round and make substr throw.
            ASSERT_GE(opened.size(), expected.size());
            EXPECT_EQ(opened.substr(opened.size() - expected.size()), expected);
            // Help leaves the screen open and the choice as it was.
            EXPECT_EQ(screen.values().code, "1");
        }
    }
}

TEST_F(CloudTypeScreens, CaptionsFollowALanguageSwitchAndBack) {
    struct Row {
        CloudLayer layer;
        const char* none;
        const char* noneJapanese;
        const char* title;
        const char* lastDescription;
    } rows[] = {
        {CloudLayer::Low, "No CL clouds", "CLの雲なし", "Lower cloud (CL)",
         "Cumulonimbus capillatus, often with an anvil"},
        {CloudLayer::Middle, "No CM clouds", "CMの雲なし", "Middle cloud (CM)",
         "Altocumulus of a chaotic sky"},
        {CloudLayer::High, "No CH clouds", "CHの雲なし", "Upper cloud (CH)",
         "Cirrocumulus alone, or predominant among the CH clouds"},
    };
    for (const Row& row : rows) {
        const CloudTypeScreen& s = CloudTypeScreenOf(row.layer);
        SCOPED_TRACE(s.prefix);
        app.settings.Language = 0;
        // Opened with "9" so that there is a checked button to look at again after both language
        // switches.
        CCloudTypeDlg screen(app, row.layer, CloudTypeValues{"9"});
        EXPECT_EQ(Text(screen, CloudTypeNoneId(s)), QString::fromUtf8(row.none));
        EXPECT_EQ(screen.windowTitle(), QString::fromUtf8(row.title));
        EXPECT_EQ(Text(screen, CloudTypeDescriptionId(s, 9)), QString::fromUtf8(row.lastDescription));
        EXPECT_EQ(Text(screen, CloudTypeButtonId(s, 9)), QString("%1 9").arg(s.prefix));
        // Reads the screen afresh at each call: the title at index 0, then the captions in id
        // order. The last of them is taken further down as the description of figure 9, so the id
        // range has to end there.
        auto captions = [&] {
            QStringList all{screen.windowTitle()};
            for (int id = s.firstCaption; id <= CloudTypeLastCaption(s); ++id) all << Text(screen, id);
            return all;
        };
        const QStringList english = captions();
        // Text() gives an empty string for an id without a button or label, so this loop also
        // finds a gap in the range of caption ids.
        for (const QString& c : english) EXPECT_FALSE(c.isEmpty());

        // The setting holds the language and the announcement tells screens already open about it.
        // Both are needed here because the same screen is relabelled, not built again.
        app.settings.Language = 1;
        LanguageEvents::Instance().Announce(1);
        EXPECT_EQ(Text(screen, CloudTypeNoneId(s)), QString::fromUtf8(row.noneJapanese));
        const QStringList japanese = captions();
        for (int i = 0; i < english.size(); ++i) {
            // "OK" reads the same in both languages and would fail the comparison. Any other
            // caption left unchanged is one the switch missed.
            if (english[i] == "OK") continue;
            EXPECT_NE(japanese[i], english[i]) << "caption " << i << " kept its English";
        }
        // The buttons' accessible names take the new descriptions with them.
        EXPECT_TRUE(Radio(screen, CloudTypeButtonId(s, 9))->accessibleName().endsWith(japanese.last()));

        app.settings.Language = 0;
        LanguageEvents::Instance().Announce(0);
        EXPECT_EQ(captions(), english);
        // A language switch does not touch the choice.
        EXPECT_TRUE(Radio(screen, CloudTypeButtonId(s, 9))->isChecked());
    }
}

// How many pixels of a part of the picture differ from its first pixel: a
// panel left blank has none.
int MarkedPixels(const QImage& image, const QRect& part) {
    // The ground colour is taken three pixels in and the scan starts two pixels in, clear of a
    // line along the edge. In a part 100 pixels high starting at 0, bottom() is 99 and the rows
    // scanned are 2 to 96.
    const QRgb ground = image.pixel(part.topLeft() + QPoint(3, 3));
    int marked = 0;
    for (int y = part.top() + 2; y < part.bottom() - 2; ++y)
        for (int x = part.left() + 2; x < part.right() - 2; ++x)
            if (image.pixel(x, y) != ground) ++marked;
    return marked;
}

TEST(CloudPictures, EveryAliasDrawsItsOwnSymbolAndSky) {
    const QStringList aliases = CloudPictureAliases();
    // Three layers of nine figures each.
    ASSERT_EQ(aliases.size(), 27);
    const QSize size = CloudPictureSize();
    QSet<QByteArray> symbols;
    QSet<QByteArray> skies;
    for (const QString& alias : aliases) {
        SCOPED_TRACE(alias.toStdString());
        const QPixmap pixmap = CloudPicture(alias);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), size);
        // One fixed format of four bytes a pixel, without padding at the end of a row, so that
        // equal drawings give equal bytes in the sets below.
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
        // The picture is a square symbol on the left with the sky filling the rest. At 300 by 100,
        // for example, the symbol would take columns 0 to 99 and the sky the 200 columns from 100
        // on.
        const QRect symbol(0, 0, size.height(), size.height());
        const QRect sky(size.height(), 0, size.width() - size.height(), size.height());
        EXPECT_GT(MarkedPixels(image, symbol), 100) << "no symbol drawn";
        EXPECT_GT(MarkedPixels(image, sky), 100) << "no sky drawn";
        // No two types share a symbol or a sky: a figure that fell through to
        // another's drawing shows up here.
        const QImage s = image.copy(symbol);
        const QImage k = image.copy(sky);
        EXPECT_FALSE(
            symbols.contains(QByteArray(reinterpret_cast<const char*>(s.constBits()), s.sizeInBytes())))
            << "symbol drawn twice";
        EXPECT_FALSE(
            skies.contains(QByteArray(reinterpret_cast<const char*>(k.constBits()), k.sizeInBytes())))
            << "sky drawn twice";
        // This QByteArray constructor copies the bytes, so the entries stay valid after the two
        // images go at the end of the pass.
        symbols.insert(QByteArray(reinterpret_cast<const char*>(s.constBits()), s.sizeInBytes()));
        skies.insert(QByteArray(reinterpret_cast<const char*>(k.constBits()), k.sizeInBytes()));
    }
    // A picker draws every picture it shows from its alias.
    for (CloudLayer layer : kLayers)
        for (int figure = 1; figure <= 9; ++figure)
            EXPECT_TRUE(aliases.contains(QString::fromStdString(CloudPictureAlias(layer, figure))));
    // One name for each way to miss: a figure below and one above the range, an unknown layer
    // letter, lower case, and nothing at all. Each must give a null pixmap and not the picture of
    // a neighbour.
    for (const char* wrong : {"CL0", "CX1", "CL10", "cl1", ""})
        EXPECT_TRUE(CloudPicture(wrong).isNull()) << wrong;
}

}  // namespace

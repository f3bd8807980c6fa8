// The observation form as laid out on the officer's screen: it fits a
// 1024 x 768 screen in both languages with nothing cut off, and a locked
// form shows nothing bright that invites a click.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "support/TestFormWindow.h"

namespace {

// The smallest screen of a ship's PC, and what the window manager takes of it
// for the title bar and the borders.
constexpr int kScreenWidth = 1024, kScreenHeight = 768;
constexpr int kTitleBarHeight = 30, kBorderWidth = 4;

// The test ship with every field open, its form shown.
struct Form : TestFormWindow {
    Form(int language, bool japaneseSystem)
        : TestFormWindow(language, japaneseSystem, testship::OpenEveryField) {
        Open(false);
    }
};

std::string Describe(const QWidget* w) {
    std::string text;
    if (auto* label = qobject_cast<const QLabel*>(w)) text = label->text().toStdString();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) text = button->text().toStdString();
    if (auto* frame = qobject_cast<const QGroupBox*>(w)) text = frame->title().toStdString();
    return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " \"" + text +
           "\"";
}

// Lets the layouts settle: a caption changed inside a frame reaches the
// window's layout one posted layout request at a time.
void LayOut(QWidget* window) {
    const auto geometries = [window] {
        std::vector<QRect> all;
        for (const QWidget* w : window->findChildren<QWidget*>()) all.push_back(w->geometry());
        return all;
    };
    std::vector<QRect> before;
    for (int round = 0; round < 20 && geometries() != before; ++round) {
        before = geometries();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

// Every control shown lies inside the window and inside its parent, and is
// given at least the room its text needs.
void ExpectNothingCutOff(const QWidget* window) {
    const QRect inside = window->rect();
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow()) continue;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        EXPECT_TRUE(inside.contains(r)) << Describe(w) << " lies outside the window";
        if (w->parentWidget() != window) {
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                << Describe(w) << " is cut by its parent";
        }
        const QSize needed = w->minimumSizeHint();
        if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
            qobject_cast<const QGroupBox*>(w)) {
            EXPECT_GE(w->width(), needed.width()) << Describe(w) << " is narrower than its text";
            EXPECT_GE(w->height(), needed.height()) << Describe(w) << " is lower than its text";
        }
    }
}

TEST(FormLayout, TheFormFitsA1024By768ScreenInBothLanguagesWithRoomForAStatusLine) {
    const struct Row {
        const char* name;
        int language;
        bool japaneseSystem;
    } rows[] = {
        {"English on a Japanese system", 0, true},
        {"Japanese", 1, true},
        {"English on an English system", 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Form form(row.language, row.japaneseSystem);
        DeruridaDlgWindow& window = *form.window;
        // One line of text below everything, unless the status line is there already.
        const int statusLine =
            window.findChild<QWidget*>("statusLine") ? 0 : window.fontMetrics().height() + 6;
        const QSize room(kScreenWidth - 2 * kBorderWidth,
                         kScreenHeight - kTitleBarHeight - kBorderWidth - statusLine);
        const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
        EXPECT_LE(least.width(), room.width());
        EXPECT_LE(least.height(), room.height());
        window.resize(room);
        LayOut(&window);
        EXPECT_LE(window.width(), room.width());
        EXPECT_LE(window.height(), room.height());
        ExpectNothingCutOff(&window);
        // The language switch lays the other language out in the same room.
        window.SwitchLanguage(row.language == 1 ? 0 : 1);
        LayOut(&window);
        EXPECT_LE(window.width(), room.width());
        EXPECT_LE(window.height(), room.height());
        ExpectNothingCutOff(&window);
    }
}

// Whether any pixel of the caption is drawn in a clear blue, the link colour.
bool DrawnInBlue(QWidget* caption) {
    const QImage image = caption->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > c.red() + 80 && c.blue() > c.green() + 80) return true;
        }
    return false;
}

TEST(FormLayout, ALockedFormGreysItsClickableCaptionsWithEverythingElse) {
    Form form(0, true);
    // "Upper", "Middle", "Lower" and the five sea-ice captions.
    const int captions[] = {11046, 11047, 11048, 11059, 11060, 11061, 11062, 11063};
    for (int id : captions) EXPECT_TRUE(DrawnInBlue(form.window->control(id))) << id << " unlocked";

    form.app.settings.ReportFolder.clear();
    form.presenter.Expect(form.app.LoadText(37025), kResultOk);
    ASSERT_FALSE(form.window->logic().SetupCheck(false));
    for (int id : captions) {
        QWidget* caption = form.window->control(id);
        EXPECT_FALSE(caption->isEnabled()) << id;
        EXPECT_FALSE(DrawnInBlue(caption)) << id << " stays blue on the locked form";
    }
}

}  // namespace

#pragma once
// One screen on its own over the fake platform: the boxes answered from the
// test's script, help requests recorded, English unless the test switches,
// and English again afterwards so the next test starts from the same texts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <functional>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/qt/LanguageEvents.h"
#include "platform/fake/FakePlatform.h"
#include "support/RecordingHelp.h"
#include "support/ScreenScript.h"
#include "support/ScriptedPresenter.h"

class ScreenFixture : public ::testing::Test {
  protected:
    ScreenFixture() {
        app.settings.Language = 0;
        app.SetBoxPresenter(&boxes);
        app.SetHelpViewer(&help);
    }
    ~ScreenFixture() override { LanguageEvents::Instance().Announce(0); }

    // Runs screen modally; act is done inside it, as the officer would.
    static int Run(QDialog& screen, const std::function<void()>& act) {
        ScreenScript officer;
        officer.Then(screen, [&act](QWidget&) { act(); });
        return screen.exec();
    }
    static void Click(QDialog& s, int id) {
        auto* b = s.findChild<QAbstractButton*>(QString::number(id));
        ASSERT_NE(b, nullptr) << id;
        b->click();
    }
    static QComboBox* Box(QDialog& s, int id) { return s.findChild<QComboBox*>(QString::number(id)); }
    // Shows a screen modelessly and waits until it is the active window, as
    // the officer's typing needs.
    static void ShowActive(QDialog& d) {
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }
    static bool Checked(QDialog& s, int id) {
        return s.findChild<QAbstractButton*>(QString::number(id))->isChecked();
    }

    FakePlatform platform;
    FileStartupSteps steps{platform.clock};
    CDeruridaApp app{platform.services(), steps};
    ScriptedPresenter boxes;
    RecordingHelp help;
};

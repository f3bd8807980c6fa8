#pragma once
// The test ship's observation form in its real window on the offscreen
// platform: the ship in a folder of its own (TestShipSettings.h), its files
// written, boxes answered from the presenter's script, the clock at 11:50
// UTC on 28 November 2013 so that the form opens on the observation of 12 UTC.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "form/FormFields.h"
#include "form/qt/DeruridaDlgWindow.h"
#include "platform/fake/FakePlatform.h"
#include "support/ScriptedPresenter.h"
#include "support/TempDir.h"
#include "support/TestShipSettings.h"
#include "tests/form/FakeAuxScreens.h"

struct TestFormWindow {
    TempDir root;
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    ScriptedPresenter presenter;
    // The auxiliary screens answer Cancel and record what was asked for: a
    // real picker would wait modally for an officer who is not there.
    FakeAuxScreens auxScreens;
    std::unique_ptr<DeruridaDlgWindow> window;

    // adjust: what this ship has of its own (fixed data, items, folders), set
    // before its files are written.
    TestFormWindow(int language, bool japaneseSystem, const std::function<void(CDeruridaApp&)>& adjust = {}) {
        app.SetBoxPresenter(&presenter);
        app.settings.JapaneseSystem = japaneseSystem;
        app.settings.Language = language;
        testship::Place(app, root.path());
        if (adjust) adjust(app);
        testship::WriteFiles(app, platform.clock.local);
        platform.clock.utc = testship::kObservationUtc;
    }
    ~TestFormWindow() { window.reset(); }

    // Opens the window on a new observation and waits until it is shown;
    // active: until it is the active window too, the focus in the year field.
    void Open(bool active) {
        window = std::make_unique<DeruridaDlgWindow>(app);
        window->SetAuxScreens(auxScreens);
        window->show();
        window->openNewObservation();
        if (!active) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            return;
        }
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->control(fid::Year)->setFocus(Qt::MouseFocusReason);
    }

    int focusId() const { return window->focusWidget() ? window->focusWidget()->objectName().toInt() : 0; }
};

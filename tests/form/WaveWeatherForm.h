#pragma once
// An opened observation form of a ship whose set-up is complete, for the
// checks of waves, visibility, weather, clouds and ice: the officer types into
// a field and leaves it for another, the test reads the fields, the record,
// the boxes and the focus.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/CDeruridaApp.h"
#include "app/FileStartupSteps.h"
#include "app/FixedDataFile.h"
#include "app/ObservationItemsFile.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "platform/fake/FakePlatform.h"
#include "support/ScriptedPresenter.h"
#include "support/TempDir.h"
#include "support/TestShipSettings.h"
#include "tests/form/FakeFormView.h"

struct WaveWeatherForm {
    TempDir root;
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    ScriptedPresenter presenter;
    FakeFormView view;
    CDeruridaDlg form{app, view};

    // setUp changes the ship's settings (a wave recorder, ice observed) before the form opens.
    explicit WaveWeatherForm(const std::function<void(CDeruridaApp&)>& setUp = {}) {
        app.SetBoxPresenter(&presenter);
        testship::Place(app, root.path());
        if (setUp) setUp(app);
        testship::WriteFiles(app, platform.clock.local);
        platform.clock.utc = testship::kObservationUtc;
        form.openNewObservation();
        app.errorFlag = 0;
    }

    // The officer types text into id and moves the focus to next (0: no window
    // keeps the focus); the field's check runs. True when it accepted the text.
    bool Leave(int id, const std::string& text, int next) {
        view.Type(id, text);
        view.focus = next;
        form.readForm();
        return form.CheckField(id);
    }

    // The box of entry id, answered.
    void ExpectBox(int id, int answer = kResultOk) { presenter.Expect(app.LoadText(id), answer); }

    std::string Shown(int id) const { return view.Text(id); }
};

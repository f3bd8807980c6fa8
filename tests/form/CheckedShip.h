#pragma once
// A ship whose set-up is complete, with its observation form open: the
// officer's hand for the element check tests. Boxes are answered from the
// presenter's script; one the test did not expect fails it.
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

struct CheckedShip {
    // Qt leaves the field the officer went to when the focus is put back:
    // onFocus sees the form at that moment.
    struct View : FakeFormView {
        std::function<void(int)> onFocus;
        void focusField(int id) override {
            if (onFocus) onFocus(id);
            FakeFormView::focusField(id);
        }
    };

    TempDir root;
    FakePlatform platform;
    FileStartupSteps screens{platform.clock};
    CDeruridaApp app{platform.services(), screens};
    ScriptedPresenter presenter;
    View view;
    CDeruridaDlg form{app, view};

    // 28 November 2013, 11:50 UTC: the observation of 12 UTC.
    CheckedShip() {
        app.SetBoxPresenter(&presenter);
        testship::Place(app, root.path());
        platform.clock.utc = testship::kObservationUtc;
    }

    // Writes the ship's files and opens the form on a new observation.
    void openNewObservation() {
        testship::WriteFiles(app, platform.clock.local);
        form.openNewObservation();
    }

    // The officer types into a field and leaves it for another (focusAfter),
    // as Qt does: the focus has moved when the check runs.
    bool Enter(int id, const std::string& typed, int focusAfter = fid::CloudHeight) {
        view.Type(id, typed);
        view.focus = focusAfter;
        return form.CheckField(id);
    }

    std::string Message(int id) const { return app.LoadText(id); }
};

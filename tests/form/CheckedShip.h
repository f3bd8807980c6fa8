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
#include "tests/form/FakeFormView.h"

struct CheckedShip {
    // Qt leaves the field the officer went to when the focus is put back:
    // onFocus sees the form at that moment.
    struct View : FakeFormView {
        std::function<void(int)> onFocus;
        void SetFocus(int id) override {
            if (onFocus) onFocus(id);
            FakeFormView::SetFocus(id);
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
        app.settings.FixedDataPath = root / "FIXDATA.DAT";
        app.settings.ItemsPath = root / "MOKSDATA.DAT";
        app.settings.ReportFolder = root / "tlx/";
        app.settings.LogbookFolder = root / "log/";
        app.fixedData.CallSign = "ABCD7";
        app.fixedData.CardType = 1;
        app.fixedData.TotalCorrection = "+0.0";
        platform.clock.utc = DateTime{2013, 11, 28, 11, 50, 0};
    }

    // Writes the ship's files and opens the form on a new observation.
    void Open() {
        WriteFixedDataFile(app.settings.FixedDataPath, app.fixedData, platform.clock.local);
        WriteObservationItemsFile(app.settings.ItemsPath, app.items);
        form.Open();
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

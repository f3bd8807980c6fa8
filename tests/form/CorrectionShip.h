#pragma once
// A ship with its form open for "Correct weather reports": the report
// chooser and the findings screen answered by the test, the report folder
// made, the view attached so that focus changes run the checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "form/ReportCorrection.h"
#include "form/SaveCommand.h"
#include "tests/form/CheckedShip.h"

struct ChooserScreen : IReportCorrectionScreen {
    std::optional<std::string> chosen;  // none: Cancel
    int opened = 0;
    bool ChooseReport(std::string& path) override {
        ++opened;
        if (chosen) path = *chosen;
        return chosen.has_value();
    }
};

struct Findings : IFindingsScreen {
    int answer = 1;  // "Save as"
    int shown = 0;
    int ShowFindings(const std::string&, int mode) override {
        ++shown;
        EXPECT_EQ(mode, 1);  // "No Save" is offered
        return answer;
    }
};

struct Correction : CheckedShip {
    Findings findings;
    SaveCommand save{form, findings};
    ChooserScreen screen;

    // setUp: the ship's own settings, before its files are written.
    explicit Correction(const std::function<void(CDeruridaApp&)>& setUp = {}) {
        if (setUp) setUp(app);
        std::filesystem::create_directories(app.settings.ReportFolder);
        std::filesystem::create_directories(app.settings.LogbookFolder);
        openNewObservation();
        view.Attach(&form);
        app.errorFlag = 0;
    }
    ~Correction() { view.Attach(nullptr); }

    std::string Saved(const std::string& name, const std::string& text) {
        WriteBytes(app.settings.ReportFolder + name, text);
        return app.settings.ReportFolder + name;
    }
    void Run() { CorrectReportsCommand(form, save, screen); }
    bool AnyModified() const {
        for (const auto& [id, marked] : view.modified)
            if (marked) return true;
        return false;
    }
    // The officer's observation on the form, not yet saved: a sea temperature typed.
    void TypeSeaTemperature() {
        view.Tab(fid::SeaTemp);
        view.Type(fid::SeaTemp, "14.0");
        view.Tab(fid::Year);
        ASSERT_EQ(form.record.TwTwTw, "140");
        ASSERT_TRUE(AnyModified());
    }
};

#pragma once
// The ship of the worked example with its form open and attached to the fake
// view, its report and logbook folders made: the officer's hand for the tests
// that type a whole observation and save it.
#include <filesystem>
#include <functional>
#include <string>

#include "tests/core/ObservationExamples.h"
#include "tests/form/CheckedShip.h"

struct ExampleShipForm : CheckedShip {
    // adjust: the ship's settings changed before the form opens (another card, method).
    explicit ExampleShipForm(const std::function<void(FixedShipData&)>& adjust = {}) {
        FixedShipData ship = examples::ExampleShip();
        ship.CardType = 1;
        ship.TotalCorrection = "+0.0";
        if (adjust) adjust(ship);
        app.fixedData = ship;
        std::filesystem::create_directories(app.settings.ReportFolder);
        std::filesystem::create_directories(app.settings.LogbookFolder);
        openNewObservation();
        view.Attach(&form);
    }

    // The officer types a field and tabs on, as in the real window.
    void Type(int id, const std::string& typed) {
        view.focusField(id);
        view.Type(id, typed);
    }
};

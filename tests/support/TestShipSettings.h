#pragma once
// The test ship (TestShip.h) set up in a folder of its own: the settings name
// its files and folders there, and the clock stands just before the
// observation of 12 UTC, 28 November 2013.
#include <string>

#include "TestShip.h"
#include "app/CDeruridaApp.h"
#include "app/FixedDataFile.h"
#include "app/ObservationItemsFile.h"
#include "platform/Clock.h"

namespace testship {

// 11:50 UTC: the form opens on the observation of 12 UTC.
inline constexpr DateTime kObservationUtc{2013, 11, 28, 11, 50, 0};

// FIXDATA.DAT, MOKSDATA.DAT, the report folder tlx/ and the logbook folder
// log/ in folder (ending in "/"), and the ship's fixed data. The folders
// are named, not made: a test of a missing folder needs them absent.
inline void Place(CDeruridaApp& app, const std::string& folder) {
    app.settings.FixedDataPath = folder + "FIXDATA.DAT";
    app.settings.ItemsPath = folder + "MOKSDATA.DAT";
    app.settings.ReportFolder = folder + "tlx/";
    app.settings.LogbookFolder = folder + "log/";
    app.fixedData = FixedData();
}

// Every field of the form open: the ship of EveryFieldOpen(), every visually
// observed element observed.
inline void OpenEveryField(CDeruridaApp& app) {
    app.fixedData = EveryFieldOpen();
    for (auto& s : app.items.switches) s = 0;
}

// Writes FIXDATA.DAT and MOKSDATA.DAT from what the application holds, so
// that the form's set-up check finds both.
inline bool WriteFiles(const CDeruridaApp& app, const DateTime& localToday) {
    return WriteFixedDataFile(app.settings.FixedDataPath, app.fixedData, localToday) &&
           WriteObservationItemsFile(app.settings.ItemsPath, app.items);
}

}  // namespace testship

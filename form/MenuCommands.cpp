#include "form/MenuCommands.h"

#include "app/CDeruridaApp.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "form/PressureChecks.h"

namespace {

void enableLoadingButtons(CDeruridaDlg& form) {
    // Only a card with values for full load and in ballast has a loading state.
    const bool pairs = form.app().fixedData.CardType == 0;
    for (int id : {fid::LoadingFrame, fid::FullLoad, fid::InBallast}) form.view().enableField(id, pairs);
}

}  // namespace

bool VosClimCommandEnabled(const CDeruridaDlg& form) {
    return form.SetupComplete() && form.app().fixedData.VosClimStatus == 0;
}

void FixedDataCommand(CDeruridaDlg& form, IShipSettingsScreens& screens) {
    CDeruridaApp& app = form.app();
    FixedShipData values = app.fixedData;
    if (!screens.FixedDataScreen(values)) return;
    app.SetFixedData(values);
    app.WriteFixedData();

    form.SetFixedRecordElements();
    form.ApplySettings(CDeruridaDlg::Scope::FixedData);

    form.silent = true;
    const FixedShipData& f = app.fixedData;
    form.loadingState = f.CardType == 0 ? f.LoadState : -1;
    form.text[fid::GCallSign] = f.CallSign;
    // iw follows the wind method: the time group shows what the report sends,
    // and a visit to it must not bring the old indicator back.
    form.DisplayGroup(fid::GYYGGiw);
    form.writeForm();
    // A change of psychrometer or hygrometer, of true or apparent wind, or of
    // the card changes what the temperature, wind and pressure groups hold.
    form.DecodeGroup(fid::G8SwTbTbTb);
    form.DecodeGroup(fid::G2SnTdTdTd);
    form.CheckField(fid::Barometer);
    form.DecodeGroup(fid::GNddff);
    form.DecodeGroup(fid::G1SnTTT);
    form.CheckField(fid::SeaTemp);
    form.silent = false;
    if (!form.completedOnce) form.SetupCheck(false);

    form.writeForm();
    form.view().SetMenuEnabled(cmd::VosClim, VosClimCommandEnabled(form));
    enableLoadingButtons(form);
    RecomputeSeaLevelPressure(form);
    form.view().focusField(fid::Year);
}

void ObservationItemsCommand(CDeruridaDlg& form, IShipSettingsScreens& screens) {
    CDeruridaApp& app = form.app();
    ObservationItems switches = app.items;
    if (!screens.ObservationItemsScreen(switches)) return;
    app.items = switches;
    if (!form.completedOnce) form.SetupCheck(false);
    form.ApplySettings(CDeruridaDlg::Scope::ObservationItems);
    // iX follows whether present and past weather are observed.
    form.SetFixedRecordElements();
    form.DisplayGroup(fid::GiRiXhVV);
    form.writeForm();
    form.view().focusField(fid::Year);
}

void VosClimCommand(CDeruridaDlg& form, IShipSettingsScreens& screens) {
    CDeruridaApp& app = form.app();
    form.silent = true;
    std::string deck = app.fixedData.DeckCargoHeight, departure = app.fixedData.LoadLineDeparture;
    if (screens.VosClimScreen(deck, departure)) {
        app.fixedData.DeckCargoHeight = deck;
        app.fixedData.LoadLineDeparture = departure;
        app.WriteFixedData();
    }
    form.silent = false;
}

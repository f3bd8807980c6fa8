// The group panel's display: each group rebuilt from the record by its FM 13
// encoder, with "/" where the ship does not observe an element.
#include "app/CDeruridaApp.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"

namespace {
void overwrite(std::string& group, std::size_t from, const char* figures) {
    for (std::size_t i = 0; figures[i] && from + i < group.size(); ++i) group[from + i] = figures[i];
}
}  // namespace

void CDeruridaDlg::DisplayGroup(int id) {
    const ObservationItems& items = m_app.items;
    auto no = [&](ObservationItems::Item item) { return !items.observed(item); };
    const Struct_Weather& r = record;
    std::string g;
    switch (id) {
        case fid::GYYGGiw:
            g = r.EncodeYYGGiw();
            break;
        case fid::G99LaLaLa:
        case fid::GQcLoLoLoLo:
            text[fid::G99LaLaLa] = r.Encode99LaLaLa();
            text[fid::GQcLoLoLoLo] = r.EncodeQcLoLoLoLo();
            return;
        case fid::GiRiXhVV:
            g = r.EncodeiRiXhVV();
            if (no(ObservationItems::CloudHeight)) overwrite(g, 2, "/");
            if (no(ObservationItems::Visibility)) overwrite(g, 3, "//");
            break;
        case fid::GNddff:
        case fid::G00fff:
            text[fid::GNddff] = r.EncodeNddff();
            text[fid::G00fff] = r.Encode00fff();
            return;
        case fid::G1SnTTT:
            g = r.Encode1SnTTT();
            break;
        case fid::G2SnTdTdTd:
            g = r.Encode2SnTdTdTd();
            break;
        case fid::G4PPPP:
            g = r.Encode4PPPP();
            break;
        case fid::G5appp:
            g = r.Encode5appp();
            break;
        case fid::G7wwW1W2:
            g = r.Encode7wwW1W2();
            if (no(ObservationItems::PresentWeather)) overwrite(g, 1, "//");
            if (no(ObservationItems::PastWeather)) overwrite(g, 3, "//");
            break;
        case fid::G8NhCLCMCH:
            g = r.Encode8NhCLCMCH();
            if (no(ObservationItems::CloudTypes)) overwrite(g, 2, "///");
            if (no(ObservationItems::LowestCloudAmount)) overwrite(g, 1, "/");
            break;
        case fid::G9GGgg:
            g = r.HasActualTime() ? r.Encode9GGgg() : std::string();
            break;
        case fid::G222DsVs:
            g = r.Encode222DsVs();
            break;
        case fid::G0SsTwTwTw:
            g = r.Encode0SsTwTwTw();
            break;
        case fid::G1PaPaHaHa:
            g = m_app.fixedData.WaveRecorder == 0 ? r.Encode1PaPaHaHa() : std::string();
            break;
        case fid::G2PwPwHwHw:
            g = no(ObservationItems::WindWave) ? "2////" : r.Encode2PwPwHwHw();
            break;
        case fid::G3dw1dw2:
            g = r.Encode3dw1dw1dw2dw2();
            if (no(ObservationItems::Swell1)) overwrite(g, 1, "//");
            if (no(ObservationItems::Swell2)) overwrite(g, 3, "//");
            break;
        case fid::G4Pw1Hw1:
            g = no(ObservationItems::Swell1) ? "4////" : r.Encode4Pw1Pw1Hw1Hw1();
            break;
        case fid::G5Pw2Hw2:
            g = no(ObservationItems::Swell2) ? "5////" : r.Encode5Pw2Pw2Hw2Hw2();
            break;
        case fid::G6IsEsEsRs:
            g = no(ObservationItems::IceAccretion) ? "6////" : r.Encode6IsEsEsRs();
            break;
        case fid::G8SwTbTbTb:
            // Left as it stands until both figures exist: the officer may be typing the group.
            if (!r.HasWetBulb()) return;
            g = r.Encode8SwTbTbTb();
            break;
        case fid::GIceGroup:
            g = no(ObservationItems::SeaIce) ? "/////" : r.EncodeIce();
            break;
        default:
            return;
    }
    text[id] = g;
}

void CDeruridaDlg::DisplayAllGroups() {
    for (const GroupField& g : kGroupFields)
        if (g.editable) DisplayGroup(g.id);
}

// The layout of dialog 102: every control placed with its id. The element
// frames sit on a grid in the order the officer reads the observation (time,
// position and movement; pressure, temperatures with the humidity and the sea
// temperature, wind; waves, visibility, weather and clouds, ice), the group
// panel below them. The tab order is the field table's, wherever a frame stands.
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include "form/FormFields.h"
#include "form/qt/CFocusEdit.h"
#include "form/qt/CMyCheckBox.h"
#include "form/qt/CaptionControls.h"
#include "form/qt/DeruridaDlgWindow.h"

namespace {

// Frames a click opens a screen from (the others pass the click on).
bool frameClickable(int id) {
    switch (id) {
        case 11000:
        case 11005:
        case 11006:
        case 11009:
        case 11013:
        case 11017:
        case 11020:
        case 11023:
        case 11028:
        case 11029:
        case 11033:
        case 11037:
        case 11041:
        case 11042:
        case 11043:
        case 11044:
        case 11049:
        case 11053:
        case 11054:
        case 39020:
            return true;
        default:
            return false;
    }
}

// The group panel: each group's symbolic form as WMO spells it, above its box.
struct GroupLabel {
    int id;
    const char* label;  // nullptr: caption 11073 from the string table
};
const GroupLabel kGroupLabels[4][8] = {
    {{1085, nullptr},
     {1090, "CALLSIGN"},
     {1094, "Y Y G G i w"},
     {1095, "9 9 LaLaLa"},
     {1096, "QcLoLoLoLo"},
     {1097, "iRiXhVV"},
     {1098, "N d d f f"},
     {1099, "( O O f f f ) "}},
    {{1086, "1 Sn T T T"},
     {1091, "2SnTdTdTd"},
     {1100, "4 P P P P"},
     {1101, "5 a p p p "},
     {1102, "7wwW1W1"},
     {1103, "8NhCLCMCH"},
     {1104, "9 G G g g"},
     {1105, "2 2 2 DsVs"}},
    {{1087, "0SsTwTwTw"},
     {1092, "1PaPaHaHa"},
     {1106, "2PwPwHwHw"},
     {1107, "3dw1dw1dw2dw2"},
     {1108, "4Pw1Pw1Hw1Hw1"},
     {1109, "5Pw2Pw2Hw2Hw2"},
     {1110, "6IsEsEsRs"},
     {1111, "8SwTbTbTb"}},
    {{1088, "I C E"},
     {1093, "ciSibiDizi"},
     {0, nullptr},
     {0, nullptr},
     {0, nullptr},
     {0, nullptr},
     {0, nullptr},
     {0, nullptr}},
};

// The form must fit a 1024 x 768 screen with its title bar, its menu and a
// status line below, in both languages: the frames are kept tight.
constexpr int kFrameSpacing = 6;  // between the frames
constexpr int kFieldGap = 6;      // between a field's unit and the next caption in a frame

QGridLayout* gridOf(QWidget* frame) {
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    return grid;
}

QGridLayout* frameGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(kFrameSpacing);
    grid->setVerticalSpacing(kFrameSpacing);
    return grid;
}

QVBoxLayout* frameColumn() {
    auto* column = new QVBoxLayout;
    column->setSpacing(kFrameSpacing);
    return column;
}

}  // namespace

CFocusEdit* DeruridaDlgWindow::addEdit(int id, QWidget* parent) {
    int maxChars = 5, auxScreen = -1;
    bool digits = false, group = false, editable = true;
    for (const ElementField& f : kElementFields)
        if (f.id == id) maxChars = f.maxChars, digits = f.digitsOnly, auxScreen = f.auxScreen;
    for (const GroupField& g : kGroupFields)
        if (g.id == id) maxChars = g.maxChars, group = true, editable = g.editable;
    // 0SsTwTwTw and 8NhCLCMCH count as element fields when they take the focus.
    const bool panelClass = group && id != fid::G0SsTwTwTw && id != fid::G8NhCLCMCH;
    CFocusEdit* edit = panelClass ? new CFocusEdit1(id, parent) : new CFocusEdit(id, parent);
    edit->setMaxLength(maxChars);
    edit->SetDigitsOnly(digits);
    edit->SetAuxScreen(auxScreen);
    if (group) {
        edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        edit->setAlignment(Qt::AlignCenter);
        if (!editable) {
            edit->setReadOnly(true);
            // Identifier, call sign and ICE are shown, not typed: Tab passes them by.
            edit->setFocusPolicy(Qt::ClickFocus);
        }
    }
    // Wide enough for the longest text the field takes (two figures at the
    // least, so that a one-figure field is not a sliver), and no wider.
    const int shown = qMax(maxChars, group ? 7 : 2);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(shown, u'0')) + 14);
    m_controls[id] = edit;
    return edit;
}

QLabel* DeruridaDlgWindow::addUnit(QWidget* parent, Unit unit, const char* fixed) {
    auto* label = new QLabel(QString::fromUtf8(fixed), parent);
    m_units.push_back({label, unit});
    return label;
}

ClickableFrame* DeruridaDlgWindow::addFrame(int id, QWidget* parent) {
    auto* frame = new ClickableFrame(id, frameClickable(id), parent);
    if (frame->clickable())
        connect(frame, &ClickableFrame::clicked, this, &DeruridaDlgWindow::onFrameClicked);
    m_controls[id] = frame;
    return frame;
}

QLabel* DeruridaDlgWindow::addCaption(int id, QWidget* parent) {
    // The cloud-type and sea-ice captions open the screen of their element;
    // "Ship dir" and "Ship speed" open the movement screen.
    static const std::map<int, int> kCaptionScreens = {{11046, 16}, {11047, 17}, {11048, 18}, {11059, 21},
                                                       {11060, 22}, {11061, 22}, {11062, 23}, {11063, 24},
                                                       {11007, 2},  {11008, 2}};
    QLabel* label;
    if (auto it = kCaptionScreens.find(id); it != kCaptionScreens.end()) {
        auto* clickable = new ClickableLabel(id, it->second != 2, parent);
        const int screen = it->second;
        connect(clickable, &ClickableLabel::clicked, this,
                [this, screen, id] { emit auxScreenRequested(screen, id); });
        label = clickable;
    } else {
        label = new QLabel(parent);
        label->setObjectName(QString::number(id));
    }
    m_controls[id] = label;
    return label;
}

void DeruridaDlgWindow::addRow(QGridLayout* grid, int r, int c, int captionId, int fieldId, Unit unit,
                               const char* fixed) {
    QWidget* frame = grid->parentWidget();
    if (captionId) {
        QLabel* caption = addCaption(captionId, frame);
        m_captionOf[fieldId] = caption;
        grid->addWidget(caption, r, c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    grid->addWidget(addEdit(fieldId, frame), r, c + 1);
    if (unit != Unit::Fixed || *fixed) grid->addWidget(addUnit(frame, unit, fixed), r, c + 2);
}

ClickableFrame* DeruridaDlgWindow::addRowFrame(int frameId, QWidget* parent,
                                               std::initializer_list<RowField> fields) {
    ClickableFrame* frame = addFrame(frameId, parent);
    QGridLayout* g = gridOf(frame);
    int c = 0;
    for (const RowField& f : fields) {
        if (c > 0) g->setColumnMinimumWidth(c - 1, kFieldGap);
        addRow(g, 0, c, f.captionId, f.fieldId, f.unit, f.fixed);
        c += 4;
    }
    g->setColumnStretch(c - 1, 1);
    return frame;
}

QWidget* DeruridaDlgWindow::addHemisphere(int id, const char* caption, QWidget* parent) {
    auto* button = new CMyCheckBox(id, QString::fromUtf8(caption), parent);
    m_controls[id] = button;
    return button;
}

void DeruridaDlgWindow::buildControls() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_menuBar = new QMenuBar(this);
    outer->setMenuBar(m_menuBar);
    m_body = new QWidget(this);
    outer->addWidget(m_body);
    auto* page = new QVBoxLayout(m_body);
    page->setContentsMargins(6, 4, 6, 4);
    page->setSpacing(kFrameSpacing);

    page->addLayout(buildTimeAndPosition());
    // Three columns: pressure over the waves, the temperatures over the
    // visibility, weather and clouds, the wind over the ice.
    QGridLayout* grid = frameGrid();
    grid->addWidget(buildPressure(), 0, 0);
    grid->addLayout(buildTemperatures(), 0, 1);
    grid->addLayout(buildWind(), 0, 2);
    grid->addLayout(buildWaves(), 1, 0);
    grid->addLayout(buildSky(), 1, 1);
    grid->addLayout(buildIce(), 1, 2);
    page->addLayout(grid);
    page->addWidget(buildGroupPanel());
    page->addStretch();
    buildTabOrder();
}

// Time and position, and the ship's movement.
QLayout* DeruridaDlgWindow::buildTimeAndPosition() {
    auto* top = new QHBoxLayout;
    top->setSpacing(kFrameSpacing);
    ClickableFrame* time = addFrame(11000, m_body);
    QGridLayout* t = gridOf(time);
    const int ids[] = {fid::Year, fid::Month, fid::Day, fid::Hour};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) t->setColumnMinimumWidth(3 * i - 1, kFieldGap);
        addRow(t, 0, 3 * i, 11001 + i, ids[i], Unit::Fixed);
    }
    t->setColumnStretch(12, 1);
    top->addWidget(time);

    for (int frameId : {11005, 11006}) {
        const bool lat = frameId == 11005;
        ClickableFrame* frame = addFrame(frameId, m_body);
        QGridLayout* g = gridOf(frame);
        g->addWidget(addEdit(lat ? fid::LatDeg : fid::LonDeg, frame), 0, 0);
        g->addWidget(addUnit(frame, Unit::Degree), 0, 1);
        g->addWidget(addEdit(lat ? fid::LatMin : fid::LonMin, frame), 0, 2);
        g->addWidget(addUnit(frame, Unit::Minute), 0, 3);
        g->setColumnMinimumWidth(4, kFieldGap);
        g->addWidget(addHemisphere(lat ? fid::LatN : fid::LonE, lat ? "N" : "E", frame), 0, 5);
        g->addWidget(addHemisphere(lat ? fid::LatS : fid::LonW, lat ? "S" : "W", frame), 0, 6);
        g->setColumnStretch(7, 1);
        top->addWidget(frame);
    }

    // Ds and Vs have no frame caption of their own: their captions open the screen.
    // A blank title keeps its box level with the titled frames beside it.
    auto* movement = new QGroupBox(QStringLiteral(" "), m_body);
    QGridLayout* m = gridOf(movement);
    addRow(m, 0, 0, 11007, fid::Ds, Unit::Fixed);
    m->addWidget(addCaption(11064, movement), 0, 2);
    m->setColumnMinimumWidth(3, kFieldGap);
    addRow(m, 0, 4, 11008, fid::Vs, Unit::Fixed);
    m->addWidget(addCaption(11065, movement), 0, 6);
    m->setColumnStretch(7, 1);
    top->addWidget(movement);
    return top;
}

// Pressure: the loading state and the reading in the upper part, the
// tendency in the lower.
QWidget* DeruridaDlgWindow::buildPressure() {
    ClickableFrame* pressure = addFrame(11009, m_body);
    auto* v = new QVBoxLayout(pressure);
    v->setContentsMargins(6, 2, 6, 4);
    v->setSpacing(3);
    auto* loading = new QGroupBox(pressure);
    loading->setObjectName(QString::number(fid::LoadingFrame));
    m_controls[fid::LoadingFrame] = loading;
    auto* lh = new QHBoxLayout(loading);
    lh->setContentsMargins(6, 1, 6, 1);
    for (int id : {fid::FullLoad, fid::InBallast}) {
        auto* button = new QRadioButton(loading);
        button->setObjectName(QString::number(id));
        m_controls[id] = button;
        lh->addWidget(button);
    }
    lh->addStretch();
    v->addWidget(loading);

    auto* upper = new QGridLayout;
    upper->setHorizontalSpacing(4);
    upper->setVerticalSpacing(3);
    QLabel* read = addCaption(11010, pressure);
    m_captionOf[fid::Barometer] = read;
    upper->addWidget(read, 0, 0);
    upper->addWidget(addEdit(fid::Barometer, pressure), 0, 1);
    upper->addWidget(addUnit(pressure, Unit::Fixed, "hPa"), 0, 2);
    QLabel* atSeaLevel = addCaption(11011, pressure);
    m_captionOf[fid::SeaLevel] = atSeaLevel;
    upper->addWidget(atSeaLevel, 1, 0);
    // The sea-level pressure is computed, never typed: always disabled, its text visible.
    auto* seaLevel = new QLineEdit(pressure);
    seaLevel->setObjectName(QString::number(fid::SeaLevel));
    seaLevel->setReadOnly(true);
    seaLevel->setEnabled(false);
    seaLevel->setFixedWidth(seaLevel->fontMetrics().horizontalAdvance(QString(6, u'0')) + 14);
    m_controls[fid::SeaLevel] = seaLevel;
    upper->addWidget(seaLevel, 1, 1);
    upper->addWidget(addUnit(pressure, Unit::Fixed, "hPa"), 1, 2);
    upper->setColumnStretch(3, 1);
    v->addLayout(upper);

    v->addWidget(addRowFrame(11012, pressure,
                             {{11066, fid::Tendency}, {11067, fid::TendencyAmount, Unit::Fixed, "hPa"}}));
    v->addStretch();
    return pressure;
}

// The temperatures of both methods side by side, the humidity measured
// directly and the sea-surface temperature under them.
QLayout* DeruridaDlgWindow::buildTemperatures() {
    QGridLayout* temperatures = frameGrid();
    ClickableFrame* psychro = addFrame(11013, m_body);
    QGridLayout* g = gridOf(psychro);
    addRow(g, 0, 0, 11014, fid::AirTemp, Unit::Celsius);
    addRow(g, 1, 0, 11015, fid::WetBulb, Unit::Celsius);
    auto* freeze = new QCheckBox(psychro);
    freeze->setObjectName(QString::number(fid::Freeze));
    m_controls[fid::Freeze] = freeze;
    g->addWidget(freeze, 2, 1, 1, 2);
    g->setColumnStretch(3, 1);
    g->setRowStretch(3, 1);
    temperatures->addWidget(psychro, 0, 0);

    ClickableFrame* hygro = addFrame(11017, m_body);
    QGridLayout* h = gridOf(hygro);
    addRow(h, 0, 0, 11018, fid::DryBulb, Unit::Celsius);
    addRow(h, 1, 0, 11019, fid::DewPoint, Unit::Celsius);
    h->setColumnStretch(3, 1);
    h->setRowStretch(2, 1);
    temperatures->addWidget(hygro, 0, 1);

    temperatures->addWidget(addRowFrame(39020, m_body, {{0, fid::Humidity, Unit::Fixed, "%"}}), 1, 0);
    temperatures->addWidget(addRowFrame(11028, m_body, {{0, fid::SeaTemp, Unit::Celsius}}), 1, 1);
    temperatures->setRowStretch(2, 1);
    return temperatures;
}

// Wind: true, then apparent with the ship's heading, speed and course.
QLayout* DeruridaDlgWindow::buildWind() {
    QVBoxLayout* wind = frameColumn();
    wind->addWidget(
        addRowFrame(11020, m_body, {{11021, fid::TrueDir}, {11022, fid::TrueSpeed, Unit::Fixed, "kt"}}));

    ClickableFrame* apparent = addFrame(11023, m_body);
    QGridLayout* a = gridOf(apparent);
    addRow(a, 0, 0, 11024, fid::ApparentDir, Unit::Degree);
    a->setColumnMinimumWidth(3, kFieldGap);
    addRow(a, 0, 4, 11025, fid::ApparentSpeed, Unit::Fixed, "kt");
    addRow(a, 1, 0, 11026, fid::Heading, Unit::Degree);
    addRow(a, 1, 4, 11027, fid::ShipSpeed, Unit::Fixed, "kt");
    addRow(a, 2, 0, 11032, fid::Course, Unit::Degree);
    a->setColumnStretch(7, 1);
    wind->addWidget(apparent);
    wind->addStretch();
    return wind;
}

// Wind waves, the two swells and the wave recorder.
QLayout* DeruridaDlgWindow::buildWaves() {
    QVBoxLayout* waves = frameColumn();
    waves->addWidget(addRowFrame(
        11029, m_body,
        {{11030, fid::WavePeriod, Unit::Fixed, "s"}, {11031, fid::WaveHeight, Unit::Fixed, "m"}}));

    const int swellFrames[] = {11033, 11037};
    const int swellFields[2][3] = {{fid::Swell1Dir, fid::Swell1Period, fid::Swell1Height},
                                   {fid::Swell2Dir, fid::Swell2Period, fid::Swell2Height}};
    for (int s = 0; s < 2; ++s) {
        const int caption = swellFrames[s] + 1;
        waves->addWidget(addRowFrame(swellFrames[s], m_body,
                                     {{caption, swellFields[s][0]},
                                      {caption + 1, swellFields[s][1], Unit::Fixed, "s"},
                                      {caption + 2, swellFields[s][2], Unit::Fixed, "m"}}));
    }
    waves->addWidget(addRowFrame(
        11050, m_body,
        {{11051, fid::RecorderPeriod, Unit::Fixed, "s"}, {11052, fid::RecorderHeight, Unit::Fixed, "m"}}));
    waves->addStretch();
    return waves;
}

// Visibility and weather, then the clouds: two frames a row, the cloud
// types across the column.
QLayout* DeruridaDlgWindow::buildSky() {
    QGridLayout* sky = frameGrid();
    const auto single = [this, sky](int frameId, int captionId, int fieldId, const char* unit, int r, int c) {
        sky->addWidget(addRowFrame(frameId, m_body, {{captionId, fieldId, Unit::Fixed, unit}}), r, c);
    };
    single(11041, 0, fid::Visibility, "m", 0, 0);
    single(11042, 0, fid::PresentWeather, "", 0, 1);

    sky->addWidget(addRowFrame(11043, m_body, {{11068, fid::W1}, {11069, fid::W2}}), 1, 0);

    single(11044, 11070, fid::TotalCloud, "", 1, 1);
    single(11053, 11071, fid::LowestCloud, "", 2, 0);
    single(11049, 0, fid::CloudHeight, "m", 2, 1);

    sky->addWidget(addRowFrame(11045, m_body, {{11046, fid::CH}, {11047, fid::CM}, {11048, fid::CL}}), 3, 0,
                   1, 2);
    sky->setRowStretch(4, 1);
    return sky;
}

// Ice accretion, and sea ice one element a row (its captions are long).
QLayout* DeruridaDlgWindow::buildIce() {
    QVBoxLayout* ice = frameColumn();
    ice->addWidget(addRowFrame(11054, m_body,
                               {{11055, fid::Is}, {11056, fid::EsEs, Unit::Fixed, "cm"}, {11057, fid::Rs}}));

    ClickableFrame* seaIce = addFrame(11058, m_body);
    QGridLayout* s = gridOf(seaIce);
    const int fields[] = {fid::Ci, fid::Si, fid::Bi, fid::Di, fid::Zi};
    for (int i = 0; i < 5; ++i) addRow(s, i, 0, 11059 + i, fields[i], Unit::Fixed);
    s->setColumnStretch(3, 1);
    ice->addWidget(seaIce);
    ice->addStretch();
    return ice;
}

// The group panel: four rows, each group's label above its box.
QWidget* DeruridaDlgWindow::buildGroupPanel() {
    ClickableFrame* panel = addFrame(11072, m_body);
    QGridLayout* g = gridOf(panel);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(0);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 8; ++c) {
            const GroupLabel& cell = kGroupLabels[r][c];
            if (!cell.id) continue;
            QLabel* label;
            if (cell.label) {
                label = new QLabel(QString::fromUtf8(cell.label), panel);
                label->setObjectName(QStringLiteral("label") + QString::number(cell.id));
            } else {
                label = addCaption(11073, panel);
            }
            m_captionOf[cell.id] = label;
            label->setAlignment(Qt::AlignCenter);
            g->addWidget(label, 2 * r, c, Qt::AlignHCenter | Qt::AlignBottom);
            if (r > 0) g->setRowMinimumHeight(2 * r, label->sizeHint().height() + 3);
        }
    }
    // Boxes in the panel's tab order (its rows), after every element field.
    for (const GroupField& gf : kGroupFields) {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 8; ++c)
                if (kGroupLabels[r][c].id == gf.id)
                    g->addWidget(addEdit(gf.id, panel), 2 * r + 1, c, Qt::AlignHCenter);
    }
    return panel;
}

// The focus chain is the field table's order, wherever the frames stand:
// the element fields with the buttons among them, then the group panel.
void DeruridaDlgWindow::buildTabOrder() {
    for (const ElementField& f : kElementFields) {
        m_tabOrder.push_back(m_controls.at(f.id));
        const auto after = [this](std::initializer_list<int> ids) {
            for (int id : ids) m_tabOrder.push_back(m_controls.at(id));
        };
        if (f.id == fid::LatMin) after({fid::LatN, fid::LatS});
        if (f.id == fid::LonMin) after({fid::LonE, fid::LonW});
        if (f.id == fid::Vs) after({fid::FullLoad, fid::InBallast});
        if (f.id == fid::Barometer) after({fid::SeaLevel});
        if (f.id == fid::WetBulb) after({fid::Freeze});
    }
    for (const GroupField& g : kGroupFields) m_tabOrder.push_back(m_controls.at(g.id));
    for (std::size_t i = 1; i < m_tabOrder.size(); ++i) setTabOrder(m_tabOrder[i - 1], m_tabOrder[i]);
}

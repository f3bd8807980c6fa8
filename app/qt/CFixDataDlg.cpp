#include "app/qt/CFixDataDlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/BarometerCard.h"
#include "app/CDeruridaApp.h"
#include "app/FixedDataRules.h"
#include "app/MessageBoxes.h"
#include "app/VosClimRules.h"
#include "app/qt/CKataInputDlg.h"
#include "app/qt/CKataSelectDlg.h"
#include "app/qt/CVosClimDlg.h"
#include "app/qt/Captions.h"
#include "app/qt/ClickableFrame.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/PressedButton.h"
#include "resources/MessageIds.h"

// The call sign, IMO number and maker boxes: their check runs once the box
// has finished losing the focus, so a refusal's selection is not undone by it.
class LeaveEdit : public QLineEdit {
  public:
    LeaveEdit(int id, int maxLength, QWidget* parent) : QLineEdit(parent) {
        setObjectName(QString::number(id));
        setMaxLength(maxLength);
    }
    std::function<void(const QFocusEvent*)> onLeave;

  protected:
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        if (onLeave) onLeave(event);
    }
};

namespace {

// Controls of dialog 136. Captions 11500-11533 come from the string table
// (entry = id, English at id + 34); the others carry fixed texts below.
constexpr int kCaptionFirst = 11500, kCaptionLast = 11533, kEnglishCaptionOffset = 34;
constexpr int kTitleJapanese = msg::FixedDataTitleJapanese, kTitleEnglish = msg::FixedDataTitleEnglish;

constexpr int kFixedValueFrame = 11500, kCallSignLabel = 11501, kBarometerFrame = 11502;
constexpr int kCheckDateLabel = 11503, kCheckPortLabel = 11504;
constexpr int kWindInputFrame = 11505, kTrueWind = 11506, kApparentWind = 11507;
constexpr int kWindMethodFrame = 11508, kBeaufort = 11509, kAnemometer = 11510;
constexpr int kSstFrame = 11511, kSstIntake = 11512;  // 11512-11515
constexpr int kDewPointFrame = 11516, kDewPointHygrometer = 11517, kPsychrometer = 11518;
constexpr int kWaveRecorderFrame = 11519, kWaveRecorderYes = 11520, kWaveRecorderNo = 11521;
constexpr int kVosClimFrame = 11522, kVosClimRegistered = 11523, kVosClimUnregistered = 11524;
constexpr int kVosClimExplanation = 11525;
constexpr int kTemperatureUnitFrame = 11526, kTemperatureUnitTenth = 11527;  // 11527-11529
constexpr int kOkButton = 11530, kCancelButton = 11531, kHelpButton = 11532, kVosClimInput = 11533;

constexpr int kHumidityUnitFrame = 39001, kHumidityUnitTenth = 39002, kHumidityUnitWhole = 39003;
constexpr int kHumidityMethodFrame = 39007, kHumidityDirect = 39015, kHumidityComputed = 39016;
constexpr int kAwsYes = 39013, kAwsNo = 39014;

constexpr int kFolderFrame = 1835, kReportFrame = 1836, kLogbookFrame = 1837;
constexpr int kReportFolderEdit = 1838, kLogbookFolderEdit = 1839;
constexpr int kFullLoadRadio = 1849, kInBallastRadio = 1850;
constexpr int kCardTypeHint = 1868;

// Static texts the layout leaves without a number of their own get numbers of
// this screen, so that tests and the accessibility tree find them.
constexpr int kImoLabel = 13601, kAwsFrame = 13602, kManufacturerLabel = 13603;
constexpr int kTotalCorrectionLabel = 13604, kTotalCorrectionUnit = 13605;
constexpr int kInstrumentLabel = 13606, kInstrumentUnit = 13607;
constexpr int kHeightColumnLabel = 13608, kCorrectionColumnLabel = 13609;
constexpr int kFullLoadHeightUnit = 13610, kFullLoadCorrectionUnit = 13611;
constexpr int kInBallastHeightUnit = 13612, kInBallastCorrectionUnit = 13613;

struct FixedText {
    int id;
    const char* english;
    const char* japanese;
};

const FixedText kFixedTexts[] = {
    {kImoLabel, "IMO number", "IMO番号"},
    {kAwsFrame, "Automatic Weather Station", "自動気象観測装置"},
    {kAwsNo, "No", "なし"},
    {kAwsYes, "Yes", "あり"},
    {kManufacturerLabel, "Manufacturer", "製造者"},
    {kHumidityMethodFrame, "Observation method of humidity", "湿度の観測方法"},
    {kHumidityDirect, "Directly by hygrometer", "湿度計で直接測定"},
    {kHumidityComputed, "Computed from dry-bulb and dew-point temperature", "乾球温度と露点温度から計算"},
    {kHumidityUnitFrame, "Relative Humidity observation unit", "相対湿度の観測単位"},
    {kHumidityUnitTenth, "Observation by 0.1 percent unit", "0.1％単位で観測"},
    {kHumidityUnitWhole, "Observation by 1 percent unit", "1％単位で観測"},
    {kFolderFrame, "The folders to save weather reports/marine meteorological logbook",
     "船舶気象報・船舶気象観測表の保存先フォルダ"},
    {kReportFrame, "Weather reports", "船舶気象報"},
    {kLogbookFrame, "marine meteorological logbook", "船舶気象観測表"},
    {kCardTypeHint, "Please click here and select a type of your barometer correction card.",
     "ここをクリックして、気圧計補正カードの型式を選択してください。"},
    {kTotalCorrectionLabel, "Total correction", "総補正値"},
    {kInstrumentLabel, "Correction for instrumental error", "器差補正値"},
    {kFullLoadRadio, "At full load", "満載時"},
    {kInBallastRadio, "In ballast", "空船時"},
    {kHeightColumnLabel, "Height of barometer\nabove draft (integer)", "喫水上の気圧計の高さ\n（整数）"},
    {kCorrectionColumnLabel, "Total correction", "総補正値"},
    {kTotalCorrectionUnit, "hPa", "hPa"},
    {kInstrumentUnit, "hPa", "hPa"},
    {kFullLoadHeightUnit, "m", "m"},
    {kFullLoadCorrectionUnit, "hPa", "hPa"},
    {kInBallastHeightUnit, "m", "m"},
    {kInBallastCorrectionUnit, "hPa", "hPa"},
};

// Each edit box is named for the officer by the label that stands before it.
struct EditName {
    int edit;
    int label;  // its label's id, or 0 to use the texts below
    const char* english;
    const char* japanese;
};

const EditName kEditNames[] = {
    {kCallSignEdit, kCallSignLabel, nullptr, nullptr},
    {kImoNumberEdit, kImoLabel, nullptr, nullptr},
    {kManufacturerEdit, kManufacturerLabel, nullptr, nullptr},
    {kCheckDateEdit, kCheckDateLabel, nullptr, nullptr},
    {kCheckPortEdit, kCheckPortLabel, nullptr, nullptr},
    {kTotalCorrectionEdit, kTotalCorrectionLabel, nullptr, nullptr},
    {kInstrumentCorrectionEdit, kInstrumentLabel, nullptr, nullptr},
    {kHeightFullLoadEdit, 0, "Height of barometer at full load", "満載時の気圧計の高さ"},
    {kCorrectionFullLoadEdit, 0, "Total correction at full load", "満載時の総補正値"},
    {kHeightInBallastEdit, 0, "Height of barometer in ballast", "空船時の気圧計の高さ"},
    {kCorrectionInBallastEdit, 0, "Total correction in ballast", "空船時の総補正値"},
    {kReportFolderEdit, kReportFrame, nullptr, nullptr},
    {kLogbookFolderEdit, kLogbookFrame, nullptr, nullptr},
};

// Which barometer controls each card type shows; the rest are hidden.
const int kCardTypeZeroControls[] = {
    kCheckDateLabel,         kCheckDateEdit,          kCheckPortLabel,
    kCheckPortEdit,          kInstrumentLabel,        kInstrumentCorrectionEdit,
    kInstrumentUnit,         kHeightColumnLabel,      kCorrectionColumnLabel,
    kFullLoadRadio,          kInBallastRadio,         kHeightFullLoadEdit,
    kCorrectionFullLoadEdit, kHeightInBallastEdit,    kCorrectionInBallastEdit,
    kFullLoadHeightUnit,     kFullLoadCorrectionUnit, kInBallastHeightUnit,
    kInBallastCorrectionUnit};
const int kCardTypeOneControls[] = {kCheckDateLabel,     kCheckDateEdit,        kCheckPortLabel,
                                    kCheckPortEdit,      kTotalCorrectionLabel, kTotalCorrectionEdit,
                                    kTotalCorrectionUnit};
const int kBarometerReadOnlyEdits[] = {
    kCheckDateEdit,      kCheckPortEdit,          kTotalCorrectionEdit, kInstrumentCorrectionEdit,
    kHeightFullLoadEdit, kCorrectionFullLoadEdit, kHeightInBallastEdit, kCorrectionInBallastEdit};

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Writes a box only when its text changes (setText clears the modified mark),
// and shows the start of a text longer than the box: a folder path or a
// maker's name is read from its beginning.
void setFieldText(QLineEdit* e, const std::string& text) {
    if (e->text() == qs(text)) return;
    e->setText(qs(text));
    e->setCursorPosition(0);
}
std::string ss(const QString& s) {
    return s.toStdString();
}

QRadioButton* radio(int id, QButtonGroup* group, int index, QWidget* parent) {
    auto* button = new QRadioButton(parent);
    button->setObjectName(QString::number(id));
    group->addButton(button, index);
    return button;
}

QLabel* label(int id, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::number(id));
    return l;
}

QLineEdit* lineEdit(int id, int maxLength, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::number(id));
    if (maxLength > 0) e->setMaxLength(maxLength);
    return e;
}

// Wide enough for sample in the box's font, whatever the language's font does to it.
void fitText(QLineEdit* e, const char* sample) {
    const int margins = 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 12;
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString::fromLatin1(sample)) + margins);
}

// A frame holding a column of radio buttons, indices from 0 in order.
QGroupBox* radioFrame(int frameId, std::initializer_list<int> ids, QButtonGroup*& group, QWidget* owner) {
    auto* frame = new QGroupBox(owner);
    frame->setObjectName(QString::number(frameId));
    group = new QButtonGroup(owner);
    auto* column = new QVBoxLayout(frame);
    int index = 0;
    for (int id : ids) column->addWidget(radio(id, group, index++, frame));
    return frame;
}

void setIndex(QButtonGroup* group, int index) {
    if (QAbstractButton* button = group->button(index)) {
        button->setChecked(true);
        return;
    }
    // Nothing chosen: an exclusive group keeps one button checked, so let go first.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) b->setChecked(false);
    group->setExclusive(true);
}

}  // namespace

CFixDataDlg::CFixDataDlg(CDeruridaApp& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_app(app) {
    setObjectName(QStringLiteral("136"));
    setModal(true);
    buildLayout();
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

QWidget* CFixDataDlg::buildIdentityGroup() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QString::number(kFixedValueFrame));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(label(kCallSignLabel, frame), 0, 0);
    auto* callSign = new LeaveEdit(kCallSignEdit, 14, frame);
    grid->addWidget(callSign, 0, 1);
    grid->addWidget(label(kImoLabel, frame), 1, 0);
    auto* imoNumber = new LeaveEdit(kImoNumberEdit, 14, frame);
    grid->addWidget(imoNumber, 1, 1);

    auto* aws = new QGroupBox(frame);
    aws->setObjectName(QString::number(kAwsFrame));
    m_awsGroup = new QButtonGroup(this);
    auto* awsRow = new QHBoxLayout(aws);
    awsRow->addWidget(radio(kAwsNo, m_awsGroup, 0, aws));
    awsRow->addWidget(radio(kAwsYes, m_awsGroup, 1, aws));
    awsRow->addStretch();
    grid->addWidget(aws, 2, 0, 1, 2);
    grid->addWidget(label(kManufacturerLabel, frame), 3, 0);
    auto* manufacturer = new LeaveEdit(kManufacturerEdit, 120, frame);
    grid->addWidget(manufacturer, 3, 1);
    grid->setColumnStretch(1, 1);
    fitText(callSign, "WWWWWWW");
    fitText(imoNumber, "0000000");
    fitText(manufacturer, "MARINE SENSORS CO.");

    for (LeaveEdit* e : {callSign, imoNumber, manufacturer}) {
        const int id = e->objectName().toInt();
        e->onLeave = [this, id](const QFocusEvent* event) {
            // A box opening over the screen takes the focus without the field being left.
            if (!LeavesField(event)) return;
            if (m_inRefusal || m_inCheck || leavingChecksSkipped()) return;
            // A mouse press on a button that took the focus was spent on the
            // refusal: OK would only show the same box again.
            QWidget* pressed = ButtonTakingFocus(event);
            if (!CheckOnLeave(id) && pressed) m_spentPress.Arm(pressed);
        };
    }
    connect(m_awsGroup, &QButtonGroup::idClicked, this, [this](int index) { onAwsChoice(index == 1); });
    return frame;
}

QWidget* CFixDataDlg::buildBarometerGroup() {
    // The read-only boxes inside only show what the card screens set, so a
    // click on them counts as a click on the frame.
    m_barometerFrame = new ClickableFrame(kBarometerFrame, true, this);
    m_barometerFrame->setKeyboardActivation(true);
    connect(m_barometerFrame, &ClickableFrame::clicked, this, [this] { OnBarometerArea(); });
    auto* column = new QVBoxLayout(m_barometerFrame);

    auto* top = new QGridLayout;
    top->addWidget(label(kCheckDateLabel, m_barometerFrame), 0, 0);
    top->addWidget(lineEdit(kCheckDateEdit, 0, m_barometerFrame), 0, 1, 1, 2);
    top->addWidget(label(kCheckPortLabel, m_barometerFrame), 1, 0);
    top->addWidget(lineEdit(kCheckPortEdit, 0, m_barometerFrame), 1, 1, 1, 2);
    top->addWidget(label(kTotalCorrectionLabel, m_barometerFrame), 2, 0);
    top->addWidget(lineEdit(kTotalCorrectionEdit, 0, m_barometerFrame), 2, 1);
    top->addWidget(label(kTotalCorrectionUnit, m_barometerFrame), 2, 2);
    top->addWidget(label(kInstrumentLabel, m_barometerFrame), 3, 0);
    top->addWidget(lineEdit(kInstrumentCorrectionEdit, 0, m_barometerFrame), 3, 1);
    top->addWidget(label(kInstrumentUnit, m_barometerFrame), 3, 2);
    top->setColumnStretch(1, 1);
    column->addLayout(top);

    // Type 0: one row per loading state, height and total correction.
    auto* pairs = new QGridLayout;
    m_loadStateGroup = new QButtonGroup(this);
    QLabel* heightColumn = label(kHeightColumnLabel, m_barometerFrame);
    QLabel* correctionColumn = label(kCorrectionColumnLabel, m_barometerFrame);
    heightColumn->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    correctionColumn->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    pairs->addWidget(heightColumn, 0, 1, 1, 2);
    pairs->addWidget(correctionColumn, 0, 3, 1, 2);
    const struct {
        int radioId, heightId, heightUnit, correctionId, correctionUnit;
    } rows[] = {{kFullLoadRadio, kHeightFullLoadEdit, kFullLoadHeightUnit, kCorrectionFullLoadEdit,
                 kFullLoadCorrectionUnit},
                {kInBallastRadio, kHeightInBallastEdit, kInBallastHeightUnit, kCorrectionInBallastEdit,
                 kInBallastCorrectionUnit}};
    int row = 1;
    for (const auto& r : rows) {
        pairs->addWidget(radio(r.radioId, m_loadStateGroup, row - 1, m_barometerFrame), row, 0);
        pairs->addWidget(lineEdit(r.heightId, 0, m_barometerFrame), row, 1);
        pairs->addWidget(label(r.heightUnit, m_barometerFrame), row, 2);
        pairs->addWidget(lineEdit(r.correctionId, 0, m_barometerFrame), row, 3);
        pairs->addWidget(label(r.correctionUnit, m_barometerFrame), row, 4);
        ++row;
    }
    column->addLayout(pairs);

    QLabel* hint = label(kCardTypeHint, m_barometerFrame);
    hint->setWordWrap(true);
    // The hint takes the width the card's boxes give the group, never more.
    hint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    hint->setAlignment(Qt::AlignCenter);
    hint->setMinimumHeight(hint->fontMetrics().height() * 4);
    column->addWidget(hint);
    column->addStretch();

    // The card is entered on its own screen; here it is only shown.
    for (int id : kBarometerReadOnlyEdits) {
        edit(id)->setReadOnly(true);
        edit(id)->installEventFilter(this);
    }
    for (QAbstractButton* b : m_loadStateGroup->buttons()) b->setEnabled(false);
    fitText(edit(kCheckDateEdit), "0000/00/00");
    fitText(edit(kCheckPortEdit), "YOKOHAMA");
    for (int id :
         {kTotalCorrectionEdit, kInstrumentCorrectionEdit, kCorrectionFullLoadEdit, kCorrectionInBallastEdit})
        fitText(edit(id), "+00.0");
    for (int id : {kHeightFullLoadEdit, kHeightInBallastEdit}) fitText(edit(id), "200");
    return m_barometerFrame;
}

QWidget* CFixDataDlg::buildFolderGroup() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QString::number(kFolderFrame));
    auto* row = new QHBoxLayout(frame);
    const struct {
        int frameId, editId;
        FolderKind kind;
        ClickableFrame** member;
    } areas[] = {{kReportFrame, kReportFolderEdit, FolderKind::Report, &m_reportFrame},
                 {kLogbookFrame, kLogbookFolderEdit, FolderKind::Logbook, &m_logbookFrame}};
    for (const auto& a : areas) {
        auto* area = new ClickableFrame(a.frameId, true, frame);
        area->setKeyboardActivation(true);
        const FolderKind kind = a.kind;
        connect(area, &ClickableFrame::clicked, this, [this, kind] { OnFolderArea(kind); });
        auto* inner = new QVBoxLayout(area);
        QLineEdit* folder = lineEdit(a.editId, 0, area);
        folder->setReadOnly(true);
        folder->installEventFilter(this);
        fitText(folder, "/home/officer/zerudi/data/");
        inner->addWidget(folder);
        row->addWidget(area);
        *a.member = area;
    }
    return frame;
}

void CFixDataDlg::buildLayout() {
    // Three columns over a row for the save folders: the ship and its card on
    // the left, the methods with long captions in the middle, the short ones
    // and the buttons on the right, so that the screen fits 1024 x 720.
    auto* grid = new QGridLayout;

    auto* left = new QVBoxLayout;
    left->addWidget(buildIdentityGroup());
    left->addWidget(buildBarometerGroup(), 1);
    grid->addLayout(left, 0, 0);

    auto* middle = new QVBoxLayout;
    middle->addWidget(radioFrame(kSstFrame, {kSstIntake, kSstIntake + 1, kSstIntake + 2, kSstIntake + 3},
                                 m_sstGroup, this));
    middle->addWidget(
        radioFrame(kDewPointFrame, {kDewPointHygrometer, kPsychrometer}, m_dewPointGroup, this));
    middle->addWidget(
        radioFrame(kHumidityMethodFrame, {kHumidityDirect, kHumidityComputed}, m_humidityMethodGroup, this));
    middle->addWidget(
        radioFrame(kHumidityUnitFrame, {kHumidityUnitTenth, kHumidityUnitWhole}, m_humidityUnitGroup, this));
    middle->addWidget(radioFrame(
        kTemperatureUnitFrame, {kTemperatureUnitTenth, kTemperatureUnitTenth + 1, kTemperatureUnitTenth + 2},
        m_temperatureUnitGroup, this));
    middle->addStretch();
    grid->addLayout(middle, 0, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(radioFrame(kWindInputFrame, {kTrueWind, kApparentWind}, m_windInputGroup, this));
    right->addWidget(radioFrame(kWindMethodFrame, {kBeaufort, kAnemometer}, m_windMethodGroup, this));
    right->addWidget(
        radioFrame(kWaveRecorderFrame, {kWaveRecorderYes, kWaveRecorderNo}, m_waveRecorderGroup, this));
    QGroupBox* vosClim =
        radioFrame(kVosClimFrame, {kVosClimRegistered, kVosClimUnregistered}, m_vosClimGroup, this);
    for (int id : {kVosClimInput, kVosClimExplanation}) {
        auto* button = new QPushButton(vosClim);
        button->setObjectName(QString::number(id));
        button->setAutoDefault(false);
        vosClim->layout()->addWidget(button);
    }
    right->addWidget(vosClim);
    right->addStretch();
    grid->addLayout(right, 0, 2);

    grid->addWidget(buildFolderGroup(), 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* ok = nullptr;
    for (int id : {kOkButton, kCancelButton, kHelpButton}) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::number(id));
        buttons->addWidget(button);
        if (id == kOkButton) ok = button;
        if (id == kCancelButton) m_cancelButton = button;
        if (id == kHelpButton) m_helpButton = button;
    }
    ok->setDefault(true);
    grid->addLayout(buttons, 1, 2, Qt::AlignBottom);
    setLayout(grid);

    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_helpButton, &QPushButton::clicked, this,
            [this] { m_app.ShowHelpTopic("Zerudi", "Capter4-1_J.htm", "Capter4-1_E.htm"); });
    connect(static_cast<QPushButton*>(control(kVosClimExplanation)), &QPushButton::clicked, this,
            [this] { m_app.ShowHelpTopic("VOSClim", "", ""); });
    connect(static_cast<QPushButton*>(control(kVosClimInput)), &QPushButton::clicked, this,
            [this] { OnVosClimInput(); });
    connect(m_windInputGroup, &QButtonGroup::idClicked, this, [this] { onWindChoice(); });
    connect(m_windMethodGroup, &QButtonGroup::idClicked, this, [this] { onWindChoice(); });
    connect(m_vosClimGroup, &QButtonGroup::idClicked, this,
            [this](int index) { onVosClimChoice(index == 0); });
    connect(m_humidityMethodGroup, &QButtonGroup::idClicked, this,
            [this](int index) { onHumidityMethod(index == 1); });
}

void CFixDataDlg::SetTexts() {
    const bool japanese = m_app.settings.Language == 1;
    SetCaptionText(this, japanese ? kTitleJapanese : kTitleEnglish, m_app);
    ApplyCaptionBlock(this, kCaptionFirst, kCaptionLast, kEnglishCaptionOffset, m_app);
    for (const FixedText& t : kFixedTexts) {
        QWidget* c = control(t.id);
        if (!c) continue;
        const QString text = QString::fromUtf8(japanese ? t.japanese : t.english);
        if (auto* l = qobject_cast<QLabel*>(c))
            l->setText(text);
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            b->setText(text);
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            g->setTitle(text);
        c->setAccessibleName(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    // What Enter, Space or a click on an area opens, for the officer who
    // reaches it with the keyboard or a screen reader.
    const QString cardHint =
        QString::fromUtf8(japanese ? "クリックまたはEnterキーで気圧計点検結果を入力します"
                                   : "Click or press Enter to input the barometer check result");
    const QString folderHint =
        QString::fromUtf8(japanese ? "クリックまたはEnterキーで保存先フォルダを選択します"
                                   : "Click or press Enter to select the folder");
    for (ClickableFrame* area : {m_barometerFrame, m_reportFrame, m_logbookFrame}) {
        const QString& hint = area == m_barometerFrame ? cardHint : folderHint;
        area->setAccessibleDescription(hint);
        area->setToolTip(hint);
    }
    for (const EditName& n : kEditNames) {
        QString name;
        if (n.label)
            name = control(n.label)->accessibleName();
        else
            name = QString::fromUtf8(japanese ? n.japanese : n.english);
        edit(n.edit)->setAccessibleName(name);
    }
    // Captions of the other language may need another width.
    layoutByType();
}

QWidget* CFixDataDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}
QLineEdit* CFixDataDlg::edit(int id) const {
    return findChild<QLineEdit*>(QString::number(id));
}

void CFixDataDlg::SetFilePath(const std::string& path) {
    m_path = path;
}
void CFixDataDlg::SetStartUp(bool fileExisted) {
    m_startUp = fileExisted;
}
void CFixDataDlg::SetVosClimValues(const std::string& deckCargoHeight, const std::string& loadLineDeparture) {
    m_values.DeckCargoHeight = deckCargoHeight;
    m_values.LoadLineDeparture = loadLineDeparture;
}
void CFixDataDlg::SetFolderSelector(std::function<bool(FolderKind, const std::string&, QWidget*)> selector) {
    m_folderSelector = std::move(selector);
}

FixedShipData CFixDataDlg::Values() const {
    return FixedDataFromScreen(m_values, m_temperatureUnitIndex, m_humidityUnitIndex);
}

int CFixDataDlg::Run() {
    openingSteps();
    if (m_acceptedUnseen) {
        setResult(QDialog::Accepted);
        return QDialog::Accepted;
    }
    // As small as the captions allow: the boxes' own preferred widths would
    // push the English screen past 1024 pixels for no gain.
    resize(minimumSizeHint());
    return exec();
}

void CFixDataDlg::openingSteps() {
    SetTexts();
    // The weather station's maker stays empty until the ship says it has one.
    edit(kManufacturerEdit)->clear();
    edit(kManufacturerEdit)->setEnabled(false);

    m_readResult = ReadFixedDataFile(m_path, m_app.platform().clock.utcNow(), m_values);
    m_temperatureUnitIndex = TemperatureUnitRadioIndex(m_values.TemperatureUnit);
    m_humidityUnitIndex = HumidityUnitRadioIndex(m_values.HumidityUnit);
    showFolders();
    m_opened = m_values;
    m_openedTemperatureUnitIndex = m_temperatureUnitIndex;
    m_openedHumidityUnitIndex = m_humidityUnitIndex;
    if (FixedDataScreenAcceptsUnseen(m_startUp, m_readResult)) {
        m_acceptedUnseen = true;
        return;
    }
    // A file that cannot be read leaves the screen with its defaults, shown
    // and laid out like a first start, so the officer can enter them again.
    writeForm();
}

void CFixDataDlg::showFolders() {
    setFieldText(edit(kReportFolderEdit), m_app.settings.ReportFolder);
    setFieldText(edit(kLogbookFolderEdit), m_app.settings.LogbookFolder);
}

void CFixDataDlg::writeBarometer() {
    const struct {
        int id;
        const std::string& text;
    } fields[] = {{kCheckDateEdit, m_values.CheckDate},
                  {kCheckPortEdit, m_values.CheckPort},
                  {kTotalCorrectionEdit, m_values.TotalCorrection},
                  {kInstrumentCorrectionEdit, m_values.InstrumentCorrection},
                  {kHeightFullLoadEdit, m_values.HeightFullLoad},
                  {kCorrectionFullLoadEdit, m_values.CorrectionFullLoad},
                  {kHeightInBallastEdit, m_values.HeightInBallast},
                  {kCorrectionInBallastEdit, m_values.CorrectionInBallast}};
    for (const auto& f : fields) setFieldText(edit(f.id), f.text);
    setIndex(m_loadStateGroup, m_values.CardType == 0 ? m_values.LoadState : -1);
}

void CFixDataDlg::writeForm() {
    const struct {
        int id;
        const std::string& text;
    } fields[] = {{kCallSignEdit, m_values.CallSign},
                  {kImoNumberEdit, m_values.ImoNumber},
                  {kManufacturerEdit, m_values.AwsManufacturer}};
    for (const auto& f : fields) setFieldText(edit(f.id), f.text);
    writeBarometer();
    setIndex(m_awsGroup, m_values.AwsFitted == 1 ? 1 : 0);
    setIndex(m_windInputGroup, m_values.WindInput);
    setIndex(m_windMethodGroup, m_values.WindMethod);
    setIndex(m_sstGroup, m_values.SstMethod);
    setIndex(m_dewPointGroup, m_values.DewPointMethod);
    setIndex(m_waveRecorderGroup, m_values.WaveRecorder);
    setIndex(m_vosClimGroup, m_values.VosClimStatus);
    setIndex(m_temperatureUnitGroup, m_temperatureUnitIndex);
    setIndex(m_humidityMethodGroup, m_values.HumidityMethod);
    setIndex(m_humidityUnitGroup, m_humidityUnitIndex);
    applyDependentControls();
    layoutByType();
}

void CFixDataDlg::readForm() {
    m_values.CallSign = ss(edit(kCallSignEdit)->text());
    m_values.ImoNumber = ss(edit(kImoNumberEdit)->text());
    m_values.AwsManufacturer = ss(edit(kManufacturerEdit)->text());
    m_values.AwsFitted = m_awsGroup->checkedId() == 1 ? 1 : 0;
    m_values.WindInput = m_windInputGroup->checkedId();
    m_values.WindMethod = m_windMethodGroup->checkedId();
    m_values.SstMethod = m_sstGroup->checkedId();
    m_values.DewPointMethod = m_dewPointGroup->checkedId();
    m_values.WaveRecorder = m_waveRecorderGroup->checkedId();
    m_values.VosClimStatus = m_vosClimGroup->checkedId();
    m_temperatureUnitIndex = m_temperatureUnitGroup->checkedId();
    m_values.HumidityMethod = m_humidityMethodGroup->checkedId();
    m_humidityUnitIndex = m_humidityUnitGroup->checkedId();
}

void CFixDataDlg::applyDependentControls() {
    const bool computed = m_values.HumidityMethod == 1;
    if (computed) {
        m_humidityUnitIndex = 1;
        setIndex(m_humidityUnitGroup, 1);
    }
    for (QAbstractButton* b : m_humidityUnitGroup->buttons()) b->setEnabled(!computed);
    const bool fitted = m_values.AwsFitted == 1;
    if (!fitted) {
        m_values.AwsManufacturer.clear();
        edit(kManufacturerEdit)->clear();
    }
    edit(kManufacturerEdit)->setEnabled(fitted);
    control(kVosClimInput)->setEnabled(m_values.VosClimStatus == 0);
}

void CFixDataDlg::layoutByType() {
    QWidget* focus = focusWidget();
    // The group keeps the width of its widest layout, the card for both
    // loading states, so the screen does not change its size with the card.
    for (QObject* child : m_barometerFrame->children())
        if (auto* w = qobject_cast<QWidget*>(child)) w->setVisible(false);
    for (int id : kCardTypeZeroControls) control(id)->setVisible(true);
    for (QLayout* l : m_barometerFrame->findChildren<QLayout*>()) l->invalidate();
    m_barometerFrame->layout()->invalidate();
    m_barometerFrame->setMinimumWidth(m_barometerFrame->layout()->totalMinimumSize().width());
    for (int id : kCardTypeZeroControls) control(id)->setVisible(false);
    if (m_values.CardType == 0)
        for (int id : kCardTypeZeroControls) control(id)->setVisible(true);
    else if (m_values.CardType == 1)
        for (int id : kCardTypeOneControls) control(id)->setVisible(true);
    else
        control(kCardTypeHint)->setVisible(true);
    // Hiding the box that had the focus would drop it: the frame keeps it.
    if (focus && focus->parentWidget() == m_barometerFrame && focus->isHidden())
        m_barometerFrame->setFocus(Qt::OtherFocusReason);
}

void CFixDataDlg::onWindChoice() {
    m_values.WindInput = m_windInputGroup->checkedId();
    m_values.WindMethod = m_windMethodGroup->checkedId();
    // The choice stays as made; OK refuses it until one of the two changes.
    if (m_values.WindInput == 1 && m_values.WindMethod == 0)
        m_app.ShowErrorBox("", msg::ApparentWindWithBeaufort);
}

void CFixDataDlg::onVosClimChoice(bool registered) {
    m_values.VosClimStatus = registered ? 0 : 1;
    // The VOSClim values belong to registered ships only.
    if (!registered) {
        m_values.DeckCargoHeight.clear();
        m_values.LoadLineDeparture.clear();
    }
    control(kVosClimInput)->setEnabled(registered);
}

void CFixDataDlg::onHumidityMethod(bool computed) {
    m_values.HumidityMethod = computed ? 1 : 0;
    // Humidity computed from dry bulb and dew point is reported to whole percent.
    if (computed) {
        m_humidityUnitIndex = 1;
        setIndex(m_humidityUnitGroup, 1);
    }
    for (QAbstractButton* b : m_humidityUnitGroup->buttons()) b->setEnabled(!computed);
}

void CFixDataDlg::onAwsChoice(bool fitted) {
    m_values.AwsFitted = fitted ? 1 : 0;
    if (!fitted) {
        m_values.AwsManufacturer.clear();
        edit(kManufacturerEdit)->clear();
    }
    edit(kManufacturerEdit)->setEnabled(fitted);
}

void CFixDataDlg::OnVosClimInput() {
    CVosClimDlg screen(m_app, m_values.DeckCargoHeight, m_values.LoadLineDeparture, this);
    if (screen.exec() != QDialog::Accepted) return;
    m_values.DeckCargoHeight = VosClimValueForFixedData(screen.DeckCargoHeight(), 2);
    m_values.LoadLineDeparture = VosClimValueForFixedData(screen.LoadLineDeparture(), 3);
}

void CFixDataDlg::OnBarometerArea() {
    int cardType = m_values.CardType;
    if (cardType != 0 && cardType != 1) {
        CKataSelectDlg select(m_app, -1, this);
        if (select.exec() != QDialog::Accepted) return;
        cardType = select.CardType();
    }
    BarometerCard card = CardFromFixedData(m_values);
    card.cardType = cardType;
    CKataInputDlg input(m_app, card, this);
    if (input.exec() == QDialog::Accepted) {
        CardToFixedData(input.Card(), m_values);
        writeBarometer();
    }
    layoutByType();
}

void CFixDataDlg::OnFolderArea(FolderKind kind) {
    if (!m_folderSelector) return;
    const std::string& current =
        kind == FolderKind::Report ? m_app.settings.ReportFolder : m_app.settings.LogbookFolder;
    const std::string start = current.empty() ? m_app.settings.DefaultSaveFolder : current;
    if (m_folderSelector(kind, start, this)) showFolders();
}

bool CFixDataDlg::leavingChecksSkipped() const {
    // Cancel and Help must work whatever the field holds: pressing one of
    // them with the mouse takes the focus from the field first.
    QWidget* next = QApplication::focusWidget();
    return (next == m_cancelButton || next == m_helpButton) &&
           (QApplication::mouseButtons() & Qt::LeftButton);
}

bool CFixDataDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QLineEdit*>(watched);
    if (!w) return QDialog::eventFilter(watched, event);
    const int id = w->objectName().toInt();
    if (event->type() == QEvent::MouseButtonPress && w->isReadOnly()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            if (id == kReportFolderEdit || id == kLogbookFolderEdit) {
                OnFolderArea(id == kReportFolderEdit ? FolderKind::Report : FolderKind::Logbook);
                return true;
            }
            OnBarometerArea();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool CFixDataDlg::CheckOnLeave(int id) {
    QLineEdit* field = edit(id);
    if (!field || !field->isEnabled()) return true;
    std::string text = ss(field->text());
    FixedDataRefusal refusal;
    if (id == kCallSignEdit)
        refusal = CheckCallSignOnLeave(text);
    else if (id == kImoNumberEdit)
        refusal = CheckImoNumberOnLeave(text);
    else if (id == kManufacturerEdit)
        refusal = CheckManufacturerOnLeave(text);
    else
        return true;
    if (field->text() != qs(text)) field->setText(qs(text));
    if (id == kCallSignEdit) m_values.CallSign = text;
    if (id == kImoNumberEdit) m_values.ImoNumber = text;
    if (id == kManufacturerEdit) m_values.AwsManufacturer = text;
    if (!refusal) return true;
    showRefusal(refusal.message, false, refusal.control, refusal.selectText);
    return false;
}

void CFixDataDlg::showRefusal(int messageId, bool checkDateBox, int controlId, bool select) {
    m_inCheck = true;
    if (checkDateBox) {
        ShowCheckDateError(m_app);
    } else {
        m_app.ShowErrorBox("", messageId);
    }
    m_inCheck = false;
    QLineEdit* field = controlId ? edit(controlId) : nullptr;
    if (!field) return;
    m_inRefusal = true;
    field->setFocus(Qt::OtherFocusReason);
    if (select) field->selectAll();
    m_inRefusal = false;
}

void CFixDataDlg::reject() {
    // Cancel hands back the values as the screen opened with them: at
    // start-up the caller takes them whatever the answer, and a half-edited
    // ship must not pass for one the officer confirmed.
    m_values = m_opened;
    m_temperatureUnitIndex = m_openedTemperatureUnitIndex;
    m_humidityUnitIndex = m_openedHumidityUnitIndex;
    QDialog::reject();
}

void CFixDataDlg::OnOK() {
    readForm();
    const FixedDataRefusal refusal = CheckFixedDataForOk(m_values, m_app.platform().clock.localNow());
    // The officer sees every value as it was judged, the cleaned call sign and
    // the normalised corrections included.
    const struct {
        int id;
        const std::string& text;
    } fields[] = {{kCallSignEdit, m_values.CallSign},
                  {kImoNumberEdit, m_values.ImoNumber},
                  {kManufacturerEdit, m_values.AwsManufacturer}};
    for (const auto& f : fields) setFieldText(edit(f.id), f.text);
    writeBarometer();
    if (refusal) {
        showRefusal(refusal.message, refusal.checkDateBox, refusal.control, refusal.selectText);
        return;
    }
    accept();
}

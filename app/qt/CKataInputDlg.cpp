#include "app/qt/CKataInputDlg.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/CDeruridaApp.h"
#include "app/qt/CFullEmptySelect.h"
#include "app/qt/CKataSelectDlg.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/PressedButton.h"
#include "app/qt/ScreenButtons.h"
#include "app/qt/TypingLimit.h"
#include "resources/MessageIds.h"

namespace {

enum Id {
    kTotalCorrection = 1192,
    kCheckDate = 1193,
    kCheckPort = 1194,
    kCorrectionFullLoad = 1842,
    kCorrectionInBallast = 1843,
    kHeightFullLoad = 1844,
    kHeightInBallast = 1845,
    kInstrumentCorrection = 1846,
    kFullLoadRadio = 1849,
    kInBallastRadio = 1850,
    kOk = 1881,
    kCancel = 1882,
    kHelp = 1883,
    kSelectType = 1112,
};

// The check date of a card not yet entered. The field shows it greyed, as its
// placeholder, so that the officer's first key starts the date: typed behind
// the pattern it gave "yyyy/mm/dd2024/06/14".
const char kNoCheckDate[] = "yyyy/mm/dd";

// The labels of this screen are fixed texts per language; each label keeps
// the name of what it describes so that tests and screen readers find it.
struct Label {
    const char* name;
    const char* english;
    const char* japanese;
};
const Label kLabels[] = {
    {"instruction", "Please input the following items based on barometer correction card.",
     "気圧計補正カードに基づいて次の項目を入力してください。"},
    {"label-1193", "Date of barometer check(yyyy/mm/dd)", "気圧計の点検日(yyyy/mm/dd)"},
    {"label-1194", "Port of barometer check", "気圧計を点検した港"},
    {"label-1192", "Total correction", "総補正値"},
    {"label-1846", "Correction for instrumental error", "器差補正値"},
    {"label-height", "Height of barometer\nabove draft (integer)", "気圧計の高さ\n喫水線上（整数）"},
    {"label-correction", "Total correction", "総補正値"},
    {"unit-1192", "hPa", "hPa"},
    {"unit-1846", "hPa", "hPa"},
    {"unit-1844", "m", "m"},
    {"unit-1845", "m", "m"},
    {"unit-1842", "hPa", "hPa"},
    {"unit-1843", "hPa", "hPa"},
};

QString Fixed(const CDeruridaApp& app, const char* english, const char* japanese) {
    return QString::fromUtf8(app.settings.Language == 1 ? japanese : english);
}

}  // namespace

CKataInputDlg::CKataInputDlg(CDeruridaApp& app, const BarometerCard& card, QWidget* parent)
    : QDialog(parent), m_app(app), m_card(card) {
    setObjectName("265");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    SetTexts();
    writeForm();
    layoutByType();
    m_heightFullLoadError = m_heightInBallastError = false;
    m_correctionFullLoadError = m_correctionInBallastError = false;
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

const BarometerCard& CKataInputDlg::Card() const {
    return m_card;
}

QWidget* CKataInputDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

QLineEdit* CKataInputDlg::edit(int id) const {
    return findChild<QLineEdit*>(QString::number(id));
}

void CKataInputDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    auto field = [this](int id, int maxLength) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::number(id));
        if (maxLength > 0) SetTypingLimit(e, maxLength);
        e->installEventFilter(this);
        return e;
    };
    outer->addWidget(label("instruction"));

    // Column 0 the captions and the loading states, then a value and its
    // unit, twice: heights on the left, corrections on the right.
    auto* grid = new QGridLayout;
    grid->setColumnStretch(5, 1);
    grid->setHorizontalSpacing(8);
    const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("+000.0")) + 24;
    auto number = [&](int id, int maxLength) {
        QLineEdit* e = field(id, maxLength);
        e->setFixedWidth(numberWidth);
        return e;
    };
    int row = 0;
    grid->addWidget(label("label-1193"), row, 0);
    QLineEdit* date = field(kCheckDate, 0);
    date->setPlaceholderText(QString::fromLatin1(kNoCheckDate));
    grid->addWidget(date, row++, 1, 1, 4);
    grid->addWidget(label("label-1194"), row, 0);
    grid->addWidget(field(kCheckPort, 12), row++, 1, 1, 4);
    // Card with one total correction.
    grid->addWidget(label("label-1192"), row, 0);
    grid->addWidget(number(kTotalCorrection, 0), row, 1);
    grid->addWidget(label("unit-1192"), row++, 2);
    // Card with a correction for instrumental error and a pair per loading state.
    grid->addWidget(label("label-1846"), row, 0);
    grid->addWidget(number(kInstrumentCorrection, 0), row, 1);
    grid->addWidget(label("unit-1846"), row++, 2);
    grid->addWidget(label("label-height"), row, 1, 1, 2, Qt::AlignBottom);
    grid->addWidget(label("label-correction"), row++, 3, 1, 2, Qt::AlignBottom);
    auto* states = new QButtonGroup(this);
    for (int ballast = 0; ballast < 2; ++ballast) {
        auto* radio = new QRadioButton(this);
        radio->setObjectName(QString::number(ballast ? kInBallastRadio : kFullLoadRadio));
        states->addButton(radio, ballast);
        grid->addWidget(radio, row, 0);
        grid->addWidget(number(ballast ? kHeightInBallast : kHeightFullLoad, 3), row, 1);
        grid->addWidget(label(ballast ? "unit-1845" : "unit-1844"), row, 2);
        grid->addWidget(number(ballast ? kCorrectionInBallast : kCorrectionFullLoad, 0), row, 3);
        grid->addWidget(label(ballast ? "unit-1843" : "unit-1842"), row++, 4);
    }
    outer->addLayout(grid);

    m_typeButton = new QPushButton(this);
    m_typeButton->setObjectName(QString::number(kSelectType));
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(m_typeButton);
    typeRow->addStretch();
    outer->addLayout(typeRow);

    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter4-1");
    m_okButton = buttons.ok;
    m_cancelButton = buttons.cancel;
    m_helpButton = buttons.help;
    connect(m_okButton, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_typeButton, &QPushButton::clicked, this, [this] { OnSelectType(); });
}

void CKataInputDlg::SetTexts() {
    SetCaptionText(
        this, m_app.settings.Language == 1 ? msg::CardInputTitleJapanese : msg::CardInputTitleEnglish, m_app);
    ApplyCaptionBlock(this, 1881, 1883, 3, m_app);
    for (const Label& l : kLabels)
        if (auto* w = findChild<QLabel*>(l.name)) w->setText(Fixed(m_app, l.english, l.japanese));
    auto setButton = [this](int id, const char* english, const char* japanese) {
        auto* b = findChild<QAbstractButton*>(QString::number(id));
        b->setText(Fixed(m_app, english, japanese));
        b->setAccessibleName(b->text());
    };
    setButton(kFullLoadRadio, "At full load", "満載時");
    setButton(kInBallastRadio, "In ballast", "空船時");
    setButton(kSelectType, "Select a type of barometer correction card", "気圧計補正カードの型式の選択");
    // An edit box is named by its caption, and a height or correction also by its loading state.
    auto name = [this](int id, const char* label) {
        edit(id)->setAccessibleName(findChild<QLabel*>(label)->text());
    };
    name(kCheckDate, "label-1193");
    name(kCheckPort, "label-1194");
    name(kTotalCorrection, "label-1192");
    name(kInstrumentCorrection, "label-1846");
    const QString full = findChild<QAbstractButton*>(QString::number(kFullLoadRadio))->text();
    const QString ballast = findChild<QAbstractButton*>(QString::number(kInBallastRadio))->text();
    const QString height = Fixed(m_app, "Height of barometer", "気圧計の高さ");
    const QString correction = findChild<QLabel*>("label-correction")->text();
    edit(kHeightFullLoad)->setAccessibleName(height + " " + full);
    edit(kHeightInBallast)->setAccessibleName(height + " " + ballast);
    edit(kCorrectionFullLoad)->setAccessibleName(correction + " " + full);
    edit(kCorrectionInBallast)->setAccessibleName(correction + " " + ballast);
    for (const Label& l : kLabels)
        if (auto* w = findChild<QLabel*>(l.name)) w->setAccessibleName(w->text().replace('\n', ' '));
}

// Only the values of the card in use are shown; the others keep their values.
void CKataInputDlg::layoutByType() {
    const bool twoStates = m_card.cardType == 0;
    const bool single = m_card.cardType == 1;
    for (const char* name : {"label-1192", "unit-1192"}) findChild<QWidget*>(name)->setVisible(single);
    control(kTotalCorrection)->setVisible(single);
    for (const char* name : {"label-1846", "unit-1846", "label-height", "label-correction", "unit-1844",
                             "unit-1845", "unit-1842", "unit-1843"})
        findChild<QWidget*>(name)->setVisible(twoStates);
    for (int id : {kInstrumentCorrection, kFullLoadRadio, kInBallastRadio, kHeightFullLoad, kHeightInBallast,
                   kCorrectionFullLoad, kCorrectionInBallast})
        control(id)->setVisible(twoStates);
    adjustSize();
}

void CKataInputDlg::writeForm() {
    auto put = [this](int id, const std::string& text) {
        const QString t = QString::fromStdString(text);
        if (edit(id)->text() != t) edit(id)->setText(t);
    };
    put(kCheckDate, m_card.checkDate == kNoCheckDate ? std::string() : m_card.checkDate);
    put(kCheckPort, m_card.checkPort);
    put(kTotalCorrection, m_card.totalCorrection);
    put(kInstrumentCorrection, m_card.instrumentCorrection);
    put(kHeightFullLoad, m_card.heightFullLoad);
    put(kHeightInBallast, m_card.heightInBallast);
    put(kCorrectionFullLoad, m_card.correctionFullLoad);
    put(kCorrectionInBallast, m_card.correctionInBallast);
    auto* full = findChild<QRadioButton*>(QString::number(kFullLoadRadio));
    auto* ballast = findChild<QRadioButton*>(QString::number(kInBallastRadio));
    auto* group = full->group();
    group->setExclusive(false);
    full->setChecked(m_card.loadState == 0);
    ballast->setChecked(m_card.loadState == 1);
    group->setExclusive(true);
}

void CKataInputDlg::readForm() {
    auto get = [this](int id) { return edit(id)->text().toStdString(); };
    m_card.checkDate = get(kCheckDate);
    // Nothing typed: the card keeps its date "not entered".
    if (m_card.checkDate.empty()) m_card.checkDate = kNoCheckDate;
    m_card.checkPort = get(kCheckPort);
    m_card.totalCorrection = get(kTotalCorrection);
    m_card.instrumentCorrection = get(kInstrumentCorrection);
    m_card.heightFullLoad = get(kHeightFullLoad);
    m_card.heightInBallast = get(kHeightInBallast);
    m_card.correctionFullLoad = get(kCorrectionFullLoad);
    m_card.correctionInBallast = get(kCorrectionInBallast);
    if (findChild<QRadioButton*>(QString::number(kFullLoadRadio))->isChecked())
        m_card.loadState = 0;
    else if (findChild<QRadioButton*>(QString::number(kInBallastRadio))->isChecked())
        m_card.loadState = 1;
    else
        m_card.loadState = -1;
}

bool CKataInputDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* e = qobject_cast<QLineEdit*>(watched);
    if (e && event->type() == QEvent::FocusOut) {
        // The box leaves the field first (it drops its selection), then the
        // check runs and may take the focus back with the text selected.
        auto* focus = static_cast<QFocusEvent*>(event);
        const bool check =
            LeavesField(focus) && !FocusTakenByPress(focus, {m_helpButton, m_cancelButton, m_typeButton});
        QWidget* pressed = ButtonTakingFocus(focus);
        watched->event(event);
        if (check && !CheckOnLeave(e->objectName().toInt())) m_spentPress.Arm(pressed);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool CKataInputDlg::leavingChecksSkipped() const {
    return m_inRefusal;
}

// The focus goes back to the refused field. Taking it back moves it out of
// the field it had reached, whose own check must not run on the way.
bool CKataInputDlg::refuseField(int id, int messageId, bool select) {
    if (messageId == msg::CheckDateOutOfRange)
        ShowCheckDateError(m_app);
    else
        m_app.ShowErrorBox("", messageId);
    QLineEdit* e = edit(id);
    const bool wasRefusing = std::exchange(m_inRefusal, true);
    e->setFocus(Qt::OtherFocusReason);
    if (select) e->selectAll();
    m_inRefusal = wasRefusing;
    return false;
}

bool CKataInputDlg::CheckOnLeave(int id) {
    if (leavingChecksSkipped()) return true;
    QLineEdit* e = edit(id);
    if (!e) return true;
    const std::string typed = e->text().toStdString();
    if (typed.empty()) return true;
    const std::string text = RemoveBlanks(typed);
    auto show = [e](const std::string& t) {
        if (e->text() != QString::fromStdString(t)) e->setText(QString::fromStdString(t));
    };
    switch (id) {
        case kCheckDate:
            // 2005/1/5 becomes 2005/01/05; whether the date is possible is asked at OK.
            show(PadCheckDate(text));
            return true;
        case kHeightFullLoad:
        case kHeightInBallast: {
            const bool full = id == kHeightFullLoad;
            if (full ? m_heightInBallastError : m_heightFullLoadError) return true;
            bool& flag = full ? m_heightFullLoadError : m_heightInBallastError;
            int message = 0;
            if (!IsSignedInteger(text) || text.find('.') != std::string::npos)
                message = msg::BarometerHeightNotInteger;
            else if (!HeightInRange(text))
                message = msg::BarometerHeightOutOfRange;
            if (message) {
                flag = true;
                return refuseField(id, message, true);
            }
            show(text[0] == '+' ? text.substr(1) : text);
            flag = false;
            return true;
        }
        case kCorrectionFullLoad:
        case kCorrectionInBallast: {
            const bool full = id == kCorrectionFullLoad;
            if (full ? m_correctionInBallastError : m_correctionFullLoadError) return true;
            bool& flag = full ? m_correctionFullLoadError : m_correctionInBallastError;
            int message = 0;
            if (!IsSignedDecimal(text))
                message = msg::TotalCorrectionNotNumeric;
            else if (BadCorrectionShape(text) || !CorrectionInRange(text, 80))
                message = full ? msg::CorrectionFullLoadOutOfRange : msg::CorrectionInBallastOutOfRange;
            if (message) {
                flag = true;
                return refuseField(id, message, true);
            }
            show(NormaliseCorrectionCard(text));
            flag = false;
            return true;
        }
        case kTotalCorrection:
        case kInstrumentCorrection: {
            const bool total = id == kTotalCorrection;
            int message = 0;
            if (!IsSignedDecimal(text))
                message = total ? msg::TotalCorrectionNotNumeric : msg::InstrumentCorrectionNotNumeric;
            else if (BadCorrectionShape(text) || !CorrectionInRange(text, total ? 80 : 50))
                message = total ? msg::TotalCorrectionOutOfRange : msg::InstrumentCorrectionOutOfRange;
            if (message) return refuseField(id, message, true);
            show(NormaliseCorrectionCard(text));
            return true;
        }
        default:
            return true;
    }
}

// A correction at OK: the range message covers the shape, a trimmed integer
// part of three figures and the range itself.
bool CKataInputDlg::okCorrection(int id, int emptyId, int notNumericId, int rangeId, int high) {
    QLineEdit* e = edit(id);
    std::string text = e->text().toStdString();
    if (text.empty()) return refuseField(id, emptyId, false);
    text = RemoveBlanks(text);
    if (!IsSignedDecimal(text)) return refuseField(id, notNumericId, true);
    if (BadCorrectionShape(text)) return refuseField(id, rangeId, true);
    switch (TrimCorrection(text)) {
        case TrimResult::OutOfRange:
            return refuseField(id, rangeId, true);
        case TrimResult::TooManyDecimals:
            return refuseField(id, msg::OneDecimalPlace, true);
        case TrimResult::Ok:
            break;
    }
    if (!CorrectionInRange(text, high)) return refuseField(id, rangeId, true);
    text = NormaliseCorrectionCard(text);
    e->setText(QString::fromStdString(text));
    return true;
}

bool CKataInputDlg::okHeight(int id, int emptyId) {
    QLineEdit* e = edit(id);
    std::string text = e->text().toStdString();
    if (text.empty()) return refuseField(id, emptyId, false);
    text = RemoveBlanks(text);
    if (!IsSignedInteger(text)) return refuseField(id, msg::BarometerHeightNotInteger, true);
    if (!HeightInRange(text)) return refuseField(id, msg::BarometerHeightOutOfRange, true);
    if (text[0] == '+') text.erase(0, 1);
    e->setText(QString::fromStdString(text));
    return true;
}

void CKataInputDlg::OnOK() {
    QLineEdit* date = edit(kCheckDate);
    if (date->text().isEmpty()) {
        refuseField(kCheckDate, msg::CheckDateMissing, false);
        return;
    }
    const std::string dateText = RemoveBlanks(date->text().toStdString());
    date->setText(QString::fromStdString(dateText));
    if (dateText == kNoCheckDate || dateText.empty()) {
        refuseField(kCheckDate, msg::CheckDateMissing, false);
        return;
    }
    if (!CheckDateValid(dateText, m_app.platform().clock.localNow())) {
        refuseField(kCheckDate, msg::CheckDateOutOfRange, true);
        return;
    }
    if (edit(kCheckPort)->text().isEmpty()) {
        refuseField(kCheckPort, msg::CheckPortMissing, false);
        return;
    }
    if (m_card.cardType != 0 && m_card.cardType != 1) {
        m_app.ShowErrorBox("", msg::CardTypeNotChosen);
        return;
    }
    if (m_card.cardType == 0) {
        if (!okCorrection(kInstrumentCorrection, msg::InstrumentCorrectionMissing,
                          msg::InstrumentCorrectionNotNumeric, msg::InstrumentCorrectionOutOfRange, 50))
            return;
        if (!okHeight(kHeightFullLoad, msg::HeightFullLoadMissing)) return;
        if (!okCorrection(kCorrectionFullLoad, msg::CorrectionFullLoadMissing, msg::TotalCorrectionNotNumeric,
                          msg::CorrectionFullLoadOutOfRange, 80))
            return;
        if (!okHeight(kHeightInBallast, msg::HeightInBallastMissing)) return;
        if (!okCorrection(kCorrectionInBallast, msg::CorrectionInBallastMissing,
                          msg::TotalCorrectionNotNumeric, msg::CorrectionInBallastOutOfRange, 80))
            return;
        const auto text = [this](int id) { return edit(id)->text().toStdString(); };
        if (IntegerPart(text(kHeightFullLoad)) > IntegerPart(text(kHeightInBallast))) {
            refuseField(kHeightFullLoad, msg::BarometerHeightOutOfRange, true);
            return;
        }
        if (IntegerPart(text(kCorrectionFullLoad)) > IntegerPart(text(kCorrectionInBallast))) {
            refuseField(kCorrectionFullLoad, msg::CorrectionFullLoadOutOfRange, true);
            return;
        }
        readForm();
        if (m_card.loadState != 0 && m_card.loadState != 1) {
            // The officer says which state the ship is in, then presses OK once more.
            CFullEmptySelect question(m_app, -1, this);
            if (question.exec() == QDialog::Accepted) {
                m_card.loadState = question.LoadState();
                writeForm();
            }
            return;
        }
    } else {
        if (!okCorrection(kTotalCorrection, msg::TotalCorrectionMissing, msg::TotalCorrectionNotNumeric,
                          msg::TotalCorrectionOutOfRange, 80))
            return;
    }
    readForm();
    accept();
}

void CKataInputDlg::OnSelectType() {
    readForm();
    CKataSelectDlg select(m_app, m_card.cardType, this);
    if (select.exec() != QDialog::Accepted) return;
    m_card.cardType = select.CardType();
    if (m_card.cardType == 0) {
        m_card.totalCorrection = "+0.0";
    } else {
        m_card.instrumentCorrection = "+0.0";
        m_card.correctionFullLoad = m_card.correctionInBallast = "+0.0";
        m_card.heightFullLoad = m_card.heightInBallast = "0";
        m_card.loadState = -1;
    }
    writeForm();
    layoutByType();
}

#include "app/qt/CVosClimDlg.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <utility>

#include "app/CDeruridaApp.h"
#include "app/VosClimRules.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/PressedButton.h"
#include "app/qt/ScreenButtons.h"
#include "resources/MessageIds.h"

namespace {
enum Id {
    kDeckCargo = 1159,
    kLoadLine = 1160,
    kDeckCargoLabel = 11200,
    kFrame = 11201,
    kLoadLineLabel = 11202,
    kOk = 11203,
    kCancel = 11204,
    kHelp = 11205,
};
}  // namespace

CVosClimDlg::CVosClimDlg(CDeruridaApp& app, const std::string& deckCargoHeight,
                         const std::string& loadLineDeparture, QWidget* parent)
    : QDialog(parent), m_app(app) {
    setObjectName("130");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    SetTexts();
    m_deckCargoEdit->setText(QString::fromStdString(deckCargoHeight));
    m_loadLineEdit->setText(QString::fromStdString(loadLineDeparture));
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

std::string CVosClimDlg::DeckCargoHeight() const {
    return m_deckCargoEdit->text().toStdString();
}
std::string CVosClimDlg::LoadLineDeparture() const {
    return m_loadLineEdit->text().toStdString();
}

QWidget* CVosClimDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CVosClimDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QString::number(kFrame));
    auto* grid = new QGridLayout(frame);
    auto label = [this](int id) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::number(id));
        l->setWordWrap(true);
        l->setMinimumWidth(280);
        return l;
    };
    m_deckCargoEdit = new QLineEdit(this);
    m_deckCargoEdit->setObjectName(QString::number(kDeckCargo));
    m_deckCargoEdit->setMaxLength(2);
    // A digits-only box: the officer cannot type anything but figures.
    m_deckCargoEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_deckCargoEdit));
    m_loadLineEdit = new QLineEdit(this);
    m_loadLineEdit->setObjectName(QString::number(kLoadLine));
    m_loadLineEdit->setMaxLength(3);
    for (QLineEdit* e : {m_deckCargoEdit, m_loadLineEdit}) {
        e->setMaximumWidth(60);
        e->installEventFilter(this);
    }
    auto* unit1 = new QLabel(QStringLiteral("m"), this);
    auto* unit2 = new QLabel(QStringLiteral("m"), this);
    unit1->setObjectName("unit-1159");
    unit2->setObjectName("unit-1160");
    grid->addWidget(label(kDeckCargoLabel), 0, 0);
    grid->addWidget(m_deckCargoEdit, 0, 1);
    grid->addWidget(unit1, 0, 2);
    grid->addWidget(label(kLoadLineLabel), 1, 0);
    grid->addWidget(m_loadLineEdit, 1, 1);
    grid->addWidget(unit2, 1, 2);
    outer->addWidget(frame);

    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter7");
    m_cancelButton = buttons.cancel;
    m_helpButton = buttons.help;
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OnOK(); });
}

void CVosClimDlg::SetTexts() {
    SetCaptionText(this, m_app.settings.Language == 1 ? msg::VosClimTitleJapanese : msg::VosClimTitleEnglish,
                   m_app);
    ApplyCaptionBlock(this, kDeckCargoLabel, kHelp, 6, m_app);
    const QString frame = findChild<QGroupBox*>(QString::number(kFrame))->title();
    m_deckCargoEdit->setAccessibleName(frame + " " +
                                       findChild<QLabel*>(QString::number(kDeckCargoLabel))->text());
    m_loadLineEdit->setAccessibleName(frame + " " +
                                      findChild<QLabel*>(QString::number(kLoadLineLabel))->text());
    for (const char* unit : {"unit-1159", "unit-1160"}) findChild<QLabel*>(unit)->setAccessibleName("m");
}

bool CVosClimDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == m_deckCargoEdit || watched == m_loadLineEdit)) {
        auto* focus = static_cast<QFocusEvent*>(event);
        const bool check = !leavingChecksSkipped() && LeavesField(focus) &&
                           !FocusTakenByPress(focus, {m_cancelButton, m_helpButton});
        // The box leaves the field first (it drops its selection), then the
        // check runs and may take the focus back with the text selected.
        QWidget* pressed = ButtonTakingFocus(focus);
        watched->event(event);
        bool accepted = true;
        if (check) {
            if (watched == m_deckCargoEdit && (m_errorField == 0 || m_errorField == kDeckCargo))
                accepted = CheckDeckCargoHeight();
            else if (watched == m_loadLineEdit && (m_errorField == 0 || m_errorField == kLoadLine))
                accepted = CheckLoadLineDeparture();
        }
        if (!accepted) m_spentPress.Arm(pressed);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool CVosClimDlg::leavingChecksSkipped() const {
    return m_inRefusal;
}

bool CVosClimDlg::refuse(QLineEdit* edit) {
    m_errorField = edit == m_deckCargoEdit ? kDeckCargo : kLoadLine;
    m_app.ShowErrorBox("", msg::NoDigits);
    const bool was = std::exchange(m_inRefusal, true);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    m_inRefusal = was;
    return false;
}

bool CVosClimDlg::CheckDeckCargoHeight() {
    std::string out;
    if (!NormaliseDeckCargoHeight(m_deckCargoEdit->text().toStdString(), out)) return refuse(m_deckCargoEdit);
    if (m_deckCargoEdit->text() != QString::fromStdString(out))
        m_deckCargoEdit->setText(QString::fromStdString(out));
    if (m_errorField == kDeckCargo) m_errorField = 0;
    return true;
}

bool CVosClimDlg::CheckLoadLineDeparture() {
    std::string out;
    if (!NormaliseLoadLineDeparture(m_loadLineEdit->text().toStdString(), out)) return refuse(m_loadLineEdit);
    if (m_loadLineEdit->text() != QString::fromStdString(out))
        m_loadLineEdit->setText(QString::fromStdString(out));
    if (m_errorField == kLoadLine) m_errorField = 0;
    return true;
}

void CVosClimDlg::OnOK() {
    if (!CheckDeckCargoHeight()) return;
    if (!CheckLoadLineDeparture()) return;
    accept();
}

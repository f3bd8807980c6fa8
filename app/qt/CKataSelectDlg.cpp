#include "app/qt/CKataSelectDlg.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/CardPictures.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "resources/MessageIds.h"

namespace {
enum Id {
    kTwoStates = 1840,
    kSingleValue = 1841,
    kOk = 1869,
    kCancel = 1870,
    kInstruction = 1871,
    kHelp = 1874,
};
}  // namespace

CKataSelectDlg::CKataSelectDlg(CDeruridaApp& app, int cardType, QWidget* parent)
    : QDialog(parent), m_app(app), m_cardType(cardType) {
    setObjectName("256");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    SetTexts();
    m_twoStatesRadio->setChecked(cardType == 0);
    m_singleValueRadio->setChecked(cardType == 1);
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

int CKataSelectDlg::CardType() const {
    return m_cardType;
}

QWidget* CKataSelectDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CKataSelectDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    auto* instruction = new QLabel(this);
    instruction->setObjectName(QString::number(kInstruction));
    instruction->setWordWrap(true);
    outer->addWidget(instruction);

    auto* cards = new QGridLayout;
    auto* choice = new QButtonGroup(this);
    m_twoStatesRadio = new QRadioButton(this);
    m_singleValueRadio = new QRadioButton(this);
    m_twoStatesRadio->setObjectName(QString::number(kTwoStates));
    m_singleValueRadio->setObjectName(QString::number(kSingleValue));
    choice->addButton(m_twoStatesRadio, 0);
    choice->addButton(m_singleValueRadio, 1);
    m_twoStatesPicture = new QLabel(this);
    m_singleValuePicture = new QLabel(this);
    m_twoStatesPicture->setObjectName("263");
    m_singleValuePicture->setObjectName("264");
    m_twoStatesPicture->setPixmap(TwoLoadingStatesCardPicture());
    m_singleValuePicture->setPixmap(SingleValueCardPicture());
    cards->addWidget(m_twoStatesRadio, 0, 0);
    cards->addWidget(m_singleValueRadio, 0, 1);
    cards->addWidget(m_twoStatesPicture, 1, 0);
    cards->addWidget(m_singleValuePicture, 1, 1);
    outer->addLayout(cards);

    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter4-1");
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OnOK(); });
    // A click on a card's picture chooses it, as the button above it does.
    for (QLabel* picture : {m_twoStatesPicture, m_singleValuePicture}) picture->installEventFilter(this);
}

bool CKataSelectDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_twoStatesPicture) m_twoStatesRadio->setChecked(true);
        if (watched == m_singleValuePicture) m_singleValueRadio->setChecked(true);
    }
    return QDialog::eventFilter(watched, event);
}

void CKataSelectDlg::SetTexts() {
    const bool japanese = m_app.settings.Language == 1;
    SetCaptionText(this, japanese ? msg::CardTypeTitleJapanese : msg::CardTypeTitleEnglish, m_app);
    ApplyCaptionBlock(this, kOk, kInstruction, 3, m_app);
    auto* help = findChild<QPushButton*>(QString::number(kHelp));
    help->setText(japanese ? QStringLiteral("ヘルプ") : QStringLiteral("Help"));
    help->setAccessibleName(help->text());
    const QString two = japanese ? QStringLiteral("満載時・空船時の値があるカード")
                                 : QStringLiteral("Card with full load and in ballast values");
    const QString single =
        japanese ? QStringLiteral("一つの値のカード") : QStringLiteral("Card with a single value");
    m_twoStatesRadio->setAccessibleName(two);
    m_singleValueRadio->setAccessibleName(single);
    m_twoStatesPicture->setAccessibleName(two);
    m_singleValuePicture->setAccessibleName(single);
    m_twoStatesPicture->setToolTip(two);
    m_singleValuePicture->setToolTip(single);
}

void CKataSelectDlg::OnOK() {
    if (m_twoStatesRadio->isChecked())
        m_cardType = 0;
    else if (m_singleValueRadio->isChecked())
        m_cardType = 1;
    else {
        m_app.ShowErrorBox("", msg::CardTypeNotChosen);
        return;
    }
    accept();
}

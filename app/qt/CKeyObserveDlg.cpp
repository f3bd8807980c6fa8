#include "app/qt/CKeyObserveDlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/CDeruridaApp.h"
#include "app/ObservationItemsFile.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "resources/MessageIds.h"

namespace {
// Element i has its caption at 11901 + 3i and its Observed / Not observed
// pair right after it; the English captions are 40 entries further on.
constexpr int kFrame = 11900;
constexpr int kFirstElement = 11901;
constexpr int kOk = 11937;
constexpr int kCancel = 11938;
constexpr int kHelp = 11939;
constexpr int kEnglishOffset = 40;

int ElementCaption(std::size_t item) {
    return kFirstElement + 3 * int(item);
}
}  // namespace

CKeyObserveDlg::CKeyObserveDlg(CDeruridaApp& app, const std::string& path, bool startUpFileExisted,
                               QWidget* parent)
    : QDialog(parent), m_app(app), m_path(path), m_startUpFileExisted(startUpFileExisted) {
    setObjectName("143");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    SetTexts();
    writeForm(m_items);
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

QWidget* CKeyObserveDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

bool CKeyObserveDlg::AcceptedUnseen() const {
    return m_acceptedUnseen;
}

ObservationItems CKeyObserveDlg::Items() const {
    return m_items;
}

ObservationItems CKeyObserveDlg::readForm() const {
    ObservationItems items = m_items;
    for (std::size_t i = 0; i < ObservationItems::Count; ++i) {
        if (m_observedRadios[i]->isChecked())
            items.switches[i] = 0;
        else if (m_notObservedRadios[i]->isChecked())
            items.switches[i] = 1;
    }
    return items;
}

void CKeyObserveDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QString::number(kFrame));
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(0, 1);
    grid->setHorizontalSpacing(16);
    for (std::size_t i = 0; i < ObservationItems::Count; ++i) {
        const int caption = ElementCaption(i);
        auto* label = new QLabel(this);
        label->setObjectName(QString::number(caption));
        auto* observed = new QRadioButton(this);
        auto* notObserved = new QRadioButton(this);
        observed->setObjectName(QString::number(caption + 1));
        notObserved->setObjectName(QString::number(caption + 2));
        auto* pair = new QButtonGroup(this);
        pair->addButton(observed, 0);
        pair->addButton(notObserved, 1);
        m_observedRadios[i] = observed;
        m_notObservedRadios[i] = notObserved;
        const int row = int(i);
        grid->addWidget(label, row, 0);
        grid->addWidget(observed, row, 1);
        grid->addWidget(notObserved, row, 2);
    }
    outer->addWidget(frame);

    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter4-2");
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OnOK(); });
}

void CKeyObserveDlg::SetTexts() {
    SetCaptionText(
        this,
        m_app.settings.Language == 1 ? msg::ObservationItemsTitleJapanese : msg::ObservationItemsTitleEnglish,
        m_app);
    ApplyCaptionBlock(this, kFrame, kHelp, kEnglishOffset, m_app);
    // A radio button alone says only "Observed": its element goes with it.
    for (std::size_t i = 0; i < ObservationItems::Count; ++i) {
        const QString element = findChild<QLabel*>(QString::number(ElementCaption(i)))->text();
        m_observedRadios[i]->setAccessibleName(element + " " + m_observedRadios[i]->text());
        m_notObservedRadios[i]->setAccessibleName(element + " " + m_notObservedRadios[i]->text());
    }
}

void CKeyObserveDlg::writeForm(const ObservationItems& items) {
    for (std::size_t i = 0; i < ObservationItems::Count; ++i) {
        m_observedRadios[i]->setChecked(items.switches[i] == 0);
        m_notObservedRadios[i]->setChecked(items.switches[i] == 1);
    }
}

bool CKeyObserveDlg::openingSteps() {
    ObservationItems read = m_items;
    const ObservationItemsReadResult result = ReadObservationItemsFile(m_path, read);
    if (result == ObservationItemsReadResult::Loaded) {
        m_items = read;
        writeForm(m_items);
    }
    // With a file at start-up the officer has chosen before: the screen
    // takes what it shows and stays unseen; a damaged file shows the
    // defaults and waits for the officer.
    m_acceptedUnseen = ObservationItemsScreenAcceptsUnseen(m_startUpFileExisted, result);
    if (m_acceptedUnseen) setResult(QDialog::Accepted);
    return m_acceptedUnseen;
}

int CKeyObserveDlg::Run() {
    if (openingSteps()) return QDialog::Accepted;
    return exec();
}

void CKeyObserveDlg::OnOK() {
    m_items = readForm();
    // The switches are used for this run even when they cannot be kept; the
    // officer is told so, instead of finding the old choice at the next start.
    if (!WriteObservationItemsFile(m_path, m_items)) m_app.ShowErrorBox("", msg::ObservationItemsNotWritten);
    accept();
}

#include "app/qt/CFullEmptySelect.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "resources/MessageIds.h"

namespace {
enum Id { kFullLoad = 1849, kInBallast = 1877, kOk = 1883 };
}

CFullEmptySelect::CFullEmptySelect(CDeruridaApp& app, int preset, QWidget* parent)
    : QDialog(parent), m_app(app), m_loadState(preset) {
    setObjectName("266");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    SetTexts();
    m_fullLoadRadio->setChecked(preset == 0);
    m_inBallastRadio->setChecked(preset == 1);
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

int CFullEmptySelect::LoadState() const {
    return m_loadState;
}

QWidget* CFullEmptySelect::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CFullEmptySelect::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    auto* text = new QLabel(this);
    text->setObjectName("question");
    outer->addWidget(text);
    auto* choice = new QButtonGroup(this);
    m_fullLoadRadio = new QRadioButton(this);
    m_inBallastRadio = new QRadioButton(this);
    m_fullLoadRadio->setObjectName(QString::number(kFullLoad));
    m_inBallastRadio->setObjectName(QString::number(kInBallast));
    choice->addButton(m_fullLoadRadio, 0);
    choice->addButton(m_inBallastRadio, 1);
    auto* radios = new QHBoxLayout;
    radios->addWidget(m_fullLoadRadio);
    radios->addWidget(m_inBallastRadio);
    radios->addStretch();
    outer->addLayout(radios);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(this);
    ok->setObjectName(QString::number(kOk));
    ok->setDefault(true);
    buttons->addWidget(ok);
    outer->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
}

void CFullEmptySelect::SetTexts() {
    const bool japanese = m_app.settings.Language == 1;
    SetCaptionText(this, japanese ? msg::LoadStateTitleJapanese : msg::LoadStateTitleEnglish, m_app);
    auto* text = findChild<QLabel*>("question");
    text->setText(QString::fromStdString(m_app.LoadText(msg::LoadStateNotChosen)));
    text->setAccessibleName(text->text());
    m_fullLoadRadio->setText(japanese ? QStringLiteral("満載時") : QStringLiteral("At full load"));
    m_inBallastRadio->setText(japanese ? QStringLiteral("空船時") : QStringLiteral("In ballast"));
    auto* ok = findChild<QPushButton*>(QString::number(kOk));
    ok->setText(QStringLiteral("OK"));
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{m_fullLoadRadio, m_inBallastRadio, ok})
        b->setAccessibleName(b->text());
}

void CFullEmptySelect::OnOK() {
    if (m_fullLoadRadio->isChecked())
        m_loadState = 0;
    else if (m_inBallastRadio->isChecked())
        m_loadState = 1;
    else {
        m_app.ShowErrorBox("", msg::LoadStateNotChosen);
        return;
    }
    accept();
}

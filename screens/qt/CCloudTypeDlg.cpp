/*
 * Builds a dialog that picks one cloud type from nine pictures, each with a radio button and a
 * description, or from two further buttons for none and unknown. The layer selects a screen record
 * that supplies the ids, captions and help topic, so one class can serve different layers. Widgets
 * carry their id as object name, and control() and SetTexts find them by it. A click on a button,
 * directly or through its picture, runs choose, which rewrites m_values at once; OK only closes
 * the dialog as accepted.
 */
#include "screens/qt/CCloudTypeDlg.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "screens/qt/CloudPictures.h"

namespace {
constexpr int kColumns = 3;
}  // namespace

// buildLayout must come before SetTexts, which uses the widgets it makes. The opening choice is
// ticked with setChecked, which does not emit clicked, so m_values keeps the values handed in
// until the officer clicks.
CCloudTypeDlg::CCloudTypeDlg(CDeruridaApp& app, CloudLayer layer, const CloudTypeValues& values,
                             QWidget* parent)
    : QDialog(parent), m_app(app), m_layer(layer), m_screen(CloudTypeScreenOf(layer)), m_values(values) {
    setObjectName(QString::number(m_screen.dialogId));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    SetTexts();
    const int choice = CloudTypeChoiceFor(values);
    if (choice != kCloudTypeNoChoice) m_buttons[choice]->setChecked(true);
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

QWidget* CCloudTypeDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

// The result follows the clicks, not OK, so a caller has to look at how the dialog closed before
// using it: after a cancel it still holds the last click.
CloudTypeValues CCloudTypeDlg::values() const {
    return m_values;
}

void CCloudTypeDlg::choose(int choice) {
    m_values = CloudTypeValuesFor(choice);
}

void CCloudTypeDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    auto* group = new QButtonGroup(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(2);
    const QSize pictureSize = CloudPictureSize();
    for (int figure = 1; figure <= 9; ++figure) {
        const int column = (figure - 1) % kColumns;
        // Each figure takes three grid rows, for picture, button and description: figure 5 has
        // column 1 and row 3, so its button is in row 4 and its text in row 5.
        const int row = 3 * ((figure - 1) / kColumns);

        auto* picture = new QLabel(this);
        picture->setObjectName(QString::number(CloudTypePictureId(m_screen, figure)));
        picture->setPixmap(
            CloudPicture(QString::fromStdString(CloudPictureAlias(m_layer, figure)), pictureSize));
        picture->setFixedSize(pictureSize);
        // A click on the picture is a click on its button.
        picture->installEventFilter(this);
        m_pictures[figure] = picture;

        auto* button = new QRadioButton(this);
        button->setObjectName(QString::number(CloudTypeButtonId(m_screen, figure)));
        m_buttons[figure] = button;

        auto* description = new QLabel(this);
        description->setObjectName(QString::number(CloudTypeDescriptionId(m_screen, figure)));
        description->setWordWrap(true);
        description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        description->setFixedWidth(pictureSize.width());
        // Room for three lines of the longest description.
        description->setMinimumHeight(3 * description->fontMetrics().lineSpacing() + 4);
        description->setBuddy(button);

        grid->addWidget(picture, row, column);
        grid->addWidget(button, row + 1, column);
        grid->addWidget(description, row + 2, column);
    }
    outer->addLayout(grid);

    auto* others = new QHBoxLayout;
    m_buttons[kCloudTypeNone] = new QRadioButton(this);
    m_buttons[kCloudTypeNone]->setObjectName(QString::number(CloudTypeNoneId(m_screen)));
    m_buttons[kCloudTypeUnknown] = new QRadioButton(this);
    m_buttons[kCloudTypeUnknown]->setObjectName(QString::number(CloudTypeUnknownId(m_screen)));
    others->addWidget(m_buttons[kCloudTypeNone]);
    others->addSpacing(24);
    others->addWidget(m_buttons[kCloudTypeUnknown]);
    others->addStretch();
    outer->addSpacing(6);
    outer->addLayout(others);

    // Each index from 0 to kCloudTypeUnknown needs its button made by now, since the loop uses the
    // entries unchecked.
    for (int choice = 0; choice <= kCloudTypeUnknown; ++choice) {
        group->addButton(m_buttons[choice], choice);
        connect(m_buttons[choice], &QRadioButton::clicked, this, [this, choice] { choose(choice); });
    }

    const ScreenButtons buttons =
        AddScreenButtons(this, outer, CloudTypeOkId(m_screen), CloudTypeCancelId(m_screen),
                         CloudTypeHelpId(m_screen), &m_app, m_screen.helpTopic);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

// click() emits clicked just as the button itself would, so choose runs too; setChecked would move
// the mark and leave m_values behind. Returning true ends the handling of that release, and other
// events go on to QDialog.
bool CCloudTypeDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int figure = 1; figure <= 9; ++figure)
            if (watched == m_pictures[figure]) {
                m_buttons[figure]->click();
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void CCloudTypeDlg::SetTexts() {
    SetCaptionText(this, m_app.settings.Language == 1 ? m_screen.titleJapanese : m_screen.titleEnglish,
                   m_app);
    ApplyCaptionBlock(this, m_screen.firstCaption, CloudTypeLastCaption(m_screen), m_screen.englishOffset,
                      m_app);
    // "CL 1" .. "CL 9" read the same in both languages; the button's
    // accessible name carries the description it stands for.
    for (int figure = 1; figure <= 9; ++figure) {
        const QString name = QString("%1 %2").arg(m_screen.prefix).arg(figure);
        m_buttons[figure]->setText(name);
        // The text is read back from the label, so this loop has to follow ApplyCaptionBlock, or
        // the accessible names would keep the earlier language.
        const auto* description =
            findChild<QLabel*>(QString::number(CloudTypeDescriptionId(m_screen, figure)));
        m_buttons[figure]->setAccessibleName(name + " " + description->text());
        m_pictures[figure]->setAccessibleName(description->text());
    }
}

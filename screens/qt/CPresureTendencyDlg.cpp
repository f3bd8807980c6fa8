/*
 * Picks the pressure characteristic a from two linked lists and takes the amount ppp from a text
 * field. Selecting a comparison leads to onComparison, which resets the type, refills the second
 * list and updates the picture; selecting a type leads to onType, which stores it and updates the
 * picture. Both keep the result in m_choice, from which SetTexts restores the lists after a
 * language change. The amount is checked alone when the focus leaves it and together with a in
 * OnOK, which writes m_accepted once both pass.
 */
#include "screens/qt/CPresureTendencyDlg.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "resources/MessageIds.h"
#include "screens/qt/CDynamicPicture.h"
#include "screens/qt/PickerWidgets.h"

namespace {
enum Id {
    kFrame = 10900,
    kComparisonHeader = 10901,
    kTypeFrame = 10902,
    kTypeHeader = 10903,
    kAmountFrame = 10904,
    kPictureFrame = 10905,
    kOk = 10906,
    kCancel = 10907,
    kHelp = 10908,
    kComparisonCode = 1135,
    kComparisons = 1284,
    kTypeCode = 1142,
    kTypes = 1285,
    kAmount = 1287,
    kPicture = 1566,
};

// The comparison lines: Japanese 33164-33167, English 33179-33182; the type
// lines follow them, Japanese from 33168 and English from 33183, four, three
// and four lines for the comparisons risen, the same and descended.
constexpr int kComparisonJapanese = 33164, kComparisonEnglish = 33179;
constexpr int kTypeJapanese = 33168, kTypeEnglish = 33183;
// Offset of the first type line of each comparison. The second type of descended is 33168 + 7 + 1
// = 33176 in Japanese and 33183 + 7 + 1 = 33191 in English.
constexpr int kTypeStart[] = {0, 4, 7};

// A header over a list: a flat button that does nothing when pressed.
QPushButton* Header(QWidget* parent, int id, const QString& text = {}) {
    auto* b = MakeControl<QPushButton>(parent, id);
    b->setText(text);
    // A header created with a text heads the narrow code column; one without gets its caption in
    // SetTexts and stretches over the rest of the width.
    if (!text.isEmpty()) b->setFixedWidth(b->fontMetrics().horizontalAdvance("  a  ") + 12);
    // Pressing a header must not take the focus from the amount, which would set off its check.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    return b;
}
int SelectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}
}  // namespace

CPresureTendencyDlg::CPresureTendencyDlg(CDeruridaApp& app, const TendencyValues& values, QWidget* parent)
    : QDialog(parent), m_app(app), m_accepted(values), m_a(WithoutBlanks(values.a)) {
    setObjectName("144");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    SetTexts();
    const TendencyChoice opened = PreselectTendency(m_a, values.ppp);
    m_choice.type = opened.type;
    // With signals on, setCurrentRow would run onComparison in addition to the direct call below.
    // The direct call is needed because row -1 on a list without a selection changes nothing and
    // so sends no signal. m_opening is cleared only after it, or the preselected type would be
    // reset to the first.
    const bool was = m_comparisons->blockSignals(true);
    m_comparisons->setCurrentRow(opened.comparison);
    if (opened.comparison < 0) m_comparisons->clearSelection();
    m_comparisons->blockSignals(was);
    onComparison(opened.comparison);
    m_opening = false;
    m_amount->setText(QString::fromStdString(WithoutBlanks(values.ppp)));
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

TendencyValues CPresureTendencyDlg::values() const {
    return m_accepted;
}

QWidget* CPresureTendencyDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CPresureTendencyDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    auto* frame = MakeControl<QGroupBox>(this, kFrame);
    auto* lists = new QHBoxLayout(frame);

    auto* left = new QGridLayout;
    left->setSpacing(0);
    left->addWidget(Header(frame, kComparisonCode, "a"), 0, 0);
    left->addWidget(Header(frame, kComparisonHeader), 0, 1);
    left->setColumnStretch(1, 1);
    m_comparisons = MakeControl<QListWidget>(frame, kComparisons);
    left->addWidget(m_comparisons, 1, 0, 1, 2);
    left->setRowStretch(2, 1);
    left->setContentsMargins(0, m_comparisons->fontMetrics().lineSpacing() + 8, 0, 0);
    lists->addLayout(left, 2);

    m_typeFrame = MakeControl<QGroupBox>(frame, kTypeFrame);
    auto* right = new QGridLayout(m_typeFrame);
    right->setSpacing(0);
    right->addWidget(Header(m_typeFrame, kTypeCode, "a"), 0, 0);
    right->addWidget(Header(m_typeFrame, kTypeHeader), 0, 1);
    right->setColumnStretch(1, 1);
    m_types = MakeControl<QListWidget>(m_typeFrame, kTypes);
    // The long English lines wrap rather than widen the screen past a
    // small display.
    m_types->setWordWrap(true);
    m_types->setTextElideMode(Qt::ElideNone);
    m_types->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    right->addWidget(m_types, 1, 0, 1, 2);
    lists->addWidget(m_typeFrame, 3);
    outer->addWidget(frame);
    // The choice is the line selected, not the current one: a list taking
    // the focus makes its first line current without choosing it.
    connect(m_comparisons, &QListWidget::itemSelectionChanged, this,
            [this] { onComparison(SelectedRow(m_comparisons)); });
    connect(m_types, &QListWidget::itemSelectionChanged, this, [this] { onType(SelectedRow(m_types)); });
    m_comparisons->installEventFilter(this);

    auto* lower = new QHBoxLayout;
    auto* amountFrame = MakeControl<QGroupBox>(this, kAmountFrame);
    auto* amount = new QHBoxLayout(amountFrame);
    m_amount = MakeControl<QLineEdit>(amountFrame, kAmount);
    m_amount->setMaxLength(4);
    m_amount->setFixedWidth(m_amount->fontMetrics().horizontalAdvance("00.00") + 16);
    m_amount->installEventFilter(this);
    amount->addWidget(m_amount);
    amount->addWidget(new QLabel("hPa", amountFrame));
    amount->addStretch(1);
    lower->addWidget(amountFrame, 1, Qt::AlignTop);

    auto* pictureFrame = MakeControl<QGroupBox>(this, kPictureFrame);
    auto* picture = new QVBoxLayout(pictureFrame);
    m_picture = new CDynamicPicture(pictureFrame);
    m_picture->setObjectName(QString::number(kPicture));
    picture->addWidget(m_picture);
    lower->addWidget(pictureFrame);
    outer->addLayout(lower);

    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter11-5");
    m_cancelButton = buttons.cancel;
    m_helpButton = buttons.help;
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OnOK(); });
}

void CPresureTendencyDlg::SetTexts() {
    const bool japanese = m_app.settings.Language == 1;
    SetCaptionText(this, japanese ? msg::PressureTendencyTitleJapanese : msg::PressureTendencyTitleEnglish,
                   m_app);
    // The ids 10900 to 10908 include the type frame, whose title fillTypes sets afterwards from
    // the comparison lines, so those are refilled in between. The accessible names below are read
    // back from the captions and must also come later.
    ApplyCaptionBlock(this, kFrame, kHelp, 9, m_app);
    QStringList comparisons;
    for (int i = 0; i < 4; ++i)
        comparisons << QString::fromStdString(
            m_app.LoadText((japanese ? kComparisonJapanese : kComparisonEnglish) + i));
    RefillList(m_comparisons, comparisons, m_choice.comparison);
    FitListHeight(m_comparisons, 4);
    fillTypes();
    m_comparisons->setAccessibleName(findChild<QPushButton*>(QString::number(kComparisonHeader))->text());
    m_types->setAccessibleName(findChild<QPushButton*>(QString::number(kTypeHeader))->text());
    m_amount->setAccessibleName(findChild<QGroupBox*>(QString::number(kAmountFrame))->title());
}

// The type lines of the comparison chosen, the type of the choice current;
// the frame round them is captioned with the comparison.
void CPresureTendencyDlg::fillTypes() {
    const bool japanese = m_app.settings.Language == 1;
    const int c = m_choice.comparison;
    QStringList lines;
    // kTypeStart has only three entries and the index is not checked, so the loop relies on
    // TendencyTypeCount giving 0 for -1 and for rows past 2.
    for (int i = 0; i < TendencyTypeCount(c); ++i)
        lines << QString::fromStdString(
            m_app.LoadText((japanese ? kTypeJapanese : kTypeEnglish) + kTypeStart[c] + i));
    RefillList(m_types, lines, m_choice.type);
    // The width stays that of the frame: the lines wrap to it.
    m_types->setMinimumWidth(0);
    // With an average character 7 pixels wide the list is 364 pixels wide; with a frame of 1 pixel
    // the text then wraps at 364 - 2 - 12 = 350.
    const int listWidth = m_types->fontMetrics().averageCharWidth() * 52;
    m_types->setFixedWidth(listWidth);
    m_types->setFixedHeight(m_types->fontMetrics().lineSpacing() * 7 + 2 * m_types->frameWidth() + 8);
    // Each line as tall as its text wrapped to the list's width.
    const int textWidth = listWidth - 2 * m_types->frameWidth() - 12;
    for (int i = 0; i < m_types->count(); ++i) {
        QListWidgetItem* item = m_types->item(i);
        const QRect r =
            m_types->fontMetrics().boundingRect(QRect(0, 0, textWidth, 1000), Qt::TextWordWrap, item->text());
        item->setSizeHint(QSize(textWidth, r.height() + 2));
    }
    // With no comparison chosen (-1) the frame takes the caption of the unknown line. The count
    // test below leaves the title empty while the comparison list has no such line.
    const int captioned = c >= 0 && c < 4 ? c : kUnknown;
    m_typeFrame->setTitle(
        m_comparisons->count() > captioned ? m_comparisons->item(captioned)->text().trimmed() : QString());
}

void CPresureTendencyDlg::onComparison(int row) {
    // Row and type are stored first, because fillTypes and showPicture work from m_choice. A
    // picked comparison that has no types gets type -1.
    m_choice.comparison = row;
    // While the screen opens the type of the form's a stays; a comparison
    // the officer picks starts from its first type.
    if (!m_opening) m_choice.type = TendencyTypeCount(row) > 0 ? 0 : -1;
    fillTypes();
    showPicture();
}

void CPresureTendencyDlg::onType(int row) {
    m_choice.type = row;
    showPicture();
}

// With no comparison, or a known one without a type, the picture keeps what it last showed.
void CPresureTendencyDlg::showPicture() {
    // Unknown shows the blank chart at once, whichever way it was chosen.
    if (m_choice.comparison == kUnknown || (m_choice.comparison >= 0 && m_choice.type >= 0)) {
        m_picture->set(m_choice.comparison, m_choice.type);
        m_picture->update();
    }
}

bool CPresureTendencyDlg::eventFilter(QObject* watched, QEvent* event) {
    // Coming back to the comparison list while unknown is chosen empties the type list and blanks
    // the chart; the event then goes on to the list as usual.
    if (watched == m_comparisons && event->type() == QEvent::FocusIn && m_choice.comparison == kUnknown) {
        m_types->clear();
        m_picture->set(kUnknown, 0);
        m_picture->update();
    }
    if (watched == m_amount && event->type() == QEvent::FocusOut) {
        // The conditions are worked out first, then the amount gets its FocusOut, and only then
        // does the check run, since it may open a message box and set the focus back. Returning
        // true prevents a second delivery.
        auto* focus = static_cast<QFocusEvent*>(event);
        const bool check =
            !m_inRefusal && LeavesField(focus) && !FocusTakenByPress(focus, {m_cancelButton, m_helpButton});
        QWidget* pressed = ButtonTakingFocus(focus);
        watched->event(event);
        if (check && !CheckAmount()) m_spentPress.Arm(pressed);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// An id of 0 refuses without a message, for a question the user has already answered. m_inRefusal
// keeps a FocusOut that comes while the focus is put back from starting another check.
void CPresureTendencyDlg::refuseAmount(int id) {
    if (id) m_app.ShowErrorBox("", id);
    const bool was = std::exchange(m_inRefusal, true);
    m_amount->setFocus(Qt::OtherFocusReason);
    m_amount->selectAll();
    m_inRefusal = was;
}

// An error refuses at once; a question refuses only on an answer other than 6. Either way the
// focus goes back to the amount with its text selected.
bool CPresureTendencyDlg::amountPasses(const std::string& a, const std::string& ppp) {
    const TendencyAmountVerdict v = CheckTendencyAmountOnScreen(a, ppp);
    if (v.error) {
        refuseAmount(v.error);
        return false;
    }
    if (v.question && m_app.AskYesNo(v.question) != 6) {
        refuseAmount(0);
        return false;
    }
    return true;
}

bool CPresureTendencyDlg::CheckAmount() {
    const std::string ppp = WithoutBlanks(m_amount->text().toStdString());
    // An empty amount may be left without a message; OnOK has no such exit and puts it to the
    // shape test.
    if (ppp.empty()) return true;
    if (!TendencyAmountShapeValid(ppp)) {
        refuseAmount(msg::TendencyAmountOutOfRange);
        return false;
    }
    // Left on its own the amount meets only its range: a is judged at OK.
    if (!amountPasses("/", ppp)) return false;
    // The shown form is written back only after the checks have passed, so a refused text stays as
    // typed for correcting.
    m_amount->setText(QString::fromStdString(TendencyAmountShown(ppp)));
    return true;
}

void CPresureTendencyDlg::OnOK() {
    const std::string a = TendencyCode(m_choice, m_a);
    const std::string ppp = WithoutBlanks(m_amount->text().toStdString());
    // The checks run again here because an amount whose field never lost the focus has not been
    // through CheckAmount, and because the range can now be judged with the chosen a in place of
    // "/".
    if (!TendencyAmountShapeValid(ppp)) {
        refuseAmount(msg::TendencyAmountOutOfRange);
        return;
    }
    if (!amountPasses(a, ppp)) return;
    // Reached only when the amount has passed, so a refused OK leaves the accepted values as they
    // were.
    m_accepted.a = a;
    m_accepted.ppp = ppp;
    accept();
}

/*
 * Collects five readings as texts, checks them and shows the true wind they give while they are
 * being typed. A change in an edit runs recompute(), which judges the fields without any message
 * and feeds the diagram and the figure in the legend. Leaving an edit, or pressing OK, runs
 * CheckEdit(), which does report an error and takes the focus back. OnOK() copies the texts into
 * m_accepted only after all five checks have passed, so until then values() still returns what the
 * dialog was opened with.
 */
#include "screens/qt/CLookWindDlg.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <utility>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "core/NumberText.h"
#include "screens/qt/PickerWidgets.h"
#include "screens/qt/WindPictures.h"

namespace {
// The five captions from 30000 must run in the order of the ApparentEdit values, because they are
// reached as kHeadingCaption plus the index of the edit.
enum Id {
    kHeadingCaption = 30000,  // to 30004, beside the five edits
    kTrueWindLabel = 30005,
    kApparentWindLabel = 30006,
    kShipMovementLabel = 30007,
    kOk = 30008,
    kCancel = 30009,
    kHelp = 30010,
    kGuide = 30011,
    kDiagram = 245,
};

// A small square of a legend colour.
QLabel* swatch(QWidget* parent, const QColor& colour) {
    auto* s = new QLabel(parent);
    s->setFixedSize(22, 6);
    s->setStyleSheet(QString("background: %1; border-radius: 2px;").arg(colour.name()));
    return s;
}
}  // namespace

CLookWindDlg::CLookWindDlg(CDeruridaApp& app, const ApparentWindValues& values, QWidget* parent)
    : QDialog(parent), m_app(app), m_accepted(values) {
    setObjectName("244");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    const ApparentReadings r{values.heading, values.course, values.shipSpeed, values.apparentDirection,
                             values.apparentSpeed};
    // A setText() that changes an edit already runs recompute() through textChanged, and that
    // reads all five edits and the captions, so buildLayout() must be finished by now.
    for (ApparentEdit e : kApparentEdits) edit(e)->setText(QString::fromStdString(r.of(e)).trimmed());
    SetTexts();
    recompute();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this] { SetTexts(); });
}

QWidget* CLookWindDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void CLookWindDlg::buildLayout() {
    auto* outer = new QVBoxLayout(this);
    auto* guide = MakeControl<QLabel>(this, kGuide);
    guide->setWordWrap(true);
    outer->addWidget(guide);

    auto* body = new QHBoxLayout;
    auto* picture = new QVBoxLayout;
    m_diagram = MakeControl<WindDiagram>(this, kDiagram);
    picture->addWidget(m_diagram, 1);
    auto* legend = new QGridLayout;
    const struct {
        int id;
        QColor colour;
    } legendRows[] = {{kTrueWindLabel, windcolour::True()},
                      {kApparentWindLabel, windcolour::Apparent()},
                      {kShipMovementLabel, windcolour::Ship()}};
    int row = 0;
    for (const auto& l : legendRows) {
        legend->addWidget(swatch(this, l.colour), row, 0, Qt::AlignVCenter);
        legend->addWidget(MakeControl<QLabel>(this, l.id), row, 1);
        ++row;
    }
    m_trueWindValue = new QLabel(this);
    m_trueWindValue->setObjectName("trueWindValue");
    QFont bold = m_trueWindValue->font();
    bold.setBold(true);
    m_trueWindValue->setFont(bold);
    // Row 0 is the true wind row because legendRows starts with it; reordering that table would
    // put the figure beside another caption.
    legend->addWidget(m_trueWindValue, 0, 2);
    legend->setColumnStretch(2, 1);
    picture->addLayout(legend);
    body->addLayout(picture, 1);

    auto* edits = new QGridLayout;
    for (ApparentEdit e : kApparentEdits) {
        const int i = static_cast<int>(e);
        m_edits[i] = MakeControl<QLineEdit>(this, ApparentEditId(e));
        m_edits[i]->setMaxLength(ApparentEditLength(e));
        m_edits[i]->setFixedWidth(m_edits[i]->fontMetrics().horizontalAdvance("0000000") + 12);
        m_edits[i]->setAlignment(Qt::AlignRight);
        m_edits[i]->installEventFilter(this);
        // The diagram follows every key: the officer sees the true wind
        // before he leaves the edit.
        connect(m_edits[i], &QLineEdit::textChanged, this, [this] { recompute(); });
        edits->addWidget(m_edits[i], i, 0);
        edits->addWidget(MakeControl<QLabel>(this, kHeadingCaption + i), i, 1);
    }
    // Row 5 is the empty one below edits 0 to 4 and takes the spare height, which keeps the edits
    // together at the top.
    edits->setRowStretch(5, 1);
    body->addSpacing(12);
    body->addLayout(edits);
    outer->addLayout(body, 1);

    const ScreenButtons buttons = AddScreenButtons(this, outer, kOk, kCancel, kHelp, &m_app, "Capter11-9");
    // Kept for eventFilter(), which has to tell a press on these two from the other ways of
    // leaving an edit.
    m_cancelButton = buttons.cancel;
    m_helpButton = buttons.help;
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OnOK(); });
}

void CLookWindDlg::SetTexts() {
    SetCaptionText(this, m_app.settings.Language == 1 ? 30024 : 30025, m_app);
    ApplyCaptionBlock(this, kHeadingCaption, kGuide, 12, m_app);
    for (ApparentEdit e : kApparentEdits) {
        const int i = static_cast<int>(e);
        edit(e)->setAccessibleName(findChild<QLabel*>(QString::number(kHeadingCaption + i))->text());
    }
    // The unit in the true wind figure is cut out of a caption, so the figure is built again once
    // the captions are in the new language.
    recompute();
}

ApparentReadings CLookWindDlg::current() const {
    ApparentReadings r;
    for (ApparentEdit e : kApparentEdits) r.of(e) = edit(e)->text().trimmed().toStdString();
    return r;
}

// Works on the texts as they stand and leaves the edits alone. The ship and the apparent wind are
// flagged only when their own fields are filled and free of errors and a heading is known. The
// numbers are filled in regardless, so the flags must be looked at first.
void CLookWindDlg::recompute() {
    const ApparentReadings r = current();
    m_trueWind = TrueWindOfScreen(r);
    WindDiagram::Vectors v;
    const ApparentCheck heading = CheckApparentEdit(ApparentEdit::Heading, r.heading);
    const ApparentCheck course = CheckApparentEdit(ApparentEdit::Course, r.course);
    const ApparentCheck ship = CheckApparentEdit(ApparentEdit::ShipSpeed, r.shipSpeed);
    const ApparentCheck dir = CheckApparentEdit(ApparentEdit::ApparentDirection, r.apparentDirection);
    const ApparentCheck speed = CheckApparentEdit(ApparentEdit::ApparentSpeed, r.apparentSpeed);
    // Heading and course stand in for each other when one is blank: with no heading and a course
    // of 090, both angles are taken from 090. With both blank, steered is empty and headingKnown
    // stays false. An error in either field also makes it false, even if the other is good.
    const std::string& steered = r.heading.empty() ? r.course : r.heading;
    const std::string& made = r.course.empty() ? r.heading : r.course;
    const bool headingKnown = !steered.empty() && heading.error == 0 && course.error == 0;
    v.headingDeg = numtext::LeadingInt(steered);
    v.courseDeg = numtext::LeadingInt(made);
    v.ship = headingKnown && !r.shipSpeed.empty() && ship.error == 0;
    v.shipKt = numtext::LeadingDouble(r.shipSpeed);
    v.apparent = headingKnown && !r.apparentDirection.empty() && !r.apparentSpeed.empty() && dir.error == 0 &&
                 speed.error == 0;
    v.apparentFromBowDeg = numtext::LeadingDouble(r.apparentDirection);
    v.apparentKt = numtext::LeadingDouble(r.apparentSpeed);
    v.trueWind = m_trueWind.computed;
    v.trueFromDeg = m_trueWind.directionDeg;
    v.trueKt = m_trueWind.speedKt;
    m_diagram->SetVectors(v);
    // Without a result the label is emptied, so that it does not go on showing the figure of
    // earlier texts.
    if (!m_trueWind.computed) {
        m_trueWindValue->clear();
        return;
    }
    // The knot as the speed captions name it ("knots Wind speed", "ノット　視風速").
    QString unit = findChild<QLabel*>(QString::number(kHeadingCaption + 4))->text();
    // Keeps what stands before the first space, ordinary or full-width, so "knots Wind speed"
    // gives "knots".
    unit = unit.section(QRegularExpression(QStringLiteral("[ \u3000]")), 0, 0);
    // A calm has no direction, so speed 0 is shown with 000 whatever directionDeg holds.
    const QString direction =
        m_trueWind.speedKt == 0
            ? QStringLiteral("000")
            : QString::fromStdString(numtext::FormatInt(m_trueWind.directionDeg, 3, true));
    m_trueWindValue->setText(
        QStringLiteral("%1\u00b0  %2 %3").arg(direction).arg(m_trueWind.speedKt).arg(unit));
}

// Turns the loss of focus of one of the five edits into a check of its text; other events take the
// normal path.
bool CLookWindDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* line = qobject_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::FocusOut && line) {
        for (ApparentEdit e : kApparentEdits) {
            if (edit(e) != line) continue;
            auto* focus = static_cast<QFocusEvent*>(event);
            // Cancel and Help still work while an edit holds a wrong text.
            const bool check = !m_inRefusal && LeavesField(focus) &&
                               !FocusTakenByPress(focus, {m_cancelButton, m_helpButton});
            QWidget* pressed = ButtonTakingFocus(focus);
            // The edit handles its focus loss first, because the check may open a message box and
            // move the focus again. Returning true below keeps the event from being delivered a
            // second time.
            watched->event(event);
            if (check && !CheckEdit(e)) m_spentPress.Arm(pressed);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// On an error the text is left as typed but fully selected, so the next key replaces it. On
// success the edit takes over the text the rule returned, which may differ from what was typed.
bool CLookWindDlg::CheckEdit(ApparentEdit e) {
    QLineEdit* box = edit(e);
    const ApparentCheck c = CheckApparentEdit(e, box->text().trimmed().toStdString());
    if (c.error != 0) {
        m_app.ShowErrorBox("", c.error);
        // Restored to its former value and not to false, so a nested refusal cannot lift the guard
        // of an outer one.
        const bool was = std::exchange(m_inRefusal, true);
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        m_inRefusal = was;
        return false;
    }
    const QString text = QString::fromStdString(c.text);
    // Equal texts are left alone, since setText() would move the cursor and drop the selection and
    // the undo history.
    if (box->text() != text) box->setText(text);
    return true;
}

void CLookWindDlg::OnOK() {
    // Stops at the first refused edit, which then has the focus; the later ones are not checked
    // and m_accepted stays untouched.
    for (ApparentEdit e : kApparentEdits)
        if (!CheckEdit(e)) return;
    // Read only after the checks, since they may have rewritten the edits.
    const ApparentReadings r = current();
    m_accepted.heading = r.heading;
    m_accepted.course = r.course;
    m_accepted.shipSpeed = r.shipSpeed;
    m_accepted.apparentDirection = r.apparentDirection;
    m_accepted.apparentSpeed = r.apparentSpeed;
    accept();
}

#include "form/qt/DeruridaDlgWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <utility>

#include "app/CDeruridaApp.h"
#include "app/qt/CShowStatusDlg.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "files/qt/CLogCheckDlg.h"
#include "files/qt/QtCopyScreens.h"
#include "form/AuxScreenDispatch.h"
#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "form/ReportCorrection.h"
#include "form/SaveCommand.h"
#include "form/TemperatureChecks.h"
#include "form/qt/CFocusEdit.h"
#include "form/qt/CHour3ErrorDlg.h"
#include "form/qt/CMyCheckBox.h"
#include "form/qt/CSaveErrorInfoDlg.h"
#include "form/qt/CaptionControls.h"
#include "form/qt/FormMenus.h"
#include "form/qt/QtAuxScreens.h"
#include "form/qt/QtPrintScreens.h"
#include "form/qt/ReportCorrectionScreen.h"
#include "form/qt/ShipSettingsScreens.h"
#include "form/qt/VersionDlg.h"
#include "resources/MessageIds.h"

namespace {

constexpr int kExitCommand = 32793, kSaveCommand = 32794, kJapaneseCommand = 32798, kEnglishCommand = 32799;
constexpr int kFixedDataCommand = 32795, kItemsCommand = 32796, kVersionCommand = 32811;
constexpr int kCheckLogbookCommand = 32830;

// The help files of the Help menu, opened at their start page.
const std::map<int, const char*> kHelpFiles = {
    {32800, "Zerudi"},        {32801, "WeatherCode"}, {32803, "Cloud"},    {32804, "BeaufortScale"},
    {32805, "ServicesofPMO"}, {32813, "Correction"},  {32802, "Inmarsat"}, {32815, "VOSClim"},
};

// The words that tell apart the fields of a frame without captions of their own.
struct AccessibleWords {
    int id;
    const char* english;
    const char* japanese;
};
const AccessibleWords kFieldWords[] = {
    {fid::LatDeg, "degrees", "度"},
    {fid::LatMin, "minutes", "分"},
    {fid::LonDeg, "degrees", "度"},
    {fid::LonMin, "minutes", "分"},
};

bool isTracked(const QWidget* w) {
    return qobject_cast<const CFocusEdit*>(w) || qobject_cast<const CMyCheckBox*>(w);
}

int idOf(const QWidget* w) {
    return w ? w->objectName().toInt() : 0;
}

}  // namespace

DeruridaDlgWindow::DeruridaDlgWindow(CDeruridaApp& app, QWidget* parent) : QDialog(parent), m_app(app) {
    setObjectName(QStringLiteral("102"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    buildControls();
    // One line of text under the form says what the last Save wrote.
    m_statusLine = new QLabel(this);
    m_statusLine->setObjectName(QStringLiteral("statusLine"));
    m_statusLine->setFixedHeight(m_statusLine->fontMetrics().height());
    const int indent = m_body->layout() ? m_body->layout()->contentsMargins().left() : 0;
    m_statusLine->setContentsMargins(indent, 0, indent, 0);  // in line with the frames above
    if (auto* outer = qobject_cast<QVBoxLayout*>(layout())) outer->addWidget(m_statusLine);
    m_logic = std::make_unique<CDeruridaDlg>(app, *this);
    connectControls();
    m_logic->silent = false;
    m_busyDisplay = std::make_unique<QtBusyDisplay>(this);
    m_logic->SetBusyDisplay(m_busyDisplay.get());
    m_qtAuxScreens = std::make_unique<QtAuxScreens>(app, this);
    SetAuxScreens(*m_qtAuxScreens);
    connect(this, &DeruridaDlgWindow::auxScreenRequested, this,
            [this](int, int source) { m_auxDispatch->Request(source); });

    m_findingsScreen = std::make_unique<QtFindingsScreen>(app, this);
    m_messageListScreen = std::make_unique<QtMessageListScreen>(this);
    m_logic->messageListScreen = m_messageListScreen.get();
    m_saveCommand = std::make_unique<SaveCommand>(*m_logic, *m_findingsScreen);
    SetCommand(kSaveCommand, [this] { m_saveCommand->Save(); });
    // The form closes only when the exit check lets it; closing ends the program.
    SetCommand(kExitCommand, [this] {
        if (m_saveCommand->Exit()) done(QDialog::Accepted);
    });
    SetCommand(cmd::CorrectReports, [this] {
        QtReportCorrectionScreen screen(m_app, this);
        CorrectReportsCommand(*m_logic, *m_saveCommand, screen);
    });
    m_shipScreens = std::make_unique<QtShipSettingsScreens>(app, this);
    SetCommand(kFixedDataCommand, [this] { FixedDataCommand(*m_logic, *m_shipScreens); });
    SetCommand(kItemsCommand, [this] { ObservationItemsCommand(*m_logic, *m_shipScreens); });
    SetCommand(cmd::VosClim, [this] { VosClimCommand(*m_logic, *m_shipScreens); });
    SetCommand(cmd::PrintSelectedReport, [this] {
        QtPrintScreens screens(m_app, this);
        PrintSelectedReportCommand(*m_logic, screens);
    });
    SetCommand(cmd::PrintAllReports, [this] {
        QtPrintScreens screens(m_app, this);
        PrintAllReportsCommand(*m_logic, screens);
    });
    SetCommand(cmd::PrintLogbook, [this] {
        QtPrintScreens screens(m_app, this);
        PrintLogbookCommand(*m_logic, screens);
    });
    SetCommand(kVersionCommand, [this] {
        VersionDlg box(m_app, this);
        box.exec();
    });
    SetCommand(kCheckLogbookCommand, [this] {
        CLogCheckDlg screen(m_app, this);
        screen.exec();
    });
    SetCommand(kCopyReportsCommand, [this] { QtCopyCommands(m_app, this).CopyReport(); });
    SetCommand(kCopyLogbookCommand, [this] { QtCopyCommands(m_app, this).CopyLogbook(); });
    SetCommand(kJapaneseCommand, [this] { SwitchLanguage(1); });
    SetCommand(kEnglishCommand, [this] { SwitchLanguage(0); });
    for (const auto& [command, file] : kHelpFiles)
        SetCommand(command, [this, file = file] { m_app.ShowHelpTopic(file, "", ""); });
    SetTexts();

    // Accelerator table 243: the keys are taken, so that nothing else acts on them.
    for (const Accelerator& a : BuiltinMenus().accelerators) {
        if (a.table != kFormAccelerators) continue;
        auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(a.keys)), this);
        const int command = a.command;
        connect(shortcut, &QShortcut::activated, this, [this, command] { runCommand(command); });
    }
}

DeruridaDlgWindow::~DeruridaDlgWindow() {
    // The controls outlive this part of the window (QWidget deletes them) and
    // lose the focus on the way: nothing of theirs may reach the form now.
    for (auto& [id, widget] : m_controls) widget->disconnect(this);
    // The form's logic keeps a pointer to the busy display; it goes first.
    m_logic->SetBusyDisplay(nullptr);
    m_logic->messageListScreen = nullptr;
}

void DeruridaDlgWindow::openNewObservation() {
    m_logic->openNewObservation();
}

QWidget* DeruridaDlgWindow::control(int id) const {
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

void DeruridaDlgWindow::connectControls() {
    for (auto& [id, widget] : m_controls) {
        if (auto* edit = qobject_cast<CFocusEdit*>(widget)) {
            connect(edit, &CFocusEdit::focusEntered, this, [this](CFocusEdit* e, Qt::FocusReason reason) {
                if (reason != Qt::PopupFocusReason) m_focusInGroupPanel = e->InGroupPanel();
                onFocusEntered(e->id(), reason);
            });
            connect(edit, &CFocusEdit::focusLeft, this,
                    [this](CFocusEdit* e, Qt::FocusReason reason) { onFocusLeft(e->id(), reason, false); });
            const int edited = id;
            connect(edit, &QLineEdit::textEdited, this, [this, edited] { m_logic->OnEdited(edited); });
            const int source = id;
            connect(edit, &CFocusEdit::auxScreenRequested, this,
                    [this, source](int screen) { emit auxScreenRequested(screen, source); });
        } else if (auto* hemisphere = qobject_cast<CMyCheckBox*>(widget)) {
            connect(hemisphere, &CMyCheckBox::focusEntered, this,
                    [this](CMyCheckBox* b, Qt::FocusReason reason) { onFocusEntered(b->id(), reason); });
            connect(hemisphere, &CMyCheckBox::focusLeft, this,
                    [this](CMyCheckBox* b, Qt::FocusReason reason) { onFocusLeft(b->id(), reason, true); });
        }
        // Hemisphere, loading state and "Freeze": a click is checked at once.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const int buttonId = id;
            connect(button, &QAbstractButton::clicked, this, [this, buttonId] {
                m_logic->OnEdited(buttonId);
                // "Freeze" turns the iced-bulb mark over and checks the wet bulb again.
                if (buttonId == fid::Freeze)
                    FreezeClicked(*m_logic);
                else
                    m_logic->CheckField(buttonId);
            });
        }
    }
}

// ---- Texts -----------------------------------------------------------------

void DeruridaDlgWindow::SetTexts() {
    const ProgramSettings& s = m_app.settings;
    const bool japanese = s.JapaneseSystem && s.Language == 1;
    SetCaptionText(this, japanese ? msg::FormTitleJapanese : msg::FormTitleEnglish, m_app);
    ApplyCaptionBlock(this, 11000, 11073, 74, m_app);

    auto setButton = [this](int id, const char* text) {
        auto* button = static_cast<QAbstractButton*>(control(id));
        button->setText(QString::fromUtf8(text));
        button->setAccessibleName(button->text());
    };
    setButton(fid::FullLoad, japanese ? "満載時" : "At full load");
    setButton(fid::InBallast, japanese ? "空船時" : "In ballast");
    // The humidity frame has two caption lines in English; a frame title has
    // one line, so they are shown side by side.
    auto* humidity = static_cast<QGroupBox*>(control(39020));
    humidity->setTitle(japanese ? QStringLiteral("相対湿度(RH)") : QStringLiteral("Relative humidity"));
    humidity->setAccessibleName(humidity->title());

    setUnitTexts();
    setAccessibleNames();
    buildMenu();
}

void DeruridaDlgWindow::setUnitTexts() {
    // Single-byte signs where the system cannot switch to Japanese, the
    // double-byte ones of the Japanese system's fonts otherwise.
    const bool singleByte = !m_app.settings.JapaneseSystem;
    for (const UnitLabel& u : m_units) {
        switch (u.unit) {
            case Unit::Degree:
                u.label->setText(QStringLiteral("°"));
                break;
            case Unit::Minute:
                u.label->setText(singleByte ? QStringLiteral("'") : QStringLiteral("′"));
                break;
            case Unit::Celsius:
                u.label->setText(singleByte ? QStringLiteral("°C") : QStringLiteral("℃"));
                break;
            case Unit::Fixed:
                break;
        }
    }
}

// An edit box is named by the caption of its frame and of its field
// ("Latitude degrees", "True wind Speed"), in the language in force.
void DeruridaDlgWindow::setAccessibleNames() {
    const bool japanese = m_app.settings.Language == 1;
    for (auto& [id, widget] : m_controls) {
        auto* edit = qobject_cast<QLineEdit*>(widget);
        if (!edit) continue;
        QStringList words;
        for (QWidget* p = edit->parentWidget(); p && p != m_body; p = p->parentWidget())
            if (auto* frame = qobject_cast<QGroupBox*>(p); frame && !frame->title().isEmpty()) {
                words << frame->title();
                break;
            }
        if (auto it = m_captionOf.find(id); it != m_captionOf.end()) words << it->second->text();
        for (const AccessibleWords& w : kFieldWords)
            if (w.id == id) words << QString::fromUtf8(japanese ? w.japanese : w.english);
        edit->setAccessibleName(words.join(u' ').replace(u'\n', u' ').simplified());
    }
}

// ---- Menus -----------------------------------------------------------------

void DeruridaDlgWindow::buildMenu() {
    const ProgramSettings& s = m_app.settings;
    const int menu = !s.JapaneseSystem ? kMenuEnglishOnly : s.Language == 0 ? kMenuEnglish : kMenuJapanese;
    m_actions = FillMenuBar(m_menuBar, menu);
    // The item of the language in force is taken out of its menu.
    if (s.JapaneseSystem) {
        const int own = s.Language == 0 ? kEnglishCommand : kJapaneseCommand;
        if (QAction* action = menuAction(own)) {
            for (QObject* o : action->associatedObjects())
                if (auto* w = qobject_cast<QWidget*>(o)) w->removeAction(action);
            m_actions.erase(own);
            action->deleteLater();
        }
    }
    for (auto& [command, action] : m_actions) {
        const int id = command;
        connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
    }
    applyMenuStates();
}

void DeruridaDlgWindow::applyMenuStates() {
    for (auto& [command, action] : m_actions) {
        auto wanted = m_menuWanted.find(command);
        action->setEnabled(m_commands.count(command) && (wanted == m_menuWanted.end() || wanted->second));
    }
}

QAction* DeruridaDlgWindow::menuAction(int commandId) const {
    auto it = m_actions.find(commandId);
    return it == m_actions.end() ? nullptr : it->second;
}

void DeruridaDlgWindow::SetCommand(int commandId, std::function<void()> handler) {
    m_commands[commandId] = std::move(handler);
    applyMenuStates();
}

void DeruridaDlgWindow::runCommand(int commandId) {
    auto it = m_commands.find(commandId);
    if (it == m_commands.end()) return;
    // While a command runs, a field check set off by the focus leaving for a
    // screen skips the position check and the tendency fill.
    m_logic->menuCommand = true;
    const std::function<void()> handler = it->second;
    handler();
    m_logic->menuCommand = false;
}

void DeruridaDlgWindow::SwitchLanguage(int language) {
    ProgramSettings& s = m_app.settings;
    if (!s.JapaneseSystem || s.Language == language) return;
    s.Language = language;
    // The new menu keeps the states the set-up check gave: a locked form must
    // not offer Save or Correct because its menu was reloaded.
    m_menuWanted[cmd::VosClim] = VosClimCommandEnabled(*m_logic);
    SetTexts();
    m_logic->RefreshStatus();
    LanguageEvents::Instance().Announce(language);
}

// ---- The view --------------------------------------------------------------

std::string DeruridaDlgWindow::Text(int id) const {
    auto* edit = qobject_cast<QLineEdit*>(control(id));
    return edit ? edit->text().toStdString() : std::string();
}

void DeruridaDlgWindow::SetText(int id, const std::string& text) {
    auto* edit = qobject_cast<QLineEdit*>(control(id));
    if (!edit) return;
    const QString t = QString::fromStdString(text);
    // setText() clears the modified mark: only a changed text is written.
    if (edit->text() != t) edit->setText(t);
}

bool DeruridaDlgWindow::Enabled(int id) const {
    QWidget* w = control(id);
    return w && w->isEnabled();
}

void DeruridaDlgWindow::enableField(int id, bool enabled) {
    if (QWidget* w = control(id)) w->setEnabled(enabled);
}

void DeruridaDlgWindow::SetReadOnly(int id, bool readOnly) {
    if (auto* edit = qobject_cast<QLineEdit*>(control(id))) edit->setReadOnly(readOnly);
}

bool DeruridaDlgWindow::ReadOnly(int id) const {
    auto* edit = qobject_cast<QLineEdit*>(control(id));
    return edit && edit->isReadOnly();
}

bool DeruridaDlgWindow::Modified(int id) const {
    auto* edit = qobject_cast<QLineEdit*>(control(id));
    return edit && edit->isModified();
}

void DeruridaDlgWindow::SetModified(int id, bool modified) {
    if (auto* edit = qobject_cast<QLineEdit*>(control(id))) edit->setModified(modified);
}

bool DeruridaDlgWindow::Checked(int id) const {
    auto* button = qobject_cast<QAbstractButton*>(control(id));
    return button && button->isChecked();
}

void DeruridaDlgWindow::SetChecked(int id, bool checked) {
    auto* button = qobject_cast<QAbstractButton*>(control(id));
    if (!button || button->isChecked() == checked) return;
    // A radio button of a pair cannot be unchecked by itself: "none" is a
    // state of the form (no loading state chosen).
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(exclusive);
}

void DeruridaDlgWindow::focusField(int id) {
    QWidget* w = control(id);
    if (!w || !w->isEnabled()) return;
    if (isActiveWindow()) {
        // Qt sends the focus-out and focus-in events inside setFocus().
        w->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Inactive (a box just closed, or not yet shown): Qt only remembers the
    // focus for later, so the leave and enter handlers run here, at once.
    w->setFocus(Qt::OtherFocusReason);
    if (isTracked(w) && id == m_current) return;
    if (m_current) {
        const int old = std::exchange(m_current, 0);
        const QWidget* oldWidget = control(old);
        if (!(qobject_cast<const CMyCheckBox*>(oldWidget) && m_logic->silent)) m_logic->OnLeave(old);
        if (m_current || focusWidget() != w) return;  // the check put the focus back on its own field
    }
    if (!isTracked(w)) return;
    m_current = id;
    m_logic->OnEnter(id);
}

int DeruridaDlgWindow::Focus() const {
    QWidget* f = focusWidget();
    const int id = idOf(f);
    return f && control(id) == f ? id : 0;
}

void DeruridaDlgWindow::SetMenuEnabled(int commandId, bool enabled) {
    m_menuWanted[commandId] = enabled;
    applyMenuStates();
}

void DeruridaDlgWindow::SetAllControlsEnabled(bool enabled) {
    m_body->setEnabled(enabled);
}

void DeruridaDlgWindow::SetStatusLine(const std::string& text) {
    m_statusLine->setText(QString::fromStdString(text));
}

// ---- Focus -----------------------------------------------------------------

// The focus as the form sees it moves only inside the form: a box or a menu
// taking the keyboard for a while is not leaving the field.
void DeruridaDlgWindow::onFocusEntered(int id, Qt::FocusReason reason) {
    if (reason == Qt::PopupFocusReason || id == m_current) return;
    if (m_current) {
        // The focus moved while the window was inactive: the field it left is
        // checked now, before the new one is entered.
        const int old = std::exchange(m_current, 0);
        if (!(qobject_cast<const CMyCheckBox*>(control(old)) && m_logic->silent)) m_logic->OnLeave(old);
        if (m_current || focusWidget() != control(id)) return;
    }
    m_current = id;
    m_logic->OnEnter(id);
}

void DeruridaDlgWindow::onFocusLeft(int id, Qt::FocusReason reason, bool button) {
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    if (id != m_current) return;  // never entered: Qt moved the focus on before it arrived
    m_current = 0;
    // A hemisphere button repeats its click when it loses the focus, except in a silent batch.
    if (button && m_logic->silent) return;
    m_logic->OnLeave(id);
}

bool DeruridaDlgWindow::isGroupField(const QWidget* w) const {
    const int id = idOf(w);
    for (const GroupField& g : kGroupFields)
        if (g.id == id) return control(id) == w;
    return false;
}

QWidget* DeruridaDlgWindow::nextTabStop(QWidget* from, bool next) const {
    QWidget* w = from;
    for (;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from) return nullptr;
        if (!m_body->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() ||
            !w->isVisibleTo(this) || w->focusProxy())
            continue;
        // A pair of radio buttons is one stop: the checked one, or the first.
        if (auto* radio = qobject_cast<QRadioButton*>(w); radio && !radio->isChecked()) {
            bool otherChecked = false;
            for (QRadioButton* r :
                 radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                otherChecked = otherChecked || (r != radio && r->isChecked() && r->isEnabled());
            if (otherChecked) continue;
        }
        return w;
    }
}

// Tab runs through the element fields only, from the last back to the year;
// Shift+Tab in the year goes to the last enabled element field. The group
// panel, entered with the mouse, keeps Tab inside itself.
bool DeruridaDlgWindow::focusNextPrevChild(bool next) {
    QWidget* from = focusWidget();
    if (!from || !m_body->isAncestorOf(from)) return QDialog::focusNextPrevChild(next);
    QWidget* to = nextTabStop(from, next);
    if (!to) return true;
    const auto chainIndex = [this](const QWidget* w) {
        for (std::size_t i = 0; i < m_tabOrder.size(); ++i)
            if (m_tabOrder[i] == w) return static_cast<int>(i);
        return -1;
    };
    if (isGroupField(from)) {
        if (!isGroupField(to)) to = control(next ? fid::GYYGGiw : fid::GIceGroup);
    } else if (next) {
        if (isGroupField(to) || chainIndex(to) < chainIndex(from)) to = control(fid::Year);
    } else if (from == control(fid::Year) || isGroupField(to) || chainIndex(to) > chainIndex(from)) {
        to = nextTabStop(control(fid::GTransmit), false);
    }
    if (!to) return true;
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// ---- Keys and closing ------------------------------------------------------

void DeruridaDlgWindow::keyPressEvent(QKeyEvent* event) {
    // Enter and Escape neither close the form nor move the focus.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void DeruridaDlgWindow::mousePressEvent(QMouseEvent* event) {
    // The frames of a locked form are disabled and pass their clicks up to
    // here: the dispatcher then says what the set-up still lacks.
    if (event->button() == Qt::LeftButton && m_body && !m_body->isEnabled()) {
        const QPoint at = event->position().toPoint();
        m_auxDispatch->Click([this, at](int area) { return areaContains(area, at); });
    }
    QDialog::mousePressEvent(event);
}

bool DeruridaDlgWindow::areaContains(int area, QPoint at) const {
    const bool pressure = area == auxscreen::PressureUpper || area == auxscreen::PressureLower;
    const QWidget* w = control(pressure ? 11009 : area);
    if (!w || !w->isVisible()) return false;
    QRect r(w->mapTo(this, QPoint(0, 0)), w->size());
    if (pressure) {
        const int half = r.height() / 2;
        r = area == auxscreen::PressureUpper ? r.adjusted(0, 0, 0, -(r.height() - half - 1))
                                             : r.adjusted(0, half + 1, 0, 0);
    }
    return r.contains(at);
}

void DeruridaDlgWindow::closeEvent(QCloseEvent* event) {
    // The window's close box is the Exit command.
    event->ignore();
    runCommand(kExitCommand);
}

void DeruridaDlgWindow::onFrameClicked(ClickableFrame* frame, QPoint pos) {
    static const std::map<int, int> kFrameScreens = {
        {11000, 0},  {11017, 6},  {39020, auxscreen::Humidity},
        {11028, 7},  {11005, 1},  {11006, 1},
        {11033, 10}, {11037, 10}, {11041, 11},
        {11054, 19}, {11053, 15}, {11044, 14},
        {11049, 20}, {11043, 13}, {11042, 12},
        {11013, 5},  {11029, 9},  {11023, 8},
        {11020, 25},
    };
    int screen = -1, area = frame->id();
    if (frame->id() == 11009) {
        // The pressure frame at half its height: the reading and the sea-level
        // pressure above, the three-hour tendency below.
        const bool lower = pos.y() > frame->height() / 2;
        screen = lower ? 4 : 3;
        area = lower ? auxscreen::PressureLower : auxscreen::PressureUpper;
    } else if (auto it = kFrameScreens.find(frame->id()); it != kFrameScreens.end()) {
        screen = it->second;
    }
    if (screen >= 0) emit auxScreenRequested(screen, area);
}

void DeruridaDlgWindow::SetAuxScreens(IAuxScreens& screens) {
    m_auxDispatch = std::make_unique<AuxScreenDispatch>(*m_logic, screens);
}

#pragma once
// The observation form's window (dialog 102): the element fields in their
// frames, the group panel below them, the menu bar and the keyboard rules.
// The form's behaviour is the logic object it owns (CDeruridaDlg); the window
// is its view and tells it of every focus change, in the order Qt sends them.
#include <QDialog>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "form/FormView.h"
#include "form/MenuCommands.h"

class AuxScreenDispatch;
class CDeruridaApp;
class CDeruridaDlg;
class IAuxScreens;
class IFindingsScreen;
class IMessageListScreen;
class QtBusyDisplay;
class SaveCommand;
class CFocusEdit;
class ClickableFrame;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QMenuBar;
class QAction;

class DeruridaDlgWindow : public QDialog, public IFormView {
    Q_OBJECT
  public:
    explicit DeruridaDlgWindow(CDeruridaApp& app, QWidget* parent = nullptr);
    ~DeruridaDlgWindow() override;

    // The rest of the opening sequence: the set-up check (which may lock the
    // form and say what is missing) and a new observation.
    void openNewObservation();

    CDeruridaDlg& logic() { return *m_logic; }
    // Every control by its id (edits, buttons, frames, captions); nullptr when none.
    QWidget* control(int id) const;

    // Every text of the window from the string table in the language in
    // force: title, captions, unit labels, accessible names and the menu.
    void SetTexts();
    // The language commands: 1 Japanese, 0 English. Fields, record and group
    // panel are left as they are.
    void SwitchLanguage(int language);

    // A menu command's handler; an item without one stays greyed.
    void SetCommand(int commandId, std::function<void()> handler);
    QAction* menuAction(int commandId) const;
    QMenuBar* menuBar() const { return m_menuBar; }

    // The auxiliary screens the form opens (tests put their own in; the
    // window keeps its Qt screens otherwise).
    void SetAuxScreens(IAuxScreens& screens);
    AuxScreenDispatch& auxScreens() { return *m_auxDispatch; }

    // Whether the focus was last in the group panel (as the edit classes record it).
    bool FocusInGroupPanel() const { return m_focusInGroupPanel; }

    // IFormView
    std::string Text(int id) const override;
    void SetText(int id, const std::string& text) override;
    bool Enabled(int id) const override;
    void enableField(int id, bool enabled) override;
    void SetReadOnly(int id, bool readOnly) override;
    bool ReadOnly(int id) const override;
    bool Modified(int id) const override;
    void SetModified(int id, bool modified) override;
    bool Checked(int id) const override;
    void SetChecked(int id, bool checked) override;
    void focusField(int id) override;
    int Focus() const override;
    void SetMenuEnabled(int commandId, bool enabled) override;
    void SetAllControlsEnabled(bool enabled) override;
    void SetStatusLine(const std::string& text) override;

  signals:
    // An auxiliary screen asked for: F1 in a field (source = the field), or a
    // click on a frame or a clickable caption (source = that control; the
    // pressure frame's halves are auxscreen::PressureUpper and PressureLower).
    // The form's dispatcher answers it.
    void auxScreenRequested(int screen, int sourceId);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

  public slots:
    // Escape must not close the form; leaving goes through the Exit command.
    void reject() override {}

  private:
    enum class Unit { Degree, Minute, Celsius, Fixed };
    struct UnitLabel {
        QLabel* label;
        Unit unit;
    };

    // FormLayout.cpp: the window's layout, one builder per group of frames.
    void buildControls();
    QLayout* buildTimeAndPosition();
    QWidget* buildPressure();
    QLayout* buildTemperatures();
    QLayout* buildWind();
    QLayout* buildWaves();
    QLayout* buildSky();
    QLayout* buildIce();
    QWidget* buildGroupPanel();
    void buildTabOrder();
    void connectControls();
    void buildMenu();
    void applyMenuStates();
    void setUnitTexts();
    void setAccessibleNames();

    CFocusEdit* addEdit(int id, QWidget* parent);
    QLabel* addUnit(QWidget* parent, Unit unit, const char* fixed = "");
    ClickableFrame* addFrame(int id, QWidget* parent);
    QLabel* addCaption(int id, QWidget* parent);
    // A caption, its edit and its unit on row r of a frame's grid, from column c.
    void addRow(QGridLayout* grid, int r, int c, int captionId, int fieldId, Unit unit,
                const char* fixed = "");
    // One element of a frame's single row: its caption, field and unit.
    struct RowField {
        int captionId, fieldId;
        Unit unit = Unit::Fixed;
        const char* fixed = "";
    };
    // A frame whose elements stand in one row, a gap between them, the slack
    // at the right.
    ClickableFrame* addRowFrame(int frameId, QWidget* parent, std::initializer_list<RowField> fields);
    QWidget* addHemisphere(int id, const char* caption, QWidget* parent);

    void onFocusEntered(int id, Qt::FocusReason reason);
    void onFocusLeft(int id, Qt::FocusReason reason, bool button);
    void onFrameClicked(ClickableFrame* frame, QPoint pos);
    // Whether a click area (a frame, a half of the pressure frame, a caption)
    // holds the point, in the window's coordinates.
    bool areaContains(int area, QPoint at) const;
    QWidget* nextTabStop(QWidget* from, bool next) const;
    bool isGroupField(const QWidget* w) const;
    void runCommand(int commandId);

    CDeruridaApp& m_app;
    std::unique_ptr<CDeruridaDlg> m_logic;
    std::unique_ptr<IFindingsScreen> m_findingsScreen;
    std::unique_ptr<IMessageListScreen> m_messageListScreen;  // the re-check after a new observation time
    std::unique_ptr<SaveCommand> m_saveCommand;               // Save and Exit
    std::unique_ptr<IShipSettingsScreens> m_shipScreens;      // Fixed data, Observation item, VOSClim
    // The busy window over the form while the position check reads the sea map.
    std::unique_ptr<QtBusyDisplay> m_busyDisplay;
    std::unique_ptr<IAuxScreens> m_qtAuxScreens;       // the program's own screens
    std::unique_ptr<AuxScreenDispatch> m_auxDispatch;  // answers auxScreenRequested
    QWidget* m_body = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QLabel* m_statusLine = nullptr;  // under the form, outside the controls a locked form greys
    std::map<int, QWidget*> m_controls;
    std::map<int, QLabel*> m_captionOf;  // the caption in front of (or above) an edit box
    std::vector<UnitLabel> m_units;
    std::vector<QWidget*> m_tabOrder;
    std::map<int, QAction*> m_actions;
    std::map<int, bool> m_menuWanted;
    std::map<int, std::function<void()>> m_commands;
    int m_current = 0;  // the field whose enter handler ran last and that has not been left
    bool m_focusInGroupPanel = false;
};

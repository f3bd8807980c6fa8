#include "files/qt/CLogDiskSavePathDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "files/FolderPaths.h"
#include "files/qt/CCreateDir.h"
#include "files/qt/CDirectoryDrawList.h"
#include "files/qt/CDrvListBox.h"
#include "files/qt/CTlxSelectDlg.h"
#include "resources/MessageIds.h"

namespace {

constexpr int kModeField = 1827, kCurrentFolder = 1736, kTargetFolder = 1735, kChosenReport = 1889;
constexpr int kDriveList = 1761, kFolderTree = 1762, kCurrentLabel = 1891, kInstruction = 2202;
constexpr int kFrame = 2200, kDriveLabel = 2201, kFolderLabel = 2203, kTargetLabel = 2205;
constexpr int kArrow = 1896, kCreateFolder = 2204, kOk = 2206, kCancel = 2207;
// Entries 2200-2207 hold the Japanese captions, 2208-2215 the English ones.
constexpr int kEnglishCaptionOffset = 8;
constexpr int kOtherFolderPlease = msg::OtherCopyFolder, kSettingsNotWritten = msg::FolderSettingNotWritten;

struct ModeTexts {
    int titleJapanese, titleEnglish;
    const char* labelJapanese;
    const char* labelEnglish;
    const char* instructionJapanese;
    const char* instructionEnglish;
    const char* frameJapanese;
    const char* frameEnglish;
};

const ModeTexts kModeTexts[] = {
    {msg::ReportFolderTitleJapanese, msg::ReportFolderTitleEnglish, "現在の船舶気象報保存フォルダ",
     "Current folder to save weather reports", "「船舶気象報」を書き込むドライブ、フォルダを指定して下さい。",
     "Please specify the drive and the folder to save weather reports.", "保存ドライブ・フォルダ指定",
     "Specify the folder and drive to save"},
    {msg::LogbookFolderTitleJapanese, msg::LogbookFolderTitleEnglish, "現在の船舶気象観測表保存フォルダ",
     "Current folder to save marine meteorological logbook",
     "「船舶気象観測表」を書き込むドライブ、フォルダを指定して下さい。",
     "Please specify the drive and the folder to save marine meteorological logbook.",
     "保存ドライブ・フォルダ指定", "Specify the folder and drive to save"},
    {msg::CopyReportsTitleJapanese, msg::CopyReportsTitleEnglish, "現在の船舶気象報保存フォルダ",
     "Current folder to save weather reports", "船舶気象報のコピー先フォルダを指定してください。",
     "Please specify the folder to copy weather reports.", "コピー先ドライブ・フォルダ指定",
     "Specify the drive and the folder to copy"},
    {msg::CopyLogbookTitleJapanese, msg::CopyLogbookTitleEnglish, "現在の船舶気象観測表保存フォルダ",
     "Current folder to save marine meteorological logbook",
     "船舶気象観測表のコピー先フォルダを指定してください。",
     "Please specify the folder to copy marine meteorological logbook.", "コピー先ドライブ・フォルダ指定",
     "Specify the drive and the folder to copy"},
};

QLineEdit* hiddenField(QWidget* parent, int id) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::number(id));
    field->setReadOnly(true);
    field->hide();
    return field;
}

QLineEdit* folderBox(QWidget* parent, int id) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::number(id));
    box->setReadOnly(true);
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 56);
    return box;
}

template <class W>
W* withId(W* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

}  // namespace

CLogDiskSavePathDlg::CLogDiskSavePathDlg(CDeruridaApp& app, int mode, const std::string& currentFolder,
                                         const std::string& startTarget, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_app(app),
      m_mode(mode >= ReportFolderMode && mode <= CopyLogbookMode ? mode : ReportFolderMode) {
    setObjectName(QStringLiteral("206"));
    setModal(true);
    buildLayout();
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this](int) { SetTexts(); });

    // The logbook goes with the weather reports until the officer says otherwise.
    std::string target = startTarget;
    if (m_mode == LogbookFolderMode && app.settings.LogbookFolder.empty() &&
        !app.settings.ReportFolder.empty())
        target = app.settings.ReportFolder;
    m_driveList->Fill(app.platform().drives.drives());
    m_currentEdit->setText(QString::fromStdString(currentFolder));
    setTarget(target);
    positionOn(target);
}

void CLogDiskSavePathDlg::buildLayout() {
    m_modeField = hiddenField(this, kModeField);
    m_modeField->setText(QString::number(m_mode));
    m_reportField = hiddenField(this, kChosenReport);

    auto* currentLabel = withId(new QLabel(this), kCurrentLabel);
    m_currentEdit = folderBox(this, kCurrentFolder);
    auto* arrow = withId(new QLabel(this), kArrow);
    arrow->setAlignment(Qt::AlignCenter);
    auto* instruction = withId(new QLabel(this), kInstruction);
    instruction->setWordWrap(true);
    auto* targetLabel = withId(new QLabel(this), kTargetLabel);
    m_targetEdit = folderBox(this, kTargetFolder);

    auto* frame = withId(new QGroupBox(this), kFrame);
    auto* driveLabel = withId(new QLabel(frame), kDriveLabel);
    m_driveList = withId(new CDrvListBox(frame), kDriveList);
    auto* folderLabel = withId(new QLabel(frame), kFolderLabel);
    m_tree = withId(new CDirectoryDrawList(frame), kFolderTree);
    m_tree->setMinimumHeight(fontMetrics().height() * 14);
    auto* frameLayout = new QGridLayout(frame);
    frameLayout->addWidget(driveLabel, 0, 0);
    frameLayout->addWidget(m_driveList, 0, 1);
    frameLayout->addWidget(folderLabel, 1, 0, Qt::AlignTop);
    frameLayout->addWidget(m_tree, 1, 1);
    frameLayout->setColumnStretch(1, 1);
    driveLabel->setBuddy(m_driveList);
    folderLabel->setBuddy(m_tree);

    auto* createFolder = withId(new QPushButton(this), kCreateFolder);
    auto* ok = withId(new QPushButton(this), kOk);
    auto* cancel = withId(new QPushButton(this), kCancel);
    ok->setDefault(true);

    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(targetLabel);
    targetRow->addWidget(m_targetEdit, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(createFolder);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(currentLabel);
    layout->addWidget(m_currentEdit);
    layout->addWidget(arrow);
    layout->addWidget(instruction);
    layout->addLayout(targetRow);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);

    connect(m_driveList, &QComboBox::activated, this, &CLogDiskSavePathDlg::OnDriveChosen);
    connect(m_tree, &CDirectoryDrawList::selectedPathChanged, this,
            [this](const QString& path) { setTarget(path.toStdString()); });
    connect(createFolder, &QPushButton::clicked, this, &CLogDiskSavePathDlg::OnCreateFolder);
    connect(ok, &QPushButton::clicked, this, &CLogDiskSavePathDlg::OnOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_tree->setFocus();
}

void CLogDiskSavePathDlg::SetTexts() {
    const ModeTexts& t = kModeTexts[m_mode];
    const bool japanese = m_app.settings.Language == 1;
    SetCaptionText(this, japanese ? t.titleJapanese : t.titleEnglish, m_app);
    ApplyCaptionBlock(this, kFrame, kCancel, kEnglishCaptionOffset, m_app);

    const auto set = [this](int id, const QString& text) {
        QWidget* c = control(id);
        if (auto* label = qobject_cast<QLabel*>(c))
            label->setText(text);
        else if (auto* button = qobject_cast<QPushButton*>(c))
            button->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(c))
            group->setTitle(text);
        c->setAccessibleName(text);
    };
    set(kCurrentLabel, QString::fromUtf8(japanese ? t.labelJapanese : t.labelEnglish));
    set(kInstruction, QString::fromUtf8(japanese ? t.instructionJapanese : t.instructionEnglish));
    set(kFrame, QString::fromUtf8(japanese ? t.frameJapanese : t.frameEnglish));

    // A system without Japanese fonts shows the English buttons and a drawn arrow.
    const bool jpSystem = m_app.settings.JapaneseSystem;
    set(kOk, QStringLiteral("OK"));
    set(kCancel, jpSystem && japanese ? QStringLiteral("ｷｬﾝｾﾙ") : QStringLiteral("Cancel"));
    set(kCreateFolder,
        jpSystem && japanese ? QStringLiteral("新規フォルダの作成") : QStringLiteral("Create folder"));
    set(kArrow, jpSystem ? QStringLiteral("↓") : QStringLiteral("|\nV"));
    control(kArrow)->setAccessibleName(japanese ? QStringLiteral("矢印") : QStringLiteral("Arrow"));

    const auto captionOf = [this](int id) { return control(id)->accessibleName(); };
    m_currentEdit->setAccessibleName(captionOf(kCurrentLabel));
    m_targetEdit->setAccessibleName(captionOf(kTargetLabel));
    m_driveList->setAccessibleName(captionOf(kDriveLabel));
    m_tree->setAccessibleName(captionOf(kFolderLabel));
    m_modeField->setAccessibleName(japanese ? QStringLiteral("モード") : QStringLiteral("Mode"));
    m_reportField->setAccessibleName(japanese ? QStringLiteral("コピーする船舶気象報")
                                              : QStringLiteral("Weather report to copy"));
}

void CLogDiskSavePathDlg::setTarget(const std::string& folder) {
    m_targetEdit->setText(QString::fromStdString(folder));
}

void CLogDiskSavePathDlg::positionOn(const std::string& folder) {
    m_driveList->SelectDriveOf(folder);
    m_tree->ShowFolder(m_driveList->Drives(), folder);
}

void CLogDiskSavePathDlg::OnDriveChosen(int index) {
    const std::vector<Drive>& drives = m_driveList->Drives();
    if (index < 0 || index >= static_cast<int>(drives.size())) return;
    m_tree->ShowDriveRoot(drives[static_cast<std::size_t>(index)]);
}

void CLogDiskSavePathDlg::OnCreateFolder() {
    CCreateDir screen(m_app, Target(), this);
    if (screen.exec() != QDialog::Accepted) return;
    setTarget(screen.Folder());
    positionOn(screen.Folder());
}

// Stores the target for the mode: false when it is the save folder itself
// (a copy onto its own source), however the two are spelled.
bool CLogDiskSavePathDlg::storeTarget() {
    const std::string target = Target();
    if (target.empty()) return true;
    ProgramSettings& s = m_app.settings;
    const char* key = nullptr;
    switch (m_mode) {
        case ReportFolderMode:
            s.ReportFolder = target;
            key = "TLX";
            break;
        case LogbookFolderMode:
            s.LogbookFolder = target;
            key = "LOG";
            break;
        case CopyReportsMode:
            if (SameFolder(target, s.ReportFolder)) {
                m_app.ShowErrorBox("", kOtherFolderPlease);
                return false;
            }
            s.ReportCopyFolder = target;
            key = "TLXC";
            break;
        case CopyLogbookMode:
            if (SameFolder(target, s.LogbookFolder)) {
                m_app.ShowErrorBox("", kOtherFolderPlease);
                return false;
            }
            s.LogbookCopyFolder = target;
            key = "LOGC";
            break;
    }
    // The folder stays chosen for this run even when the file refuses it.
    if (!m_app.StoreSetting(key, target)) m_app.ShowErrorBox("", kSettingsNotWritten);
    return true;
}

void CLogDiskSavePathDlg::OnOk() {
    if (!storeTarget()) return;
    if (m_mode == CopyReportsMode) {
        CTlxSelectDlg chooser(m_app, m_app.settings.ReportFolder, this);
        if (chooser.exec() != QDialog::Accepted) return;
        m_reportField->setText(QString::fromStdString(chooser.FileName()));
    }
    accept();
}

std::string CLogDiskSavePathDlg::Target() const {
    return FolderWithSlash(m_targetEdit->text().toStdString());
}

std::string CLogDiskSavePathDlg::ChosenReport() const {
    return m_reportField->text().toStdString();
}

QWidget* CLogDiskSavePathDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

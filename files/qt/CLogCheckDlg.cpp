#include "files/qt/CLogCheckDlg.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "app/CDeruridaApp.h"
#include "app/qt/LanguageEvents.h"
#include "files/LogbookCheckList.h"
#include "files/qt/CDirectoryDrawList.h"
#include "files/qt/CDrvListBox.h"
#include "files/qt/CFileChooser.h"
#include "files/qt/PrintEngine.h"
#include "platform/AtomicFile.h"
#include "resources/MessageIds.h"

namespace {

// A logbook of many years is some tens of megabytes; anything far larger is
// no logbook of this program.
constexpr std::size_t kLargestLogbook = std::size_t{1} << 30;

template <class W>
W* withId(W* w, int id) {
    w->setObjectName(QString::number(id));
    return w;
}

QString fromText(const std::string& s) {
    return QString::fromStdString(s);
}

std::string dateStamp(const DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%02d/%02d  %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return buf;
}

}  // namespace

CLogCheckDlg::CLogCheckDlg(CDeruridaApp& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_app(app) {
    setObjectName(QString::number(kDialog));
    setModal(true);
    buildLayout();
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this](int) { SetTexts(); });

    // A logbook folder the tree cannot show (another drive gone) is listed all the same.
    if (!m_chooser->OpenOn(app.settings.LogbookFolder)) ShowFolder(app.settings.LogbookFolder);
}

void CLogCheckDlg::buildLayout() {
    auto* frame = withId(new QGroupBox(this), kFrame);
    m_chooser = new CFileChooser(m_app, frame, kFileList, "immt5.log");
    m_driveList = m_chooser->driveList();
    m_tree = m_chooser->tree();
    m_files = m_chooser->fileList();
    m_tree->setMinimumHeight(fontMetrics().height() * 9);
    m_files->setMinimumWidth(fontMetrics().averageCharWidth() * 24);
    auto* frameLayout = new QGridLayout(frame);
    frameLayout->addWidget(m_driveList, 0, 0);
    frameLayout->addWidget(m_tree, 1, 0);
    frameLayout->addWidget(m_files, 0, 1, 2, 1);
    frameLayout->setColumnStretch(0, 3);
    frameLayout->setColumnStretch(1, 2);

    auto* check = withId(new QPushButton(this), kCheck);
    auto* save = withId(new QPushButton(this), kSave);
    auto* print = withId(new QPushButton(this), kPrint);
    auto* close = withId(new QPushButton(this), kClose);
    check->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(check);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(print);
    buttons->addWidget(close);

    m_progress = withId(new QProgressBar(this), kProgress);
    m_progress->setRange(0, 100);
    m_progress->hide();
    m_summary = withId(new QLabel(this), kSummary);
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_findings = withId(new QTreeWidget(this), kFindings);
    m_findings->setColumnCount(7);
    m_findings->setRootIsDecorated(false);
    m_findings->setUniformRowHeights(true);
    m_findings->setAlternatingRowColors(true);
    m_findings->setWordWrap(false);
    m_findings->setMinimumSize(fontMetrics().averageCharWidth() * 120, fontMetrics().height() * 14);
    m_findings->header()->setStretchLastSection(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->addWidget(m_progress);
    layout->addWidget(m_summary);
    layout->addWidget(m_findings, 1);

    // The logbook itself first, when the folder holds it.
    connect(m_chooser, &CFileChooser::listed, this, [this] {
        const std::vector<std::string>& names = m_chooser->Names();
        const auto own = std::find(names.begin(), names.end(), "immt5.log");
        if (own != names.end())
            m_files->setCurrentRow(static_cast<int>(own - names.begin()));
        else if (!names.empty())
            m_files->setCurrentRow(0);
    });
    connect(m_files, &QListWidget::itemDoubleClicked, this, [this] { OnCheck(); });
    connect(check, &QPushButton::clicked, this, [this] { OnCheck(); });
    connect(save, &QPushButton::clicked, this, [this] { OnSave(); });
    connect(print, &QPushButton::clicked, this, &CLogCheckDlg::OnPrint);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void CLogCheckDlg::SetTexts() {
    const auto text = [this](int id) { return fromText(m_app.LoadText(id)); };
    setWindowTitle(text(msg::LogbookCheckTitle));
    static_cast<QGroupBox*>(control(kFrame))->setTitle(text(msg::LogbookCheckFrame));
    for (auto [id, entry] :
         {std::pair{kCheck, msg::LogbookCheckRun}, std::pair{kSave, msg::LogbookCheckSave},
          std::pair{kPrint, msg::LogbookCheckPrint}, std::pair{kClose, msg::LogbookCheckClose}}) {
        auto* b = static_cast<QPushButton*>(control(id));
        b->setText(text(entry));
        b->setAccessibleName(b->text());
    }
    m_findings->setHeaderLabels(text(msg::LogbookCheckColumns).split(u'|'));
    m_findings->setAccessibleName(text(msg::LogbookCheckTitle));
    m_files->setAccessibleName(text(msg::LogbookCheckFrame));
    m_driveList->setAccessibleName(m_app.settings.Language == 1 ? QStringLiteral("ドライブ")
                                                                : QStringLiteral("Drive"));
    m_tree->setAccessibleName(m_app.settings.Language == 1 ? QStringLiteral("フォルダ")
                                                           : QStringLiteral("Folder"));
    m_progress->setAccessibleName(text(msg::LogbookCheckProgress));
    m_progress->setFormat(text(msg::LogbookCheckProgress) + QStringLiteral(" %p%"));
    // The findings are texts of the table too: shown again in the new language.
    fillFindings();
}

void CLogCheckDlg::ShowFolder(const std::string& folder) {
    m_chooser->ShowFolder(folder);
}

const std::string& CLogCheckDlg::Folder() const {
    return m_chooser->Folder();
}

std::string CLogCheckDlg::selectedName() const {
    QListWidgetItem* item = m_files->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

bool CLogCheckDlg::OnCheck() {
    const std::string name = selectedName();
    if (name.empty()) {
        m_app.ShowErrorBox("", msg::LogbookCheckNoFile);
        return false;
    }
    const std::string path = m_chooser->PathOf(name);
    std::string bytes;
    if (ReadSmallFile(path, kLargestLogbook, bytes) != FileReadStatus::Read) {
        m_app.ShowErrorBox(m_app.LoadText(msg::LogbookCheckUnreadable), 0);
        return false;
    }
    LogbookCheckOptions options;
    options.latestYear = m_app.platform().clock.utcNow().year;
    std::function<bool(std::size_t, std::size_t)> progress;
    const bool longLogbook = bytes.size() > kLongLogbookBytes;
    if (longLogbook) {
        m_progress->setValue(0);
        m_progress->show();
        // Only the bar is redrawn meanwhile: the officer's clicks wait until the check is done.
        progress = [this](std::size_t done, std::size_t total) {
            m_progress->setValue(total ? static_cast<int>(done * 100 / total) : 100);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return true;
        };
    }
    m_result = CheckLogbook(bytes, options, progress);
    m_progress->hide();
    m_checkedPath = path;
    m_checked = true;
    m_savedPath.clear();
    fillFindings();
    return true;
}

void CLogCheckDlg::fillFindings() {
    if (!m_findings) return;
    m_findings->clear();
    if (!m_checked) {
        m_summary->clear();
        return;
    }
    const TextLookup text = [this](int id) { return m_app.LoadText(id); };
    QStringList summary;
    summary << fromText(m_checkedPath);
    for (const std::string& line : LogbookCheckSummary(m_result, text)) summary << fromText(line);
    if (!m_savedPath.empty()) {
        std::string saved = m_app.LoadText(msg::LogbookCheckSaved);
        if (const std::size_t at = saved.find("%s"); at != std::string::npos)
            saved.replace(at, 2, m_savedPath);
        summary << fromText(saved);
    }
    m_summary->setText(summary.join(u'\n'));
    m_summary->setAccessibleName(m_summary->text());

    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(m_result.findings.size()));
    for (const LogbookCheckRow& row : LogbookCheckRows(m_result, text)) {
        QStringList cells;
        for (const std::string& cell : row) cells << fromText(cell);
        auto* item = new QTreeWidgetItem(cells);
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(5, cells[5]);
        items << item;
    }
    m_findings->addTopLevelItems(items);
    // What is wrong takes the width the other columns leave; the whole text
    // is in its tooltip and in the saved list.
    for (int c = 0; c < 7; ++c)
        if (c != 5) m_findings->resizeColumnToContents(c);
    m_findings->header()->setSectionResizeMode(5, QHeaderView::Stretch);
}

std::vector<std::string> CLogCheckDlg::ListLines() const {
    const TextLookup text = [this](int id) { return m_app.LoadText(id); };
    return LogbookCheckPrintLines(m_result, text, m_checkedPath,
                                  dateStamp(m_app.platform().clock.localNow()));
}

bool CLogCheckDlg::OnSave() {
    if (!m_checked && !OnCheck()) return false;
    std::string folder = m_checkedPath.substr(0, m_checkedPath.rfind('/') + 1);
    const std::string name = m_checkedPath.substr(folder.size());
    const std::string path = folder + LogbookCheckFileName(name);
    // Lines end in CR LF, as the logbook's own do, so the list reads the same ashore.
    std::string bytes;
    for (const std::string& line : ListLines()) bytes += line + "\r\n";
    if (!WriteFileAtomically(path, bytes)) {
        m_app.ShowErrorBox(m_app.LoadText(msg::LogbookCheckNotSaved), 0);
        return false;
    }
    m_savedPath = path;
    fillFindings();
    return true;
}

void CLogCheckDlg::OnPrint() {
    if (!m_checked && !OnCheck()) return;
    // The program's print engine: the print dialog, or a PDF beside the
    // reports on a PC without a printer.
    ShowPrintResult(m_app, PrintLines(m_app, ListLines(), "Logbook check", this), msg::PrintFailed);
}

QWidget* CLogCheckDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

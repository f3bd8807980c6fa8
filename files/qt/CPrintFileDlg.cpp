#include "files/qt/CPrintFileDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "files/qt/CDirectoryDrawList.h"
#include "files/qt/CDrvListBox.h"
#include "files/qt/CFileChooser.h"

namespace {
constexpr int kEnglishCaptionOffset = 4;

template <class W>
W* withId(W* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}
}  // namespace

CPrintFileDlg::CPrintFileDlg(CDeruridaApp& app, const Layout& layout, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_app(app),
      m_layout(layout) {
    setObjectName(QString::number(layout.dialog));
    setModal(true);

    auto* frame = withId(new QGroupBox(this), layout.frame);
    m_chooser = new CFileChooser(app, frame, layout.fileList, layout.nameContains);
    m_driveList = m_chooser->driveList();
    m_tree = m_chooser->tree();
    m_fileList = m_chooser->fileList();
    const QFontMetrics fm = fontMetrics();
    m_tree->setMinimumSize(fm.averageCharWidth() * 34, fm.height() * 12);
    m_fileList->setMinimumWidth(fm.averageCharWidth() * 22);
    auto* frameLayout = new QGridLayout(frame);
    frameLayout->addWidget(m_driveList, 0, 0, 1, 2);
    frameLayout->addWidget(m_tree, 1, 0);
    frameLayout->addWidget(m_fileList, 1, 1);
    frameLayout->setColumnStretch(0, 3);
    frameLayout->setColumnStretch(1, 2);

    auto* print = withId(new QPushButton(this), layout.print);
    auto* close = withId(new QPushButton(this), layout.close);
    print->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);

    m_body = new QVBoxLayout;
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(frame, 1);
    outer->addLayout(m_body);
    outer->addLayout(buttons);

    connect(m_chooser, &CFileChooser::listed, this, [this] { onFileSelected(); });
    connect(m_fileList, &QListWidget::itemSelectionChanged, this, [this] { onFileSelected(); });
    connect(print, &QPushButton::clicked, this, [this] { OnPrint(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this](int) { SetTexts(); });
}

void CPrintFileDlg::addInstruction(int id) {
    auto* label = withId(new QLabel(this), id);
    label->setWordWrap(true);
    if (auto* outer = qobject_cast<QVBoxLayout*>(layout())) outer->insertWidget(0, label);
}

void CPrintFileDlg::SetTexts() {
    const bool japanese = m_app.settings.Language == 1;
    SetCaptionText(this, japanese ? m_layout.titleJapanese : m_layout.titleEnglish, m_app);
    ApplyCaptionBlock(this, m_layout.captionFirst, m_layout.captionLast, kEnglishCaptionOffset, m_app);
    const QString frameCaption = control(m_layout.frame)->accessibleName();
    m_driveList->setAccessibleName(frameCaption +
                                   (japanese ? QStringLiteral(" ドライブ") : QStringLiteral(" drive")));
    m_tree->setAccessibleName(frameCaption +
                              (japanese ? QStringLiteral(" フォルダ") : QStringLiteral(" folder")));
    m_fileList->setAccessibleName(frameCaption);
}

void CPrintFileDlg::openOn(const std::string& folder) {
    m_chooser->OpenOn(folder);
}

void CPrintFileDlg::OnDriveChosen(int index) {
    m_chooser->ShowDrive(index);
}

void CPrintFileDlg::OnFolderSelected(const std::string& folder) {
    m_chooser->ShowFolder(folder);
}

const std::string& CPrintFileDlg::Folder() const {
    return m_chooser->Folder();
}

const std::vector<std::string>& CPrintFileDlg::FileNames() const {
    return m_chooser->Names();
}

std::string CPrintFileDlg::SelectedName() const {
    const QList<QListWidgetItem*> selected = m_fileList->selectedItems();
    return selected.isEmpty() ? std::string() : selected.front()->text().toStdString();
}

std::string CPrintFileDlg::pathOf(const std::string& name) const {
    return m_chooser->PathOf(name);
}

QWidget* CPrintFileDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

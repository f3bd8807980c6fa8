#include "files/qt/CCreateDir.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "files/FolderPaths.h"
#include "resources/MessageIds.h"

namespace fs = std::filesystem;

namespace {
constexpr int kParentField = 1831, kNameBox = 1832, kOk = 1829, kCancel = 1830;
// Entries 1829-1830 hold the Japanese captions, 1831-1832 the English ones.
constexpr int kEnglishCaptionOffset = 2;
constexpr int kTitleJapanese = msg::NewFolderTitleJapanese, kTitleEnglish = msg::NewFolderTitleEnglish;
constexpr int kNameRefused = msg::FolderNameRefused;
}  // namespace

CCreateDir::CCreateDir(CDeruridaApp& app, const std::string& parentFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_app(app) {
    setObjectName(QStringLiteral("255"));
    setModal(true);

    m_parentField = new QLineEdit(QString::fromStdString(parentFolder), this);
    m_parentField->setObjectName(QString::number(kParentField));
    m_parentField->setReadOnly(true);
    m_parentField->hide();

    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QString::number(kNameBox));
    m_nameEdit->setMinimumWidth(fontMetrics().averageCharWidth() * 40);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_nameEdit);
    connect(AddScreenButtons(this, layout, kOk, kCancel).ok, &QPushButton::clicked, this, &CCreateDir::OnOk);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_nameEdit->setFocus();
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this](int) { SetTexts(); });
}

void CCreateDir::SetTexts() {
    SetCaptionText(this, m_app.settings.Language == 1 ? kTitleJapanese : kTitleEnglish, m_app);
    ApplyCaptionBlock(this, kOk, kCancel, kEnglishCaptionOffset, m_app);
    m_nameEdit->setAccessibleName(windowTitle());
    m_parentField->setAccessibleName(m_app.settings.Language == 1 ? QStringLiteral("親フォルダ")
                                                                  : QStringLiteral("Parent folder"));
}

void CCreateDir::OnOk() {
    const std::string name = m_nameEdit->text().toStdString();
    if (name.empty()) return;
    // "/" or ".." would make the folder somewhere else than under the folder
    // being chosen; the officer corrects the name here.
    if (!IsUsableFolderName(name)) {
        m_app.ShowErrorBox("", kNameRefused);
        m_nameEdit->setFocus();
        return;
    }
    const std::string parent = m_parentField->text().toStdString();
    // Without a parent the name alone would be made in the program's current folder.
    if (!parent.empty()) {
        const std::string path = FolderWithSlash(parent) + name + "/";
        std::error_code ec;
        bool taken = fs::is_directory(path, ec);
        if (!taken) taken = fs::create_directory(path, ec) && !ec;
        if (taken) m_parentField->setText(QString::fromStdString(path));
    }
    accept();
}

std::string CCreateDir::Folder() const {
    return m_parentField->text().toStdString();
}

QWidget* CCreateDir::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

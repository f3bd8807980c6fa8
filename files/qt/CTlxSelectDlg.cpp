#include "files/qt/CTlxSelectDlg.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/CDeruridaApp.h"
#include "app/qt/Captions.h"
#include "app/qt/LanguageEvents.h"
#include "app/qt/ScreenButtons.h"
#include "files/FindFile.h"
#include "resources/MessageIds.h"

namespace {
constexpr int kFileList = 1661, kOk = 1886, kCancel = 1885;
constexpr int kTitleJapanese = msg::ReportChooserTitleJapanese,
              kTitleEnglish = msg::ReportChooserTitleEnglish;
}  // namespace

CTlxSelectDlg::CTlxSelectDlg(CDeruridaApp& app, const std::string& folder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_app(app) {
    setObjectName(QStringLiteral("267"));
    setModal(true);

    m_list = new QListWidget(this);
    m_list->setObjectName(QString::number(kFileList));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumSize(fontMetrics().averageCharWidth() * 36, fontMetrics().height() * 12);
    // In name order, as the disks aboard listed them: the names are the
    // observation times, so the last one is the newest report. A Linux folder
    // lists its entries in no particular order.
    std::vector<std::string> names = CFindFile::List(folder, ".tlx", &app);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        auto* item = new QListWidgetItem(QString::fromStdString(name), m_list);
        item->setData(Qt::AccessibleTextRole, item->text());
    }
    if (m_list->count() > 0) m_list->setCurrentRow(m_list->count() - 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    const ScreenButtons buttons = AddScreenButtons(this, layout, kOk, kCancel);
    buttons.ok->setText(QStringLiteral("OK"));
    connect(buttons.ok, &QPushButton::clicked, this, &CTlxSelectDlg::OnOk);

    m_list->setFocus();
    SetTexts();
    connect(&LanguageEvents::Instance(), &LanguageEvents::languageChanged, this, [this](int) { SetTexts(); });
}

void CTlxSelectDlg::SetTexts() {
    const bool japanese = m_app.settings.Language == 1;
    SetCaptionText(this, japanese ? kTitleJapanese : kTitleEnglish, m_app);
    m_list->setAccessibleName(windowTitle());
    auto* ok = static_cast<QPushButton*>(control(kOk));
    ok->setAccessibleName(ok->text());
    auto* cancel = static_cast<QPushButton*>(control(kCancel));
    cancel->setText(japanese ? QStringLiteral("ｷｬﾝｾﾙ") : QStringLiteral("Cancel"));
    cancel->setAccessibleName(cancel->text());
}

void CTlxSelectDlg::OnOk() {
    QListWidgetItem* item = m_list->currentItem();
    if (!item || !item->isSelected()) return;
    m_fileName = item->text().toStdString();
    accept();
}

QWidget* CTlxSelectDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

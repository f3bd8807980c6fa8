#include "form/qt/CSaveErrorInfoDlg.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <algorithm>

#include "app/CDeruridaApp.h"
#include "app/qt/BoxScreens.h"
#include "app/qt/Captions.h"
#include "resources/MessageIds.h"

namespace {

constexpr int kFindingsText = 1742, kNoSave = 2300, kSaveAs = 2301, kCorrectInput = 2302;
// Entries 2300-2302 hold the Japanese captions, 2303-2305 the English ones.
constexpr int kEnglishCaptionOffset = 3;
constexpr int kTitleEnglish = msg::FindingsTitleEnglish, kTitleJapanese = msg::FindingsTitleJapanese;

// The findings end their lines in CR LF, as the report and logbook do.
QString displayText(const std::string& findings) {
    QString text = QString::fromStdString(findings);
    text.remove(QLatin1Char('\r'));
    return text;
}

}  // namespace

CSaveErrorInfoDlg::CSaveErrorInfoDlg(CDeruridaApp& app, const std::string& findings, int mode,
                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_app(app) {
    setObjectName(QStringLiteral("207"));
    setModal(true);
    const QFontMetrics fm(font());
    const auto dx = [&fm](int du) { return du * fm.averageCharWidth() / 4; };
    const auto dy = [&fm](int du) { return du * fm.height() / 8; };
    setFixedSize(dx(347), dy(196));

    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QString::number(kFindingsText));
    text->setReadOnly(true);
    // Long findings wrap rather than scroll sideways; the list scrolls down.
    WrapLongLines(text);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setGeometry(dx(7), dy(7), dx(333), dy(154));
    text->setPlainText(displayText(findings));

    const struct {
        int id, x, result;
    } buttons[] = {{kSaveAs, 14, SaveAs}, {kNoSave, 130, NoSave}, {kCorrectInput, 259, CorrectInput}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::number(b.id));
        button->setGeometry(dx(b.x), dy(174), dx(75), dy(15));
        const int result = b.result;
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        if (b.id == kSaveAs) {
            button->setDefault(true);
            button->setFocus();
        }
    }
    // "No Save" only where leaving without a report is a choice: at exit.
    control(kNoSave)->setVisible(mode == 1);
    SetTexts();
}

void CSaveErrorInfoDlg::SetTexts() {
    SetCaptionText(this, m_app.settings.Language == 1 ? kTitleJapanese : kTitleEnglish, m_app);
    ApplyCaptionBlock(this, kNoSave, kCorrectInput, kEnglishCaptionOffset, m_app);
    // A caption wider than its button in the font at hand (as "Correct input
    // data" is) widens the button about its centre rather than being cut off.
    const QFontMetrics fm(font());
    const int width = 75 * fm.averageCharWidth() / 4;
    for (int id : {kSaveAs, kNoSave, kCorrectInput}) {
        QWidget* button = control(id);
        QRect r = button->geometry();
        const QPoint centre = r.center();
        r.setWidth(std::max(width, button->sizeHint().width()));
        r.moveCenter(QPoint(centre.x(), centre.y()));
        button->setGeometry(r);
    }
    QWidget* text = control(kFindingsText);
    text->setAccessibleName(windowTitle());
}

QWidget* CSaveErrorInfoDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

int QtFindingsScreen::ShowFindings(const std::string& findings, int mode) {
    CSaveErrorInfoDlg screen(m_app, findings, mode, m_parent);
    return screen.exec();
}

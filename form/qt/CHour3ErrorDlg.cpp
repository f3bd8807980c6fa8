#include "form/qt/CHour3ErrorDlg.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/qt/BoxScreens.h"

namespace {
constexpr int kListText = 1501, kOk = 1;
}

CHour3ErrorDlg::CHour3ErrorDlg(const std::string& text, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("250"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(QStringLiteral("ﾀﾞｲｱﾛｸﾞ"));
    const QFontMetrics fm(font());
    const auto dx = [&fm](int du) { return du * fm.averageCharWidth() / 4; };
    const auto dy = [&fm](int du) { return du * fm.height() / 8; };
    setFixedSize(dx(311), dy(153));

    auto* list = new QPlainTextEdit(this);
    list->setObjectName(QString::number(kListText));
    list->setReadOnly(true);
    // The position warnings are long lines (in Japanese above all): they
    // wrap at the list's width rather than scroll sideways.
    WrapLongLines(list);
    list->setGeometry(dx(7), dy(7), dx(297), dy(111));
    QString shown = QString::fromStdString(text);
    shown.remove(QLatin1Char('\r'));
    list->setPlainText(shown);
    list->setAccessibleName(windowTitle());

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QString::number(kOk));
    ok->setAccessibleName(ok->text());
    ok->setGeometry(dx(123), dy(130), dx(50), dy(16));
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QWidget* CHour3ErrorDlg::control(int id) const {
    return findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

void QtMessageListScreen::ShowMessageList(const std::string& text) {
    CHour3ErrorDlg screen(text, m_parent);
    screen.exec();
}

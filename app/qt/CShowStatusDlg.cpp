#include "app/qt/CShowStatusDlg.h"

#include <QEventLoop>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

CShowStatusDlg::CShowStatusDlg(const QString& text, bool japanese, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_text(text), m_japanese(japanese) {
    setObjectName("239");
    setAccessibleName(text);
    setModal(false);
    const QFontMetrics fm(font());
    resize(187 * fm.averageCharWidth() / 4, 82 * fm.height() / 8);
}

void CShowStatusDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 223));
    QFont f(QStringLiteral("IPAGothic"));
    f.setStyleHint(QFont::Monospace);
    f.setWeight(QFont::Normal);
    f.setPixelSize(m_japanese ? 40 : 30);  // character cells 20 x 40 or 17 x 30
    painter.setFont(f);
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

QtBusyDisplay::~QtBusyDisplay() {
    delete m_window;
}

void QtBusyDisplay::SetFormEnabled(bool enabled) {
    if (!m_form) return;
    if (!enabled) m_focus = m_form->focusWidget();
    m_form->setEnabled(enabled);
    // The officer goes on in the field he went to (the check runs as he leaves
    // the last one), unless the form has put the focus elsewhere meanwhile.
    if (enabled && m_focus && m_focus->isEnabled() && !m_form->focusWidget())
        m_focus->setFocus(Qt::OtherFocusReason);
    if (enabled) m_focus = nullptr;
}

void QtBusyDisplay::showStatus(const std::string& text, bool japanese) {
    delete m_window;
    m_window = new CShowStatusDlg(QString::fromStdString(text), japanese, m_form);
    if (m_form) m_window->move(m_form->geometry().center() - m_window->rect().center());
    m_window->show();
    m_window->repaint();
}

void QtBusyDisplay::closeStatus() {
    delete m_window;
    m_window = nullptr;
}

void QtBusyDisplay::Pause(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

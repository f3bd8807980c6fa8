#pragma once
// The hemisphere buttons N, S, E and W: radio buttons that tell the form when
// they lose the focus, so that leaving one checks the hemisphere as a click does.
#include <QRadioButton>

class CMyCheckBox : public QRadioButton {
    Q_OBJECT
  public:
    CMyCheckBox(int id, const QString& caption, QWidget* parent = nullptr);
    int id() const { return m_id; }

  signals:
    void focusEntered(CMyCheckBox* button, Qt::FocusReason reason);
    void focusLeft(CMyCheckBox* button, Qt::FocusReason reason);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    int m_id;
};

#pragma once
// The edit boxes of the observation form. CFocusEdit serves every element
// field (and the group fields 0SsTwTwTw and 8NhCLCMCH), CFocusEdit1 the other
// group fields: on focus and on a click they select their range, a disabled
// box shows nothing whatever it holds, and F1 asks for the element's
// auxiliary screen.
#include <QLineEdit>

class CFocusEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit CFocusEdit(int id, QWidget* parent = nullptr);

    int id() const { return m_id; }
    // The auxiliary screen of the element, -1 for none.
    void SetAuxScreen(int screen) { m_auxScreen = screen; }
    int AuxScreen() const { return m_auxScreen; }
    // Typing accepts digits only (a text written by the form may hold blanks).
    void SetDigitsOnly(bool digitsOnly) { m_digitsOnly = digitsOnly; }
    bool DigitsOnly() const { return m_digitsOnly; }
    // What a focus or a click selects: the whole text for a negative start,
    // else characters start to end; noScroll keeps the start in view.
    void SetSelectionRange(int start, int end, bool noScroll);
    // Where the focus is, as the form's Tab rules see it.
    virtual bool InGroupPanel() const { return false; }

  signals:
    void auxScreenRequested(int screen);
    void focusEntered(CFocusEdit* edit, Qt::FocusReason reason);
    void focusLeft(CFocusEdit* edit, Qt::FocusReason reason);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void selectRange();

    int m_id;
    int m_auxScreen = -1;
    int m_selStart = -100, m_selEnd = 0;
    bool m_noScroll = false;
    bool m_digitsOnly = false;
};

class CFocusEdit1 : public CFocusEdit {
    Q_OBJECT
  public:
    using CFocusEdit::CFocusEdit;
    bool InGroupPanel() const override { return true; }
};

#pragma once
// A typing limit that, like the edit boxes of the Windows version, stops the
// officer typing past it but leaves a longer value the program puts in the
// box whole (QLineEdit::setMaxLength would cut it, and OK would store it cut):
// such a value can be shortened, not lengthened.
#include <QValidator>

class QLineEdit;

class TypingLimit : public QValidator {
  public:
    TypingLimit(int maxLength, QLineEdit* edit);
    State validate(QString& input, int& pos) const override;

  private:
    int m_maxLength;
    QLineEdit* m_edit;
};

// Sets the limit on edit.
void SetTypingLimit(QLineEdit* edit, int maxLength);

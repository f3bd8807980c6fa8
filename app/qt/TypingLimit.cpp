#include "app/qt/TypingLimit.h"

#include <QLineEdit>

TypingLimit::TypingLimit(int maxLength, QLineEdit* edit)
    : QValidator(edit), m_maxLength(maxLength), m_edit(edit) {}

QValidator::State TypingLimit::validate(QString& input, int&) const {
    if (input.size() <= m_maxLength || input.size() < m_edit->text().size()) return Acceptable;
    return Invalid;
}

void SetTypingLimit(QLineEdit* edit, int maxLength) {
    edit->setValidator(new TypingLimit(maxLength, edit));
}

#include "app/qt/Captions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "app/CDeruridaApp.h"
#include "app/StringTable.h"

void SetCaptionText(QWidget* window, int id, const CDeruridaApp&) {
    const std::string* text = StringTable::Builtin().Find(id);
    window->setWindowTitle(text ? QString::fromStdString(*text) : QString());
}

void ApplyCaptionBlock(QWidget* screen, int first, int last, int englishOffset, const CDeruridaApp& app) {
    const bool japanese = app.settings.Language == 1;
    for (int id = first; id <= last; ++id) {
        QWidget* control = screen->findChild<QWidget*>(QString::number(id));
        if (!control) continue;
        const std::string* entry = StringTable::Builtin().Find(japanese ? id : id + englishOffset);
        const QString text = entry ? QString::fromStdString(*entry) : QString();
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            group->setTitle(text);
        else
            continue;
        control->setAccessibleName(QString(text).remove('&'));
    }
}

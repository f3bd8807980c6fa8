#pragma once
// Small pieces the code pickers share: a control named by its resource id,
// and a list refilled without telling the screen a line was chosen.
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

template <class Control>
Control* MakeControl(QWidget* parent, int id) {
    auto* c = new Control(parent);
    c->setObjectName(QString::number(id));
    return c;
}

// Replaces the lines of list and makes row current (none for -1), with the
// list's signals held so the refill is not taken for the officer's choice.
inline void RefillList(QListWidget* list, const QStringList& lines, int row) {
    const bool was = list->blockSignals(true);
    list->clear();
    list->addItems(lines);
    list->setCurrentRow(row);
    if (row < 0) list->clearSelection();
    list->blockSignals(was);
}

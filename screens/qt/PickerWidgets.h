#pragma once
// Small pieces the code pickers share: a control named by its resource id,
// and a list refilled without telling the screen a line was chosen.
#include <QFontMetrics>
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

// Tall enough for rows lines without scrolling.
inline void FitListHeight(QListWidget* list, int rows) {
    const int row = list->count() ? list->sizeHintForRow(0) : list->fontMetrics().lineSpacing() + 2;
    list->setFixedHeight(row * rows + 2 * list->frameWidth() + 4);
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
    // Wide enough for its longest line in either language: a code line cut
    // off at the edge would hide what the figure means.
    const int wanted = list->sizeHintForColumn(0) + 2 * list->frameWidth() + 24;
    if (wanted > list->minimumWidth()) list->setMinimumWidth(wanted);
}

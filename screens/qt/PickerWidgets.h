#pragma once
// Small pieces the code pickers share: a control named by its resource id,
// a list refilled without telling the screen a line was chosen, the editable
// lists of the reading screens and their refusal.
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "app/CDeruridaApp.h"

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

// The family Qt draws Japanese text of font in, found by laying out a kana.
inline QString JapaneseFamilyFor(const QFont& font) {
    QTextLayout layout(QStringLiteral("\u3042"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.front().rawFont().familyName();
}

// A Japanese code line that begins with its figures after kana ("18-19
// スコール") has its figures drawn in the Japanese font, one that begins
// with kanji in the Latin font: the figures of one list would differ in size.
// A list of Japanese lines is drawn in the Japanese font throughout.
inline void FitListFont(QListWidget* list, const QStringList& lines) {
    // Kana and kanji; not the ideographic space, which English lines may hold.
    const bool japanese = std::any_of(lines.begin(), lines.end(), [](const QString& line) {
        return std::any_of(line.begin(), line.end(), [](QChar c) {
            const char16_t u = c.unicode();
            return (u >= 0x3040 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff) ||
                   (u >= 0xff61 && u <= 0xff9f);
        });
    });
    // The list's own font, kept for its English lines.
    static const char* const kOwnFont = "zerudiOwnFont";
    if (!list->property(kOwnFont).isValid()) list->setProperty(kOwnFont, list->font());
    QFont font = list->property(kOwnFont).value<QFont>();
    if (japanese) {
        const QString family = JapaneseFamilyFor(font);
        if (!family.isEmpty()) font.setFamilies({family});
    }
    list->setFont(font);
}

// Replaces the lines of list and makes row current (none for -1), with the
// list's signals held so the refill is not taken for the officer's choice.
inline void RefillList(QListWidget* list, const QStringList& lines, int row) {
    const bool was = list->blockSignals(true);
    list->clear();
    FitListFont(list, lines);
    list->addItems(lines);
    list->setCurrentRow(row);
    if (row < 0) list->clearSelection();
    list->blockSignals(was);
    // Wide enough for its longest line in either language: a code line cut
    // off at the edge would hide what the figure means.
    const int wanted = list->sizeHintForColumn(0) + 2 * list->frameWidth() + 24;
    if (wanted > list->minimumWidth()) list->setMinimumWidth(wanted);
}

// An editable list the officer may also type into: nothing chosen at first,
// at most maxLength characters; leaveFilter (the screen) watches it lose the
// focus, where the screen checks what was typed.
inline QComboBox* MakeTypingList(QWidget* parent, int id, int maxLength, const QStringList& entries,
                                 QObject* leaveFilter = nullptr, int minimumWidth = 70) {
    auto* box = MakeControl<QComboBox>(parent, id);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(entries);
    box->setCurrentIndex(-1);
    box->lineEdit()->setMaxLength(maxLength);
    box->setMinimumWidth(minimumWidth);
    if (leaveFilter) box->installEventFilter(leaveFilter);
    return box;
}

// The whole degrees of a thermometer reading: -40 to 60, with "-0" for the
// readings from -0.9 to -0.1.
inline QStringList ThermometerDegrees() {
    QStringList degrees;
    for (int d = -40; d <= -1; ++d) degrees << QString::number(d);
    degrees << "-0";
    for (int d = 0; d <= 60; ++d) degrees << QString::number(d);
    return degrees;
}

// The tenths of a reading, "0" to "9".
inline QStringList TenthsEntries() {
    QStringList tenths;
    for (int t = 0; t <= 9; ++t) tenths << QString::number(t);
    return tenths;
}

// A refused text: the message, then the focus back in the box with the text
// selected, so the officer's next key replaces it. inRefusal holds the
// screen's leave checks off while the focus goes back. Always false, the
// result of the check.
inline bool RefuseInBox(CDeruridaApp& app, QComboBox* box, int messageId, bool& inRefusal) {
    app.ShowErrorBox("", messageId);
    const bool was = std::exchange(inRefusal, true);
    box->setFocus(Qt::OtherFocusReason);
    box->lineEdit()->selectAll();
    inRefusal = was;
    return false;
}

// A figure the form will work out from the readings, shown beside them as the
// officer types: its caption (a message entry, both languages) and the
// figure, in rows of grid. The caption label is named by its entry, the
// figure by figureId.
inline QLabel* AddComputedRow(QWidget* parent, QGridLayout* grid, int captionEntry, int figureId) {
    const int row = grid->rowCount();
    grid->addWidget(MakeControl<QLabel>(parent, captionEntry), row, 0);
    auto* figure = MakeControl<QLabel>(parent, figureId);
    figure->setMinimumWidth(figure->fontMetrics().horizontalAdvance("-00.0 \u00b0C") + 8);
    grid->addWidget(figure, row, 1);
    return figure;
}

// The figure with its unit, or a dash while there is none: never a figure
// left from readings since changed.
inline void ShowComputed(QLabel* figure, const std::string& value, const char* unit) {
    figure->setText(value.empty() ? QString::fromUtf8("\u2014")
                                  : QString::fromStdString(value) + " " + QString::fromUtf8(unit));
}

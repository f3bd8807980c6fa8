#include "app/qt/BoxScreens.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Dialog units of the original layouts: a quarter of the average character
// width across, an eighth of the line height down.
QSize DialogUnits(const QWidget* w, int x, int y) {
    const QFontMetrics fm(w->font());
    return QSize(x * fm.averageCharWidth() / 4, y * fm.height() / 8);
}

class BoxDialog : public QDialog {
  public:
    BoxDialog(const BoxRequest& box, QWidget* parent) : QDialog(parent), m_screen(box.screen) {
        setWindowTitle(QString::fromStdString(box.title));
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        const QString message = QString::fromStdString(box.message);
        auto* layout = new QVBoxLayout(this);

        switch (box.screen) {
            case BoxScreen::ErrorBox:
                setObjectName("error");
                break;
            case BoxScreen::MessageBox1:
                setObjectName("241");
                break;
            case BoxScreen::MessageBox2:
                setObjectName("242");
                break;
            case BoxScreen::MessageBox3:
                setObjectName("254");
                break;
        }

        if (box.screen == BoxScreen::MessageBox3) {
            auto* text = new QPlainTextEdit(message);
            text->setObjectName("1815");
            text->setReadOnly(true);
            WrapLongLines(text);
            text->setAccessibleName(message.section('\n', 0, 0));
            layout->addWidget(text, 1);
            setMinimumSize(DialogUnits(this, 321, 161));
        } else {
            auto* text = new QLabel(message);
            text->setObjectName(box.screen == BoxScreen::MessageBox2 ? "1766" : "1765");
            text->setAlignment(box.screen == BoxScreen::ErrorBox ? Qt::AlignLeft | Qt::AlignVCenter
                                                                 : Qt::AlignCenter);
            text->setWordWrap(true);  // Qt breaks Japanese between its characters
            text->setTextInteractionFlags(Qt::TextSelectableByMouse);
            // Short messages stay on one line; long ones wrap at a readable width.
            int widest = 0;
            for (const QString& line : message.split('\n'))
                widest = qMax(widest, text->fontMetrics().horizontalAdvance(line));
            text->setMinimumWidth(qMin(widest + 8, 480));
            layout->addWidget(text, 1);
            setMinimumSize(box.screen == BoxScreen::ErrorBox ? DialogUnits(this, 187, 60)
                                                             : DialogUnits(this, 187, 93));
        }

        // Left button 1 (default), middle 3, right 2: the ids of the layouts.
        static const char* const kTwo[] = {"1", "2"};
        static const char* const kThree[] = {"1", "3", "2"};
        const bool three = box.screen == BoxScreen::MessageBox2;
        auto* row = new QHBoxLayout;
        row->addStretch();
        for (std::size_t i = 0; i < box.buttons.size() && i < (three ? 3u : 2u); ++i) {
            auto* button = new QPushButton(QString::fromStdString(box.buttons[i]));
            const char* id = box.screen == BoxScreen::ErrorBox ? "1" : three ? kThree[i] : kTwo[i];
            button->setObjectName(id);
            button->setAccessibleName(button->text().remove('&'));
            button->setMinimumWidth(DialogUnits(this, 50, 14).width());
            if (i == 0) button->setDefault(true);
            const int result = ResultOf(id);
            connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
            row->addWidget(button);
        }
        row->addStretch();
        layout->addLayout(row);
    }

    // Escape and the window's close box count as the right button.
    void reject() override {
        done(m_screen == BoxScreen::MessageBox2 ? kResultCancel
             : m_screen == BoxScreen::ErrorBox  ? kResultOk
                                                : kResultNo);
    }

  private:
    int ResultOf(const char* id) const {
        const std::string b = id;
        if (m_screen == BoxScreen::ErrorBox) return kResultOk;
        if (m_screen == BoxScreen::MessageBox2)
            return b == "1" ? kResultOk : b == "3" ? kResultNo : kResultCancel;
        return b == "1" ? kResultYes : kResultNo;
    }

    BoxScreen m_screen;
};

}  // namespace

void WrapLongLines(QPlainTextEdit* text) {
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QDialog* CreateBoxDialog(const BoxRequest& box, QWidget* parent) {
    return new BoxDialog(box, parent);
}

int QtBoxPresenter::Present(const BoxRequest& box) {
    QWidget* owner = QApplication::activeWindow();
    BoxDialog dialog(box, owner);
    return dialog.exec();
}

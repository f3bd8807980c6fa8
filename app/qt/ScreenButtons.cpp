#include "app/qt/ScreenButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>
#include <string>

#include "app/CDeruridaApp.h"

ScreenButtons AddScreenButtons(QDialog* screen, QBoxLayout* layout, int okId, int cancelId, int helpId,
                               CDeruridaApp* app, const char* helpTopic) {
    ScreenButtons b;
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto make = [screen, row](int id) {
        auto* button = new QPushButton(screen);
        button->setObjectName(QString::number(id));
        row->addWidget(button);
        return button;
    };
    b.ok = make(okId);
    b.ok->setDefault(true);
    b.cancel = make(cancelId);
    QObject::connect(b.cancel, &QPushButton::clicked, screen, &QDialog::reject);
    if (helpId) {
        b.help = make(helpId);
        if (app && helpTopic) {
            const std::string topic(helpTopic);
            QObject::connect(b.help, &QPushButton::clicked, screen, [app, topic] {
                app->ShowHelpTopic("Zerudi", topic + "_J.htm", topic + "_E.htm");
            });
        }
    }
    layout->addLayout(row);
    return b;
}

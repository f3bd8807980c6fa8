#pragma once
// The display language changes while screens are open: every screen connects
// to this one object and relabels itself when the form's language command
// has switched the language in force.
#include <QObject>

class LanguageEvents : public QObject {
    Q_OBJECT
  public:
    static LanguageEvents& Instance();
    // Called by the language command after the settings hold the new language.
    void Announce(int language) { emit languageChanged(language); }

  signals:
    void languageChanged(int language);
};

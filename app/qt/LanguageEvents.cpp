#include "app/qt/LanguageEvents.h"

LanguageEvents& LanguageEvents::Instance() {
    static LanguageEvents events;
    return events;
}

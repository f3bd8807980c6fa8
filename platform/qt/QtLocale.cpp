#include "platform/qt/QtLocale.h"

#include <QLocale>

bool QtLocale::isJapanese() const {
    return QLocale::system().language() == QLocale::Japanese;
}

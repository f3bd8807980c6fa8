#pragma once
#include "platform/Locale.h"

// The user's default locale as Qt reads it from LANG / LC_ALL / LC_MESSAGES.
class QtLocale final : public ILocale {
  public:
    bool isJapanese() const override;
};

#pragma once
// Whether the officer's system speaks Japanese. A Japanese system starts in the
// language of the settings file; any other system always starts in English.

class ILocale {
  public:
    virtual ~ILocale() = default;
    virtual bool isJapanese() const = 0;
};

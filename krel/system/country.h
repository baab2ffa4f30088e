// The user's regional settings. An item that cannot be read is reported as an assertion and gives 0 or the empty text.
#pragma once

#include "krel/core/string.h"
#include "krel/win32.h"

enum class CountryNumber {
  Measurement = 0,  // 0 metric, 1 U.S.
  TimeFormat = 1,   // 0 twelve hours, 1 twenty-four
};

enum class CountryText { Name = 0, DecimalSeparator = 1 };

int GetCountryNumber(CountryNumber item);
CString GetCountryText(CountryText item);

int GetLocaleNumber(LCTYPE item);
CString GetLocaleText(LCTYPE item);

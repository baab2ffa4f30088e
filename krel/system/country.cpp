/*
 * Reads the user's regional settings through GetLocaleInfoA; numbers too arrive as text and are
 * parsed.
 */
#include "krel/system/country.h"

#include "krel/core/assertion.h"

namespace {

constexpr char kModule[] = "country";

}  // namespace

int GetCountryNumber(CountryNumber item) {
  if (item == CountryNumber::Measurement) return GetLocaleNumber(LOCALE_IMEASURE);
  if (item == CountryNumber::TimeFormat) return GetLocaleNumber(LOCALE_ITIME);
  Fail(kModule, "Invalid index");
  return 0;
}

CString GetCountryText(CountryText item) {
  if (item == CountryText::Name) return GetLocaleText(LOCALE_SCOUNTRY);
  if (item == CountryText::DecimalSeparator) return GetLocaleText(LOCALE_SDECIMAL);
  Fail(kModule, "Invalid index");
  return {};
}

int GetLocaleNumber(LCTYPE item) { return ParseInteger(GetLocaleText(item)); }

CString GetLocaleText(LCTYPE item) {
  // The size includes the NUL, so "," takes 2 characters. Returning c_str() drops that NUL again,
  // and gives the empty text when nothing could be read.
  CString buffer(GetLocaleInfoA(LOCALE_USER_DEFAULT, item, nullptr, 0), '\0');
  Assert(GetLocaleInfoA(LOCALE_USER_DEFAULT, item, buffer.data(), buffer.GetLength()) > 0, kModule);
  return buffer.c_str();
}

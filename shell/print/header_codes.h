// The codes in the settings Print.Header and Print.Footer. "&f" is the document's name, "&F" the same with its folder,
// and "&p" the number of the sheet. What follows "&l", "&c" or "&r" stands left, in the centre or right; before any of
// them, in the centre. Other codes are dropped.
#pragma once

#include <string_view>
#include <vector>

#include "document/document.h"
#include "krel/win32.h"

struct HeaderSegment {
  CString text;
  UINT alignment = DT_CENTER;

  bool operator==(const HeaderSegment&) const = default;
};

// No segment is empty.
std::vector<HeaderSegment> ExpandHeaderCodes(std::string_view pattern, const CDocument& document, int sheet_number);

// The fonts that the user can choose. A setting holds one as a description: the face, the size in points, the weight,
// the character set, and 0 or 1 for italic, underline and strikeout, such as "Courier New 10 700". Fields may be left
// out from the end. Every description gives a usable font; the face "Dos" is the system's OEM fixed font.
#pragma once

#include <cstdint>
#include <string_view>

#include "krel/core/string.h"
#include "krel/drawing/dc.h"
#include "krel/drawing/gdi_object.h"

enum class FontWeight : std::uint8_t { Normal, Bold };

// `dc` is the device that the size is converted for. A changed setting takes a new object.
class CTextFont : public CFont {
 public:
  CTextFont(std::string_view description, const CDC& dc);

  // 0 when the description has none, which leaves the size to the system.
  int point_size() const { return point_size_; }
  void set_point_size(int points) { point_size_ = points; }

 protected:
  // Construction in steps, for a class that changes the logical font in between.
  CTextFont() = default;
  void ParseFontDescription(std::string_view description, const CDC& dc);
  void Realize();

 private:
  int point_size_ = 0;
};

// A proportional face gives way to the system's fixed font.
class CFixedFont final : public CTextFont {
 public:
  CFixedFont(std::string_view description, const CDC& dc);

 private:
  void EnsureFixedPitch();
};

// Ignores the description's weight.
class CWeightedFont final : public CTextFont {
 public:
  CWeightedFont(std::string_view description, FontWeight weight, const CDC& dc);
};

// The face is "Dos": text for this font is in the OEM character set.
bool IsDosFont(const CFont& font);

// All seven fields. The result reads back as the same font, whatever the face is called.
CString DescribeFont(const LOGFONTA& font, int point_size);
inline CString DescribeFont(const CTextFont& font) { return DescribeFont(font.log_font(), font.point_size()); }

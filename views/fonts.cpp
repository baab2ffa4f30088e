#include "views/fonts.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr std::size_t kFieldCount = 6;
constexpr int kMaxPointSize = 32767;

// Bytes beyond ASCII are the letters of other alphabets.
bool IsNameLetter(char c) { return IsLetter(c) || static_cast<unsigned char>(c) >= 0x80; }

bool IsNumber(std::string_view word) {
  if (word.starts_with('-')) word.remove_prefix(1);
  return !word.empty() && std::ranges::all_of(word, IsDigit);
}

// Takes the next word off `text`; empty when only blanks are left.
std::string_view ReadFontField(std::string_view& text) {
  const auto* start = std::find_if_not(text.begin(), text.end(), IsBlank);
  const auto* end = std::find_if(start, text.end(), IsBlank);
  text = {end, text.end()};
  return {start, end};
}

// In a description with all its fields the face is whatever comes before them, so it may itself end in a number.
std::optional<std::size_t> FaceLengthBeforeAllFields(std::string_view description) {
  std::vector<std::string_view> words;
  for (std::string_view rest = description, word; !(word = ReadFontField(rest)).empty();) words.push_back(word);
  if (words.size() <= kFieldCount || !std::all_of(words.end() - kFieldCount, words.end(), IsNumber)) return {};
  return words[words.size() - kFieldCount - 1].end() - description.begin();
}

// Otherwise it ends with the last letter before the first number. "3D" is a word, not a number.
std::size_t FaceLengthBeforeFirstNumber(std::string_view description) {
  const auto* end = description.begin();
  while ((end = std::find_if(end, description.end(), IsDigit)) != description.end()) {
    const auto* word_end = std::find_if(end, description.end(), IsBlank);
    if (!IsNameLetter(word_end[-1])) break;
    end = word_end;
  }
  while (end != description.begin() && !IsNameLetter(end[-1])) --end;
  return end - description.begin();
}

// Takes the face off `description`.
std::string_view ReadFaceName(std::string_view& description) {
  const std::size_t length = FaceLengthBeforeAllFields(description).value_or(FaceLengthBeforeFirstNumber(description));
  const std::string_view face = description.substr(0, length);
  description.remove_prefix(length);
  return face;
}

}  // namespace

CTextFont::CTextFont(std::string_view description, const CDC& dc) {
  ParseFontDescription(description, dc);
  Realize();
}

void CTextFont::ParseFontDescription(std::string_view description, const CDC& dc) {
  SetFaceName(ReadFaceName(description));
  const auto next_field = [&description](int when_missing) {
    const std::string_view field = ReadFontField(description);
    return field.empty() ? when_missing : ParseInteger(field);
  };
  point_size_ = std::clamp(next_field(0), -kMaxPointSize, kMaxPointSize);

  LOGFONTA& font = log_font();
  font.lfHeight = -dc.PointsToPixels(point_size_);  // negative asks for the height of the characters, not of the cell
  font.lfWeight = next_field(FW_NORMAL);
  for (BYTE* field : {&font.lfCharSet, &font.lfItalic, &font.lfUnderline, &font.lfStrikeOut}) {
    *field = static_cast<BYTE>(next_field(0));
  }
}

void CTextFont::Realize() {
  if (IsDosFont(*this) || !CreateFromLogFont()) UseStockFont(StockFont::OemFixed);
}

CFixedFont::CFixedFont(std::string_view description, const CDC& dc) : CTextFont(description, dc) { EnsureFixedPitch(); }

void CFixedFont::EnsureFixedPitch() {
  CMemoryDC dc;
  dc.SelectFont(this);
  if (dc.GetTextExtent("WWWW").cx == dc.GetTextExtent("IIII").cx) return;
  Release();
  UseStockFont(StockFont::AnsiFixed);
}

CWeightedFont::CWeightedFont(std::string_view description, FontWeight weight, const CDC& dc) {
  ParseFontDescription(description, dc);
  log_font().lfWeight = weight == FontWeight::Bold ? FW_BOLD : FW_NORMAL;
  Realize();
}

bool IsDosFont(const CFont& font) { return EqualsNoCase(font.log_font().lfFaceName, "Dos"); }

CString DescribeFont(const LOGFONTA& font, int point_size) {
  return CString::Format("%s %d %ld %d %d %d %d", font.lfFaceName, point_size, font.lfWeight, font.lfCharSet,
                         font.lfItalic, font.lfUnderline, font.lfStrikeOut);
}

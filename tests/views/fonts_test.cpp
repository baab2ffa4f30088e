/*
 * Turns font descriptions such as "Arial 10 700" into fonts and checks what comes out. The first
 * tests send a description through CTextFont and read it back with DescribeFont; the others ask
 * Windows, through stock handles and the metrics of a font selected into a memory device context.
 */
#include "views/fonts.h"

#include <gtest/gtest.h>

namespace {

CString ReadBack(std::string_view description) { return DescribeFont(CTextFont(description, CWindowDC())); }

TEST(Fonts, ReadsDescriptions) {
  // A missing weight becomes 400 and other missing numbers 0, while "bold" counts as a number of
  // value 0. The 3 of "Block 3D" stays in the face, which is cut at 31 characters because LOGFONT
  // holds 32 with the closing null.
  const struct {
    const char* description;
    const char* read_as;
  } cases[] = {
      {"MS Sans Serif 8", "MS Sans Serif 8 400 0 0 0 0"},
      {"Courier New\t10  700 0 1", "Courier New 10 700 0 1 0 0"},
      {"Courier10", "Courier 10 400 0 0 0 0"},
      {"Courier 10 bold", "Courier 10 0 0 0 0 0"},
      {"Block 3D 12 700", "Block 3D 12 700 0 0 0 0"},
      {"Courier", "Courier 0 400 0 0 0 0"},
      {"12", " 12 400 0 0 0 0"},
      {"", " 0 400 0 0 0 0"},
      {"Courier 99999999999", "Courier 32767 400 0 0 0 0"},
      {"A face whose name is longer than the system allows 9", "A face whose name is longer tha 9 400 0 0 0 0"},
  };
  for (const auto& [description, read_as] : cases) EXPECT_EQ(ReadBack(description), read_as) << description;
}

TEST(Fonts, WhatIsDescribedReadsBack) {
  // With six numbers written out, digits before them belong to the face: "Symbols 2 11 700 ..."
  // has size 11, not 2.
  for (const char* face : {"Symbols 2", "Courier 10 Pitch", "3270", "Mono-Wide (Old)", "Caf\xE9", "8514oem", ""}) {
    const CString description = CString(face) + " 11 700 238 1 0 255";
    const CTextFont font(description, CWindowDC());
    EXPECT_STREQ(font.log_font().lfFaceName, face);
    EXPECT_EQ(DescribeFont(font), description);
  }
}

TEST(Fonts, TheSizeIsTheHeightOfTheCharactersOnTheDevice) {
  const CWindowDC screen;
  const CTextFont font("Arial 36", screen);
  CMemoryDC dc;
  dc.SelectFont(&font);
  const TEXTMETRICA metrics = dc.GetTextMetrics();
  // 36 points are half an inch, hence half of LOGPIXELSY; one pixel is left for rounding.
  EXPECT_NEAR(metrics.tmHeight - metrics.tmInternalLeading, screen.GetDeviceCaps(LOGPIXELSY) / 2.0, 1);
}

TEST(Fonts, DosAndProportionalFacesGiveStockFonts) {
  const CWindowDC screen;
  EXPECT_EQ(CFixedFont("dOS", screen).handle(), GetStockObject(OEM_FIXED_FONT));
  EXPECT_EQ(CWeightedFont("Dos 10", FontWeight::Bold, screen).handle(), GetStockObject(OEM_FIXED_FONT));
  // Arial is proportional, so the fixed stock font takes its place.
  EXPECT_EQ(CFixedFont("Arial 10", screen).handle(), GetStockObject(ANSI_FIXED_FONT));
  EXPECT_NE(CFixedFont("Courier New 10", screen).handle(), GetStockObject(ANSI_FIXED_FONT));
}

TEST(Fonts, AWeightedFontIgnoresTheDescribedWeight) {
  const struct {
    const char* description;
    FontWeight weight;
    LONG drawn;
  } cases[] = {{"Arial 10 400", FontWeight::Bold, FW_BOLD}, {"Arial 10 700", FontWeight::Normal, FW_NORMAL}};
  for (const auto& [description, weight, drawn] : cases) {
    CMemoryDC dc;
    const CWeightedFont font(description, weight, dc);
    dc.SelectFont(&font);
    EXPECT_EQ(dc.GetTextMetrics().tmWeight, drawn) << description;
  }
}

}  // namespace

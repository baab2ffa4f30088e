/*
 * Checks device contexts and GDI objects by drawing into memory bitmaps and reading back pixels or
 * selected handles. Selecting nullptr brings back the object a context began with, and releasing
 * an object takes it out of the contexts that hold it. Misuse is expected to show as assertion
 * reports.
 */
#include <gtest/gtest.h>

#include "krel/drawing/dc.h"
#include "tests/krel/windows_resources.h"
#include "tests/support/assertion_catcher.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

COLORREF PixelOf(const CBitmap& bitmap, int x, int y) {
  CMemoryDC dc;
  // GDI lets a bitmap be in one context at a time, so no other may hold it during this call.
  dc.SelectBitmap(&bitmap);
  return GetPixel(dc.handle(), x, y);
}

TEST(Drawing, AContextGoesBackToItsInitialObject) {
  const CFont first(0, -13, "A face name that is longer than the system allows", FW_NORMAL, false);
  const CFont second(StockFont::OemFixed);
  CMemoryDC dc;
  HGDIOBJ initial = GetCurrentObject(dc.handle(), OBJ_FONT);
  dc.SelectFont(&first);
  dc.SelectFont(&second);
  EXPECT_FALSE(first.IsSelectedInto(dc));
  dc.SelectFont(nullptr);
  EXPECT_EQ(GetCurrentObject(dc.handle(), OBJ_FONT), initial);

  // The temporary wraps a handle that it does not own: when it goes, the first font is back and dc
  // still works.
  CDC(dc.handle()).SelectFont(&first);
  EXPECT_EQ(GetCurrentObject(dc.handle(), OBJ_FONT), initial);
}

TEST(Drawing, AReleasedObjectLeavesEveryContext) {
  CMemoryDC contexts[2];
  CPen pen(PS_SOLID, 1, kRed);
  // Copied before the release, so that the test can see the system object is gone.
  HPEN handle = pen.handle();
  for (CDC& dc : contexts) dc.SelectPen(&pen);
  pen.Release();
  pen.Release();
  for (const CDC& dc : contexts) EXPECT_EQ(GetCurrentObject(dc.handle(), OBJ_PEN), GetStockObject(BLACK_PEN));
  EXPECT_EQ(GetObjectType(handle), 0U);
}

TEST(Drawing, MisuseIsReported) {
  const CAssertionCatcher catcher;
  {
    // These objects die before the reports are read, so a report from a destructor would show in
    // the list too.
    const CFont empty;
    CMemoryDC dc;
    dc.SelectPen(nullptr);
    dc.SelectFont(&empty);
    const CBrush brush(static_cast<StockBrush>(7));
  }
  std::vector<CString> circumstances;
  for (const AssertionReport& report : catcher.reports()) circumstances.push_back(report.circumstance);
  EXPECT_EQ(circumstances, (std::vector<CString>{"No original GDI object", "Invalid font", "Invalid constant index"}));
}

TEST(Drawing, ConvertsLengths) {
  const CWindowDC screen;
  ASSERT_EQ(screen.GetDeviceCaps(LOGPIXELSY), 96);
  // At 96 dots per inch a point is 96 / 72 pixels: 10 gives 13.3 and 8 gives 10.7, rounded to the
  // nearest, and likewise below zero.
  for (const auto& [points, pixels] : {std::pair(10, 13), {9, 12}, {8, 11}, {-8, -11}}) {
    EXPECT_EQ(screen.PointsToPixels(points), pixels);
  }
  // The units are tenths of a millimeter, so 254 of them make one inch.
  EXPECT_EQ(screen.ConvertUnitsX(254), 96);
  EXPECT_EQ(screen.ConvertUnitsY(254, LengthUnit::Inches), 1);
  EXPECT_EQ(screen.ConvertUnitsY(255, LengthUnit::Millimeters), 25.5);
}

TEST(Drawing, DotsEverySecondPixel) {
  const auto row_after = [](POINT from, POINT to) {
    // At one bit per pixel, a row of ten fits into one WORD.
    const WORD black[2] = {};
    const CBitmap bitmap(10, 2, 1, 1, black);
    CMemoryDC dc;
    dc.SelectBitmap(&bitmap);
    dc.MoveTo(from.x, from.y);
    dc.DottedLineTo(to.x, to.y, RGB(255, 255, 255));
    CString row;
    for (int x = 0; x < 10; ++x) row += GetPixel(dc.handle(), x, 0) ? '#' : '.';
    return row;
  };
  // The start stays blank, and every second pixel follows until the end is reached or passed: 2,
  // 4, 6 and 8 for an end at 7. A slanted line leaves the row blank.
  EXPECT_EQ(row_after({0, 0}, {7, 0}), "..#.#.#.#.");
  EXPECT_EQ(row_after({9, 0}, {5, 0}), ".....#.#..");
  EXPECT_EQ(row_after({3, 4}, {3, 0}), "...#......");
  EXPECT_EQ(row_after({0, 0}, {7, 1}), "..........");
}

TEST(Drawing, LaysAnImageOverABackground) {
  // In a 32-bit bitmap red is the third byte, while a COLORREF has it in the lowest.
  const DWORD red_then_black[] = {0xFF0000, 0};
  // The highest bit of the first byte is the leftmost pixel: 0x40 is 01000000, which marks the
  // second.
  const WORD second_is_transparent = 0x40;
  const CBitmap composite(CWindowDC(), CBitmap(2, 1, 1, 32, red_then_black),
                          CBitmap(2, 1, 1, 1, &second_is_transparent), kBlue);
  EXPECT_EQ(PixelOf(composite, 0, 0), kRed);
  EXPECT_EQ(PixelOf(composite, 1, 0), kBlue);
}

TEST(Drawing, LoadsAPictureWithAShortColorTable) {
  CBitmap picture;
  const std::unique_ptr<CPalette> palette = picture.LoadDIBFromResource(IDB_TWO_COLORS);
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(GetNearestPaletteIndex(palette->handle(), kBlue), 1U);
  EXPECT_EQ(PixelOf(picture, 0, 0), kRed);
  EXPECT_EQ(PixelOf(picture, 1, 0), kBlue);
}

}  // namespace

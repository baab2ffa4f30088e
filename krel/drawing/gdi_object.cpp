/*
 * Creates or borrows GDI objects and takes them out of their contexts before they are deleted.
 * Each new handle goes through Own, and Release gives it up again. The list of contexts is kept by
 * CDC, whose Select adds to it and whose Restore removes from it. Context and object hold plain
 * pointers to each other, so neither may be copied.
 */
#include "krel/drawing/gdi_object.h"

#include <algorithm>
#include <span>

#include "krel/core/assertion.h"
#include "krel/drawing/dc.h"
#include "krel/windows/system.h"

namespace {

constexpr char kModule[] = "gdi";

// In the order of their enumerations.
constexpr int kStockFonts[] = {ANSI_FIXED_FONT, ANSI_VAR_FONT, DEVICE_DEFAULT_FONT,
                               OEM_FIXED_FONT,  SYSTEM_FONT,   SYSTEM_FIXED_FONT};
constexpr int kStockPens[] = {BLACK_PEN, NULL_PEN, WHITE_PEN};
constexpr int kStockBrushes[] = {BLACK_BRUSH,  DKGRAY_BRUSH, GRAY_BRUSH, HOLLOW_BRUSH,
                                 LTGRAY_BRUSH, NULL_BRUSH,   WHITE_BRUSH};

constexpr int kMaxPaletteBits = 8;
constexpr WORD kPaletteVersion = 0x300;

// The entries between a picture's header and its pixels.
int ColorTableLength(const BITMAPINFOHEADER& header) {
  // Three colour masks follow the basic header; a longer header has them inside.
  if (header.biCompression == BI_BITFIELDS && header.biSize == sizeof header) return 3;
  if (header.biClrUsed != 0) return static_cast<int>(header.biClrUsed);
  // No count means a full table: 16 entries for 4 bits, 256 for 8, and none for 24.
  return header.biBitCount <= kMaxPaletteBits ? 1 << header.biBitCount : 0;
}

}  // namespace

CGdiObject::~CGdiObject() { Release(); }

// The contexts come first, because the system does not properly delete an object that is still
// selected. Each Restore removes its context from the list, which ends the loop.
void CGdiObject::Release() {
  while (!contexts_.empty()) contexts_.back()->Restore(kind_);
  if (object_ && !stock_) Assert(DeleteObject(object_), kModule);
  object_ = nullptr;
  stock_ = false;
}

bool CGdiObject::IsSelectedInto(const CDC& dc) const { return std::ranges::count(contexts_, &dc) != 0; }

bool CGdiObject::Own(HGDIOBJ object) {
  // An old handle is released before it is overwritten, or it would leak.
  if (!Assert(object_ == nullptr, kModule)) Release();
  object_ = object;
  return Assert(object != nullptr, kModule);
}

void CGdiObject::UseStock(std::span<const int> stock_objects, int index) {
  if (!Assert(index < std::ssize(stock_objects), kModule, "Invalid constant index")) return;
  // Set after Own, whose Release may clear it. It keeps Release from deleting an object that
  // belongs to the system.
  stock_ = Own(GetStockObject(stock_objects[index]));
}

CFont::CFont(StockFont font) : CFont() { UseStockFont(font); }

CFont::CFont(int width, int height, std::string_view face, int weight, bool italic) : CFont() {
  log_font_.lfWidth = width;
  log_font_.lfHeight = height;
  log_font_.lfWeight = weight;
  log_font_.lfItalic = italic;
  log_font_.lfCharSet = ANSI_CHARSET;
  log_font_.lfOutPrecision = OUT_STROKE_PRECIS;
  log_font_.lfClipPrecision = CLIP_STROKE_PRECIS;
  log_font_.lfQuality = DRAFT_QUALITY;
  SetFaceName(face);
  Assert(CreateFromLogFont(), kModule);
}

bool CFont::CreateFromLogFont() {
  HFONT font = CreateFontIndirectA(&log_font_);
  // A null font stops short of Own, which would report it.
  return font && Own(font);
}

void CFont::UseStockFont(StockFont font) { UseStock(kStockFonts, static_cast<int>(font)); }

void CFont::SetFaceName(std::string_view face) {
  // The copy adds no terminator. Clearing all 32 characters and writing at most 31 leaves one, and
  // nothing of a longer earlier name.
  std::ranges::fill(log_font_.lfFaceName, '\0');
  face.copy(log_font_.lfFaceName, LF_FACESIZE - 1);
}

CPen::CPen(StockPen pen) : CGdiObject(GdiKind::Pen) { UseStock(kStockPens, static_cast<int>(pen)); }

CPen::CPen(int style, int width, COLORREF color) : CGdiObject(GdiKind::Pen) { Own(CreatePen(style, width, color)); }

CBrush::CBrush(StockBrush brush) : CGdiObject(GdiKind::Brush) { UseStock(kStockBrushes, static_cast<int>(brush)); }

CBrush::CBrush(COLORREF color) : CGdiObject(GdiKind::Brush) { Own(CreateSolidBrush(color)); }

CBrush::CBrush(const CBitmap& pattern) : CGdiObject(GdiKind::Brush) { Own(CreatePatternBrush(pattern.handle())); }

CPalette::CPalette(std::span<const RGBQUAD> colors) : CGdiObject(GdiKind::Palette) {
  // A LOGPALETTE with room for all its entries.
  struct {
    WORD version = kPaletteVersion;
    WORD count = 0;
    PALETTEENTRY entries[1 << kMaxPaletteBits] = {};
  } palette;
  // Colours after the 256th are dropped.
  for (const RGBQUAD& color : colors.first(std::min(colors.size(), std::size(palette.entries)))) {
    // Field by field, because RGBQUAD begins with blue and PALETTEENTRY with red.
    palette.entries[palette.count++] = {color.rgbRed, color.rgbGreen, color.rgbBlue, 0};
  }
  Own(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

CBitmap::CBitmap(CResourceName name) : CBitmap() { LoadFromResource(name); }

CBitmap::CBitmap(int width, int height, int planes, int bits_per_pixel, const void* bits) : CBitmap() {
  Attach(CreateBitmap(width, height, planes, bits_per_pixel, bits));
}

CBitmap::CBitmap(const CDC& dc, const CBitmap& image, const CBitmap& mask, COLORREF background) : CBitmap() {
  // Made for `dc` and not for the memory context below, whose initial bitmap would make it
  // monochrome.
  Attach(CreateCompatibleBitmap(dc.handle(), image.width(), image.height()));
  CMemoryDC target(&dc);
  target.SelectBitmap(this);
  target.FillRect({0, 0, width(), height()}, CBrush(background));

  CMemoryDC source(&dc);
  source.SelectBitmap(&mask);
  // AND keeps the background under white and blackens it under black; OR then adds the image. For
  // a background byte of 0x80, a transparent pixel gives 0x80 & 0xFF | 0 = 0x80, and an opaque one
  // of 0x35 gives 0x80 & 0 | 0x35 = 0x35. The other order would spoil the image.
  Assert(target.BitBltFromOrigin(0, 0, width(), height(), source, SRCAND), kModule);
  source.SelectBitmap(&image);
  Assert(target.BitBltFromOrigin(0, 0, width(), height(), source, SRCPAINT), kModule);
}

void CBitmap::LoadFromResource(CResourceName name) { Attach(LoadBitmapA(CSystem::instance(), name.get())); }

std::unique_ptr<CPalette> CBitmap::LoadDIBFromResource(CResourceName name) {
  HRSRC resource = FindResourceA(CSystem::instance(), name.get(), RT_BITMAP);
  if (!resource) return nullptr;
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(CSystem::instance(), resource)));
  const auto* picture = reinterpret_cast<const BITMAPINFO*>(bytes);
  const BITMAPINFOHEADER& header = picture->bmiHeader;
  // Header, colour table and pixels lie one after another. With a header of 40 bytes and 256
  // colours the pixels begin at 40 + 256 * 4 = 1064.
  const std::span colors(reinterpret_cast<const RGBQUAD*>(bytes + header.biSize), ColorTableLength(header));

  CWindowDC screen;
  std::unique_ptr<CPalette> palette;
  if (header.biBitCount <= kMaxPaletteBits) {
    palette = std::make_unique<CPalette>(colors);
    // Selected before the bitmap is made, since the conversion uses the palette of the context.
    // The end of `screen` deselects it, and the caller gets it free.
    screen.SelectPalette(palette.get());
  }
  Attach(CreateDIBitmap(screen.handle(), &header, CBM_INIT, colors.data() + colors.size(), picture, DIB_RGB_COLORS));
  return palette;
}

void CBitmap::Attach(HBITMAP bitmap) {
  // Cleared first, so that width and height are 0 if there is no bitmap.
  info_ = {};
  if (Own(bitmap)) GetObjectA(bitmap, sizeof info_, &info_);
}

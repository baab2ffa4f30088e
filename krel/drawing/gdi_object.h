// Fonts, pens, brushes, bitmaps and palettes. Each knows the device contexts that it is selected into and leaves them
// before it goes, so objects and contexts may be deleted in any order. A failed creation is reported and leaves the
// object without a handle.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "krel/win32.h"
#include "krel/windows/resource_name.h"

class CDC;

enum class GdiKind : std::uint8_t { Bitmap, Brush, Font, Pen, Palette };

class CGdiObject {
 public:
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;
  virtual ~CGdiObject();

  // Leaves every context and deletes the system's object, unless that is a stock object. Harmless when there is none.
  void Release();
  bool IsSelectedInto(const CDC& dc) const;

 protected:
  explicit CGdiObject(GdiKind kind) : kind_(kind) {}

  HGDIOBJ object() const { return object_; }
  // Both report a failure, and an object that has a handle already.
  bool Own(HGDIOBJ object);
  void UseStock(std::span<const int> stock_objects, int index);

 private:
  friend class CDC;

  GdiKind kind_;
  HGDIOBJ object_ = nullptr;
  bool stock_ = false;
  mutable std::vector<CDC*> contexts_;
};

enum class StockFont : std::uint8_t { AnsiFixed, AnsiVariable, DeviceDefault, OemFixed, System, SystemFixed };

class CFont : public CGdiObject {
 public:
  // Empty: fill log_font() and call CreateFromLogFont, or call UseStockFont.
  CFont() : CGdiObject(GdiKind::Font) {}
  explicit CFont(StockFont font);
  CFont(int width, int height, std::string_view face, int weight, bool italic);

  // The font must have no handle. A failure is the caller's to deal with, and is not reported.
  bool CreateFromLogFont();
  void UseStockFont(StockFont font);
  void ClearLogFont() { log_font_ = {}; }
  // The system keeps 31 characters of a name.
  void SetFaceName(std::string_view face);

  HFONT handle() const { return static_cast<HFONT>(object()); }
  LOGFONTA& log_font() { return log_font_; }
  const LOGFONTA& log_font() const { return log_font_; }

 private:
  LOGFONTA log_font_ = {};
};

enum class StockPen : std::uint8_t { Black, Null, White };

class CPen : public CGdiObject {
 public:
  explicit CPen(StockPen pen);
  // `style` is one of the system's PS_ values.
  CPen(int style, int width, COLORREF color);

  HPEN handle() const { return static_cast<HPEN>(object()); }
};

class CPalette : public CGdiObject {
 public:
  explicit CPalette(std::span<const RGBQUAD> colors);

  HPALETTE handle() const { return static_cast<HPALETTE>(object()); }
};

class CBitmap : public CGdiObject {
 public:
  // Empty: load or attach one.
  CBitmap() : CGdiObject(GdiKind::Bitmap) {}
  explicit CBitmap(CResourceName name);
  CBitmap(int width, int height, int planes, int bits_per_pixel, const void* bits);
  // `image` on a `background` colour. Where it is transparent the image is black and the mask white; elsewhere the
  // mask is black.
  CBitmap(const CDC& dc, const CBitmap& image, const CBitmap& mask, COLORREF background);

  void LoadFromResource(CResourceName name);
  // Loads a picture in its own colours, and returns their palette: null when it has more than 256 or is missing.
  std::unique_ptr<CPalette> LoadDIBFromResource(CResourceName name);
  // Takes the bitmap over.
  void Attach(HBITMAP bitmap);

  HBITMAP handle() const { return static_cast<HBITMAP>(object()); }
  const BITMAP& info() const { return info_; }
  int width() const { return info_.bmWidth; }
  int height() const { return info_.bmHeight; }

 private:
  BITMAP info_ = {};
};

enum class StockBrush : std::uint8_t { Black, DarkGray, Gray, Hollow, LightGray, Null, White };

class CBrush : public CGdiObject {
 public:
  explicit CBrush(StockBrush brush);
  explicit CBrush(COLORREF color);
  explicit CBrush(const CBitmap& pattern);

  HBRUSH handle() const { return static_cast<HBRUSH>(object()); }
};

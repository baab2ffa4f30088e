/*
 * Enumerates FORMATETC records from a private list of deep copies, so that no two holders share a
 * target device. CopyFormats does the copying both into a new enumerator and out to the caller of
 * Next. The position advances only in Skip, which Next and Clone use as well.
 */
#include "krel/ole/format_enum.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The copy comes from the task allocator, with which its receiver frees it.
DVTARGETDEVICE* CopyTargetDevice(const DVTARGETDEVICE& device) {
  // tdSize covers the variable data behind the fixed fields too, so one memcpy takes it all.
  void* copy = CoTaskMemAlloc(device.tdSize);
  return static_cast<DVTARGETDEVICE*>(copy ? std::memcpy(copy, &device, device.tdSize) : nullptr);
}

void FreeTargetDevices(std::span<const FORMATETC> formats) {
  for (const FORMATETC& format : formats) CoTaskMemFree(format.ptd);
}

// All or nothing.
bool CopyFormats(std::span<const FORMATETC> formats, FORMATETC* copies) {
  for (size_t i = 0; i < formats.size(); ++i) {
    copies[i] = formats[i];
    if (!formats[i].ptd) continue;
    copies[i].ptd = CopyTargetDevice(*formats[i].ptd);
    if (!copies[i].ptd) {
      // Only the entries before this one hold copies; a null ptd among them is harmless to
      // CoTaskMemFree.
      FreeTargetDevices({copies, i});
      return false;
    }
  }
  return true;
}

class CFormatEnum final : public CComObject<IEnumFORMATETC> {
 public:
  // Takes over the items' target devices.
  explicit CFormatEnum(std::vector<FORMATETC> items) : items_(std::move(items)) {}
  ~CFormatEnum() override { FreeTargetDevices(items_); }

  STDMETHODIMP Next(ULONG wanted, FORMATETC* formats, ULONG* fetched) override {
    if (fetched) *fetched = 0;
    if (!formats) return E_INVALIDARG;
    const ULONG count = Available(wanted);
    if (!CopyFormats(std::span(items_).subspan(index_, count), formats)) return E_OUTOFMEMORY;
    if (fetched) *fetched = count;
    // Advances only after the copying succeeded, so a failed Next can be repeated. With 3 items
    // left and 5 wanted, 3 are copied and this returns S_FALSE.
    return Skip(wanted);
  }

  STDMETHODIMP Skip(ULONG wanted) override {
    const ULONG count = Available(wanted);
    index_ += count;
    return count == wanted ? S_OK : S_FALSE;
  }

  STDMETHODIMP Reset() override {
    index_ = 0;
    return S_OK;
  }

  STDMETHODIMP Clone(IEnumFORMATETC** clone) override {
    if (!clone) return E_INVALIDARG;
    *clone = CreateFormatEnum(items_).release();
    // The clone starts at 0 and is moved to this enumerator's position.
    return *clone ? (*clone)->Skip(index_) : E_OUTOFMEMORY;
  }

 private:
  // index_ never passes the size, so the subtraction cannot wrap.
  ULONG Available(ULONG wanted) const { return std::min<ULONG>(wanted, items_.size() - index_); }

  std::vector<FORMATETC> items_;
  ULONG index_ = 0;
};

}  // namespace

ComPointer<IEnumFORMATETC> CreateFormatEnum(std::span<const FORMATETC> formats) {
  std::vector<FORMATETC> items(formats.size());
  if (!CopyFormats(formats, items.data())) return nullptr;
  return ComPointer<IEnumFORMATETC>(new CFormatEnum(std::move(items)));
}

/*
 * Serves a CDataSource's bytes to OLE through a separate COM object, because another program may
 * hold that object longer than the source lives. The source owns one reference, and the object
 * points back with a plain pointer that the source's destructor clears. A request is matched
 * against the source's list of formats, and the index of the match goes to the virtual methods
 * that size and fill the block.
 */
#include "krel/ole/data_source.h"

#include <algorithm>

#include "krel/ole/format_enum.h"
#include "krel/system/global_memory.h"

namespace {

// The medium is compared as a whole, not as a set of bits.
bool Matches(const CClipFormat& format, const FORMATETC& request) {
  return static_cast<CLIPFORMAT>(format.format()) == request.cfFormat && request.dwAspect == DVASPECT_CONTENT &&
         format.medium() == request.tymed;
}

}  // namespace

class CDataObjectObject final : public CComObject<IDataObject> {
 public:
  explicit CDataObjectObject(CDataSource& owner) : owner_(&owner) {}

  void Orphan() { owner_ = nullptr; }

  STDMETHODIMP GetData(FORMATETC* request, STGMEDIUM* medium) override {
    if (!request || !medium) return E_INVALIDARG;
    *medium = {};
    // Runs backwards, so of two equal formats the one added last wins. When that one reports a
    // negative size, the search goes on to the earlier one.
    for (int index = static_cast<int>(formats().size()) - 1; index >= 0; --index) {
      if (!Matches(formats()[index], *request)) continue;
      const int size = owner_->GetDataSize(index);
      if (size >= 0) return Render(index, size, *medium);
    }
    return DV_E_FORMATETC;
  }

  STDMETHODIMP QueryGetData(FORMATETC* request) override {
    if (!request) return E_INVALIDARG;
    const auto matches = [request](const CClipFormat& format) { return Matches(format, *request); };
    // Asks only the list and not GetDataSize, so S_OK here can still be followed by DV_E_FORMATETC
    // from GetData.
    return std::ranges::any_of(formats(), matches) ? S_OK : S_FALSE;
  }

  STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumerator) override {
    if (!enumerator) return E_INVALIDARG;
    *enumerator = nullptr;
    if (direction != DATADIR_GET) return direction == DATADIR_SET ? E_NOTIMPL : E_INVALIDARG;
    std::vector<FORMATETC> items;
    for (const CClipFormat& format : formats()) items.push_back(FormatEtcFromClipFormat(format));
    *enumerator = CreateFormatEnum(items).release();
    return *enumerator ? S_OK : E_OUTOFMEMORY;
  }

  STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC* canonical) override {
    if (canonical) canonical->ptd = nullptr;
    return E_NOTIMPL;
  }

  STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return DV_E_FORMATETC; }
  STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
  STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

 private:
  // Empty once the source is gone, which keeps GetData from ever reaching Render and its use of
  // owner_.
  std::span<const CClipFormat> formats() const {
    if (!owner_) return {};
    return owner_->formats_;
  }

  HRESULT Render(int index, size_t size, STGMEDIUM& medium) {
    // The source is handed only the first `size` bytes, so the zero behind them stays: 5
    // characters of text get a block of at least 6 bytes. It also gives a format of size 0 a block
    // that can be locked.
    GlobalBlock block = AllocateGlobalBlock(size + 1);
    const CGlobalLock lock(block.get());
    if (!lock.is_locked()) return E_OUTOFMEMORY;
    owner_->GetData(index, lock.bytes().first(size));
    medium.tymed = formats()[index].medium();
    medium.hGlobal = block.release();
    return S_OK;
  }

  CDataSource* owner_;  // null once it is gone
};

CDataSource::CDataSource(std::span<const CClipFormat> formats) : data_object_(new CDataObjectObject(*this)) {
  for (const CClipFormat& format : formats) AddFormat(format);
}

CDataSource::~CDataSource() { data_object_->Orphan(); }

void CDataSource::AddFormat(const CClipFormat& format) {
  if (formats_.size() < kMaxFormats) formats_.push_back(format);
}

IDataObject& CDataSource::com_object() const { return *data_object_; }

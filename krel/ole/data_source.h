// The data of one drag, offered in up to eight formats. A view derives from CDataSource and produces the bytes of a
// format when a drop target asks for them.
#pragma once

#include <span>
#include <vector>

#include "krel/ole/clip_format.h"
#include "krel/ole/com_object.h"
#include "krel/win32.h"

class CDataObjectObject;

class CDataSource {
 public:
  static constexpr int kMaxFormats = 8;
  static constexpr int kNotAvailable = -1;

  explicit CDataSource(std::span<const CClipFormat> formats = {});
  explicit CDataSource(const CClipFormat& format) : CDataSource(std::span(&format, 1)) {}
  CDataSource(const CDataSource&) = delete;
  CDataSource& operator=(const CDataSource&) = delete;
  virtual ~CDataSource();

  // A format beyond the eighth is ignored.
  void AddFormat(const CClipFormat& format);

  // What the system calls. If another program keeps it beyond this object's life, it offers no format any more.
  IDataObject& com_object() const;

 protected:
  // The size in bytes of the data in the format with this index.
  virtual int GetDataSize(int /*index*/) { return kNotAvailable; }
  // Fills a buffer of that size. A NUL follows it, so a text needs no terminator of its own.
  virtual void GetData(int /*index*/, std::span<char> /*buffer*/) {}

 private:
  friend class CDataObjectObject;

  std::vector<CClipFormat> formats_;
  ComPointer<CDataObjectObject> data_object_;
};

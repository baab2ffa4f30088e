/*
 * Registers named clipboard formats and describes a format to OLE as a FORMATETC.
 */
#include "krel/ole/clip_format.h"

#include "krel/core/assertion.h"

namespace {

constexpr char kModule[] = "ole";

}  // namespace

CClipFormat::CClipFormat(const CString& name, DWORD medium)
    : CClipFormat(RegisterClipboardFormatA(name.c_str()), medium) {
  // Zero is the system's answer when registration fails.
  Assert(format_ != 0, kModule);
}

FORMATETC FormatEtcFromClipFormat(const CClipFormat& format) {
  return {static_cast<CLIPFORMAT>(format.format()), nullptr, DVASPECT_CONTENT, -1, format.medium()};
}

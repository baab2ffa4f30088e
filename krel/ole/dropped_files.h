// The files of a drop from the shell, whether it came through OLE or as WM_DROPFILES.
#pragma once

#include <vector>

#include "krel/core/string.h"
#include "krel/win32.h"

// Their whole paths, however long, in the order of the list.
std::vector<CString> DroppedFiles(HDROP drop);

// The older document format: the pages of one root, whose text is in a file of its own. It is read, never written.
#pragma once

#include "document/container/container_contents.h"
#include "krel/core/binary_file.h"

bool IsOldFormat(CBinaryFile& file);

// False when the file ends too early or holds impossible numbers. The pages' ranges are still to be checked.
[[nodiscard]] bool ImportOldFormat(CBinaryFile& file, ContainerContents& contents);

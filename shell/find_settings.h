// The find parameters that last from run to run, as settings of the Text object.
#pragma once

#include "document/text/text_search.h"

void LoadFindParams(CFindParams& params);
void StoreFindParams(const CFindParams& params);

// Checks of the active page's stored line count against its text. Both repair a wrong one.
#pragma once

// Reports a repair as an assertion, and to the user.
void CheckLineCount();
// Only counts it, in the registry.
void CheckLineCountQuietly();

// The file that a page was moved out of, while the file that it went into has not yet been written: a save that leaves
// the one also leaves the other, so that the page's lines stay in a file.
//
// A container keeps it in root items of a kind of their own, one for each such page, which an earlier version reads and
// writes back unchanged. The item names the page by its place and its title, so that one that an earlier version
// carried past a change of the pages is ignored.
#pragma once

class CRoot;

// Replaces the root's items of that kind by what its pages know now. To be called just before the container is written.
void StoreMovedPages(CRoot& root);
// Takes the root's items of that kind out of it, and gives what they say to the pages. To be called after reading.
void TakeMovedPages(CRoot& root);

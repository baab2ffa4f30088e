// The line ends of fold lines read from a file, which the page record has no room for. Each is kept as it was read, so
// that an edit of the line before one, which Enter may end otherwise than the file's lines, does not change it.
//
// A container keeps them in root items of a kind of their own, one for each such page, which an earlier version reads
// and writes back unchanged. The page's record marks that it has one (kOwnFoldLineEnds), and the item names the page
// by its place and its title, so that one that an earlier version carried past a change of the pages is ignored.
#pragma once

class CRoot;

// Replaces the root's items of that kind by what its pages know now. To be called just before the container is written.
void StoreFoldLineEnds(CRoot& root);
// Takes the root's items of that kind out of it, and gives what they say to the pages. To be called after reading.
void TakeFoldLineEnds(CRoot& root);

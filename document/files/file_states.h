// What the pages of a root know of their linked files beyond the 2-second times in their records: each file's exact
// time and size, whether the page holds what its file lacks, as after a save that could not write the file, and whether
// the file holds what the user chose not to take into the page.
//
// A container keeps this in root items of a kind of their own, one for each such page, which an earlier version reads
// and writes back unchanged. An item counts only while its page has the file name and the 2-second time that it had
// when the item was written, so that one carried past a later read or write of the file is ignored.
#pragma once

class CRoot;

// Replaces the root's items of that kind by what its pages know now. To be called just before the container is written.
void StoreFileStates(CRoot& root);
// Takes the root's items of that kind out of it, and gives what they say to the pages. To be called after reading.
void TakeFileStates(CRoot& root);

#!/bin/sh
# Has the disk seem full to a running program: none of its files grows beyond the limit. This needs no special rights.
#
#   limit_file_size.sh folder-name bytes|unlimited
#
# The program is the editor in the folder of that name. The file "limited" in the current folder says that it is done.
for command_line in $(grep -las "$1.Quillvane[.]exe" /proc/[0-9]*/cmdline); do
  process=${command_line%/cmdline}
  prlimit --pid "${process#/proc/}" --fsize="$2:" && touch limited
done

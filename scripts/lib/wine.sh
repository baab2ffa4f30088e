# Private Wine prefixes. Each lives in a folder of build/wine/ together with a scratch home, so that nothing reaches the
# user's own prefix, home folder or desktop.

readonly kRoot=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd -P)
readonly kWineDir=$kRoot/build/wine
readonly kTemplate=$kWineDir/template

# use_wine_folder folder: points Wine, in this shell, at the folder's prefix and home.
use_wine_folder() {
  mkdir -p "$1/home"
  export HOME=$1/home WINEPREFIX=$1/prefix WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
  # No Mono or Gecko prompts, no menu entries, and no debugger box that would keep a crashed program waiting.
  export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d'
  unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME
}

# stop_wine folder: ends every program of the folder's prefix.
stop_wine() {
  [[ -d $1/prefix ]] || return 0
  WINEPREFIX=$1/prefix wineserver -k 2>/dev/null || true
  WINEPREFIX=$1/prefix wineserver -w
}

# In a new prefix the fixed faces all come out as one proportional face.
install_fonts() {
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  local pair
  for pair in 'Courier New=Liberation Mono' 'Arial=Liberation Sans' 'Times New Roman=Liberation Serif'; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /f /v "${pair%=*}" /d "${pair#*=}"
  done
}

make_template() (
  mkdir -p "$kWineDir"
  exec 8>"$kWineDir/template.lock"
  flock 8
  [[ ! -e $kTemplate/ready ]] || exit 0
  rm -rf "$kTemplate"
  use_wine_folder "$kTemplate"
  unset DISPLAY
  { wineboot -i && install_fonts && wineserver -w; } 8>&- </dev/null >"$kTemplate/log" 2>&1 || {
    cat "$kTemplate/log" >&2
    exit 1
  }
  # Desktop, Documents and the like are links to the home folder, which all copies of the template would share.
  find "$WINEPREFIX/drive_c/users" -type l -delete -exec mkdir {} \;
  touch "$kTemplate/ready"
)

# make_prefix folder: gives the folder a copy of the template prefix, unless it has one. The system DLLs, which nobody
# writes and which are nearly all of its size, are hard links.
make_prefix() {
  [[ ! -d $1/prefix ]] || return 0
  make_template
  local copy=$1/prefix.new
  rm -rf "$copy"
  mkdir -p "$copy"
  tar -C "$kTemplate/prefix" --exclude=./drive_c/windows/system32 -cf - . | tar -C "$copy" -xf -
  cp -al "$kTemplate/prefix/drive_c/windows/system32" "$copy/drive_c/windows/"
  mv "$copy" "$1/prefix"
}

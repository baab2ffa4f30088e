# Installs the Debian packages that the build and the tests need.

readonly kPackages=(
  clang-format cmake g++ g++-mingw-w64-i686-posix googletest ninja-build
  fonts-liberation fonts-wine wine wine32:i386
  xvfb
  halibut mscompress
)

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_packages [package...]: installs those of the list, and of the arguments, that are missing.
install_packages() {
  local package missing=()
  for package in "${kPackages[@]}" "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}"
  as_root dpkg --add-architecture i386
  as_root apt-get -qq update
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get -qq -o DPkg::Lock::Timeout=600 install --no-install-recommends "${missing[@]}" >/dev/null
}

#!/usr/bin/env bash
# Makes the web toolchain: a minimal Debian 13 root with its emscripten, and the game's libraries built for
# WebAssembly from Debian source packages, all cached under TF_WEB_CACHE (default ~/.cache/timefront-web).
# Every step leaves a stamp; a second run skips what is done. Needs root (debootstrap, chroot, mounts).
#
#   scripts/web/make-toolchain.sh            # root + libraries
#   TF_WEB_CACHE=/some/dir scripts/web/make-toolchain.sh
set -euo pipefail

CACHE=${TF_WEB_CACHE:-$HOME/.cache/timefront-web}
ROOT=$CACHE/root
STAMPS=$CACHE/stamps
# Inside the root: the sources, the build folders and the one install prefix of every library.
SRC_IN=/opt/tf/src
BUILD_IN=/opt/tf/build
PREFIX_IN=/opt/tf/prefix
JOBS=${TF_WEB_JOBS:-3}
# The libraries are the same upstream versions the desktop build links (Debian 12's), built by Debian 13's
# emscripten: the source packages come from the stable suite below.
SOURCE_SUITE=${TF_WEB_SOURCE_SUITE:-bookworm}
SOURCE_PACKAGES=(zlib libpng1.6 freetype libsdl2 libsdl2-ttf libsdl2-image box2d sqlite3 fmtlib nlohmann-json3
  libogg libvorbis cli11)
# What the builds need in the root besides the compiler: tclsh (SQLite's amalgamation), and for the page the
# font it subsets, the subsetter and the Ogg encoder for the sounds.
EXTRA_PACKAGES=(tcl python3-fonttools fonts-wqy-microhei vorbis-tools)

log() { printf '[make-toolchain] %s\n' "$*" >&2; }
die() { log "error: $*"; exit 1; }
[[ $(id -u) == 0 ]] || die "needs root (debootstrap and chroot)"
mkdir -p "$CACHE" "$STAMPS"

# The mirror of apt's own Debian entry (deb822 or one-line form).
apt_mirror() {
  local uri
  uri=$(grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}' | grep -m1 '/debian/\?$' || true)
  if [[ -z $uri ]]; then
    uri=$(grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list | awk '{print $2}' |
      grep -m1 '/debian/\?$' || true)
  fi
  [[ -n $uri ]] || die "no Debian mirror found in /etc/apt/sources.list*"
  printf '%s\n' "${uri%/}"
}
MIRROR=${TF_WEB_MIRROR:-$(apt_mirror)}

mount_root() {
  mountpoint -q "$ROOT/proc" || mount -t proc proc "$ROOT/proc"
  mountpoint -q "$ROOT/dev" || mount --bind /dev "$ROOT/dev"
}
umount_root() {
  mountpoint -q "$ROOT/proc" && umount "$ROOT/proc" || true
  mountpoint -q "$ROOT/dev" && umount "$ROOT/dev" || true
}
in_root() { chroot "$ROOT" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  bash -euo pipefail -c "mkdir -p $BUILD_IN $PREFIX_IN; $1"; }

step_root() {
  [[ -f $STAMPS/root ]] && return
  log "debootstrap trixie from $MIRROR into $ROOT"
  # A half-made root from an earlier run goes, but never with something mounted in it (the checkout, /dev).
  umount_root
  if awk -v root="$ROOT/" 'index($2, root) == 1 {found = 1} END {exit !found}' /proc/mounts; then
    die "something is still mounted under $ROOT: unmount it first"
  fi
  rm -rf --one-file-system "$ROOT"
  debootstrap --variant=minbase trixie "$ROOT" "$MIRROR"
  mount_root
  in_root "apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    emscripten cmake ninja-build make python3 pkg-config gcc g++ libc6-dev dpkg-dev xz-utils ca-certificates"
  in_root "apt-get clean"
  touch "$STAMPS/root"
}

step_sources() {
  local missing=()
  for p in "${SOURCE_PACKAGES[@]}"; do [[ -f $STAMPS/src-$p ]] || missing+=("$p"); done
  [[ ${#missing[@]} == 0 ]] && return
  log "source packages (${SOURCE_SUITE}): ${missing[*]}"
  # A private apt set-up that only knows the deb-src entry: the root's own lists stay as they are.
  in_root "mkdir -p /opt/tf/apt/lists/partial $SRC_IN/dl
    cat >/opt/tf/apt/src.sources <<SRC
Types: deb-src
URIs: $MIRROR
Suites: $SOURCE_SUITE
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
    APT='-o Dir::Etc::sourcelist=/opt/tf/apt/src.sources -o Dir::Etc::sourceparts=- -o Dir::State::Lists=/opt/tf/apt/lists'
    apt-get \$APT update
    cd $SRC_IN/dl
    for p in ${missing[*]}; do
      rm -f \${p}_*.dsc
      apt-get \$APT source --download-only \$p
      (cd $SRC_IN && dpkg-source --no-check -x dl/\${p}_*.dsc)
    done"
  for p in "${missing[@]}"; do touch "$STAMPS/src-$p"; done
}

step_extra_packages() {
  # The stamp names the list, so a package added to it is installed on the next run.
  local stamp
  stamp=$STAMPS/extra-packages-$(printf '%s\n' "${EXTRA_PACKAGES[@]}" | md5sum | cut -c1-8)
  [[ -f $stamp ]] && return
  in_root "DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${EXTRA_PACKAGES[*]} && apt-get clean"
  touch "$stamp"
}

# The unpacked source folder of a source package (its name is PACKAGE-VERSION).
src_dir() { (cd "$ROOT$SRC_IN" && ls -d "$1"-[0-9]* | head -1); }

# Builds one library with CMake through emcmake; $2.. are extra CMake options.
cmake_lib() {
  local name=$1 dir
  shift
  [[ -f $STAMPS/lib-$name ]] && return
  dir=$(src_dir "$name")
  log "building $name ($dir)"
  in_root "rm -rf $BUILD_IN/$name
    mkdir -p $BUILD_IN/$name
    cd $BUILD_IN/$name
    emcmake cmake -G Ninja $SRC_IN/$dir -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
      -DCMAKE_INSTALL_PREFIX=$PREFIX_IN -DCMAKE_PREFIX_PATH=$PREFIX_IN -DCMAKE_FIND_ROOT_PATH=$PREFIX_IN \
      -DCMAKE_POLICY_VERSION_MINIMUM=3.5 $* >cmake.log 2>&1 || { tail -40 cmake.log; exit 1; }
    ninja -j$JOBS install >build.log 2>&1 || { tail -40 build.log; exit 1; }"
  touch "$STAMPS/lib-$name"
}

step_zlib() {
  [[ -f $STAMPS/lib-zlib ]] && return
  local dir
  dir=$(src_dir zlib)
  log "building zlib ($dir)"
  in_root "rm -rf $BUILD_IN/zlib
    cp -a $SRC_IN/$dir $BUILD_IN/zlib
    cd $BUILD_IN/zlib
    emconfigure ./configure --static --prefix=$PREFIX_IN >configure.log 2>&1 || { cat configure.log; exit 1; }
    emmake make -j$JOBS libz.a >build.log 2>&1 || { tail -40 build.log; exit 1; }
    emmake make install >>build.log 2>&1"
  touch "$STAMPS/lib-zlib"
}

step_sqlite() {
  [[ -f $STAMPS/lib-sqlite3 ]] && return
  local dir
  dir=$(src_dir sqlite3)
  log "building sqlite3 ($dir)"
  # The amalgamation is made with the host compiler, then compiled once for the web.
  in_root "rm -rf $BUILD_IN/sqlite3
    mkdir -p $BUILD_IN/sqlite3
    cd $BUILD_IN/sqlite3
    $SRC_IN/$dir/configure >configure.log 2>&1 || { cat configure.log; exit 1; }
    make sqlite3.c >build.log 2>&1 || { tail -40 build.log; exit 1; }
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_USE_URI=1 -c sqlite3.c -o sqlite3.o
    emar rcs libsqlite3.a sqlite3.o
    mkdir -p $PREFIX_IN/lib/pkgconfig $PREFIX_IN/include
    cp libsqlite3.a $PREFIX_IN/lib/ && cp sqlite3.h sqlite3ext.h $PREFIX_IN/include/
    printf 'prefix=$PREFIX_IN\nlibdir=\${prefix}/lib\nincludedir=\${prefix}/include\nName: SQLite\nDescription: SQL database engine\nVersion: 3\nLibs: -L\${libdir} -lsqlite3\nCflags: -I\${includedir}\n' >$PREFIX_IN/lib/pkgconfig/sqlite3.pc"
  touch "$STAMPS/lib-sqlite3"
}

step_libs() {
  step_zlib
  cmake_lib libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT=$PREFIX_IN
  cmake_lib freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_ZLIB=ON
  cmake_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
  cmake_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  cmake_lib libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF
  cmake_lib box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
  step_sqlite
  cmake_lib fmtlib -DFMT_TEST=OFF -DFMT_DOC=OFF
  cmake_lib nlohmann-json3 -DJSON_BuildTests=OFF
  cmake_lib libogg -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
  cmake_lib libvorbis -DBUILD_TESTING=OFF
  cmake_lib cli11 -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF -DCLI11_PRECOMPILED=OFF
}

trap umount_root EXIT
step_root
mount_root
step_sources
step_extra_packages
step_libs
log "toolchain ready: root $ROOT, libraries in $ROOT$PREFIX_IN"

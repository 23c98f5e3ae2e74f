#!/usr/bin/env bash
# tools/install_check.sh [build-dir]
# Checks the installation of a finished Release build (default: build/test,
# the build of ./test's first step):
#   1. cmake --install into a temporary prefix: the layout, the data files,
#      the desktop entries (desktop-file-validate) and the AppStream metainfo
#      (appstreamcli validate, offline), the MIME type of each program's data
#      files (update-mime-database builds a database from the installed XML
#      alone: the type, its glob, text/plain as its parent) named in the
#      desktop entry's MimeType= with a file-list field code in Exec=;
#   2. cpack -G DEB: the package, its dependencies computed from the binaries
#      and its contents (the same files as the installation);
#   3. the package unpacked into a temporary root (dpkg -x): each installed
#      command, started offscreen from another folder, directly, through a
#      symbolic link and through its desktop entry's Exec line, opens its main
#      window with its icon and exits 0; the data folder is left as it was;
#      without info.txt the program ends at once, exit 0, printing nothing;
#      started from another folder with a data file named relative to it,
#      the program opens that file's window filled in.
# The programs end by themselves after showing their main window because
# R717_QUIT_AFTER_SHOW is set (see common/ui/quit_after_show.h).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build/test}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "install check: FAILED: $*" >&2
  exit 1
}
ok() { echo "install check: ok: $*"; }

programs=(kalvento)
[ -f "$top/velmira/ui/main.cpp" ] && programs+=(velmira)
declare -A main_source=([kalvento]=kalvento/ui/main.cpp [velmira]=velmira/ui/main.cpp)
# Each program's main() sets the window icon and shows its main window through
# the shared start-up, which honours R717_QUIT_AFTER_SHOW; without the latter
# the start-up checks below could only time out.
start_source=common/ui/data_window.cpp
grep -qF R717_QUIT_AFTER_SHOW "$top/$start_source" || fail "$start_source does not use R717_QUIT_AFTER_SHOW"
for p in "${programs[@]}"; do
  for needed in ShowMainWindowAtStart ":/icons/$p.svg"; do
    grep -qF "$needed" "$top/${main_source[$p]}" || fail "${main_source[$p]} does not use $needed"
  done
done
data_files=(info.txt)
for f in "$top"/data/*.dat; do
  [ -e "$f" ] && data_files+=("$(basename "$f")")
done

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$work/elsewhere"   # an empty folder to start the commands from

# Runs a command in $work/elsewhere with a time limit; its standard output,
# standard error and exit code go to $work/out, $work/err and $work/rc.
run() {
  local rc=0
  (cd "$work/elsewhere" && timeout 60 "$@") >"$work/out" 2>"$work/err" </dev/null || rc=$?
  echo "$rc" >"$work/rc"
}
show_run() {
  echo "--- exit code $(cat "$work/rc"); standard output:" >&2
  cat "$work/out" >&2
  echo "--- standard error:" >&2
  cat "$work/err" >&2
}

# Starts an installed command with R717_QUIT_AFTER_SHOW and expects its main
# window, with an icon, and exit code 0.
expect_window() {
  local what=$1 title=$2
  shift 2
  run env R717_QUIT_AFTER_SHOW=1 "$@"
  if [ "$(cat "$work/rc")" != 0 ] || [ "$(cat "$work/out")" != "main window shown: $title, icon: yes" ]; then
    show_run
    fail "$what did not show its main window and exit 0"
  fi
  ok "$what: main window shown, exit 0"
}

# Starts an installed command with R717_QUIT_AFTER_SHOW and a data file and
# expects the file's window, filled in, and exit code 0.
declare -A data_sample=([kalvento]=problem8.kalvento [velmira]=saturated.velmira)
declare -A data_window=([kalvento]="Problem nr 8" [velmira]="Własności termodynamiczne w stanie nasycenia")
expect_data_window() {
  local what=$1 title=$2
  shift 2
  run env R717_QUIT_AFTER_SHOW=1 "$@"
  if [ "$(cat "$work/rc")" != 0 ] || [[ "$(head -n 1 "$work/out")" != "data window shown: $title, active: "* ]]; then
    show_run
    fail "$what did not open the window of its data file and exit 0"
  fi
  ok "$what: the window of the data file shown, exit 0"
}

# The state of a folder: names, sizes, modes, times and contents.
snapshot() {
  (cd "$1" && find . -printf '%p %s %m %T@\n' | sort && find . -type f -exec md5sum {} + | sort)
}

# 1. cmake --install
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log" >&2
  fail "cmake --install"
}
for p in "${programs[@]}"; do
  [ -x "$prefix/bin/$p" ] || fail "bin/$p is missing or not executable"
  [ -x "$prefix/libexec/$p/$p" ] || fail "libexec/$p/$p is missing or not executable"
  for f in "${data_files[@]}"; do
    cmp -s "$top/data/$f" "$prefix/share/$p/$f" || fail "share/$p/$f differs from data/$f or is missing"
  done
  desktop=$prefix/share/applications/$p.desktop
  metainfo=$prefix/share/metainfo/org.example.$p.metainfo.xml
  icon=$prefix/share/icons/hicolor/scalable/apps/$p.svg
  [ -f "$icon" ] || fail "the icon $p.svg is missing"
  grep -qx "Icon=$p" "$desktop" || fail "$p.desktop does not name the icon $p"
  # Hints count as faults too: a clean entry prints nothing.
  hints=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate $p.desktop: $hints"
  [ -z "$hints" ] || fail "desktop-file-validate $p.desktop: $hints"
  appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.log" 2>&1 || {
    cat "$work/appstream.log" >&2
    fail "appstreamcli validate $(basename "$metainfo")"
  }
  grep -q "<launchable type=\"desktop-id\">$p.desktop</launchable>" "$metainfo" ||
    fail "the metainfo of $p does not launch $p.desktop"
  # The data files' MIME type: a database built from this XML alone knows
  # it by its glob; the desktop entry takes files of that type.
  mime_xml=$prefix/share/mime/packages/$p.xml
  [ -f "$mime_xml" ] || fail "share/mime/packages/$p.xml is missing"
  rm -rf "$work/mime-share" && mkdir -p "$work/mime-share/mime/packages"
  cp "$mime_xml" "$work/mime-share/mime/packages/"
  hints=$(XDG_DATA_DIRS=$work/mime-share XDG_DATA_HOME=$work/mime-share update-mime-database \
    "$work/mime-share/mime" 2>&1) || fail "update-mime-database $p.xml: $hints"
  [ -z "$hints" ] || fail "update-mime-database $p.xml: $hints"
  grep -qx "[0-9]*:application/x-$p:\*\.$p" "$work/mime-share/mime/globs2" ||
    fail "$p.xml does not give application/x-$p the glob *.$p"
  grep -qx "application/x-$p text/plain" "$work/mime-share/mime/subclasses" ||
    fail "$p.xml does not make application/x-$p a kind of text/plain"
  [ -f "$work/mime-share/mime/application/x-$p.xml" ] || fail "$p.xml does not define application/x-$p"
  grep -qx "MimeType=application/x-$p;" "$desktop" || fail "$p.desktop does not take application/x-$p"
  grep -qx "Exec=$p %F" "$desktop" || fail "$p.desktop does not hand the files to $p (Exec=$p %F)"
  ok "$p: installed files, desktop entry, metainfo and MIME type valid"
done

# 2. cpack -G DEB
rm -f "$build"/package/*.deb
(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  fail "cpack -G DEB"
}
debs=("$build"/package/*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one package in $build/package"
deb=${debs[0]}
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6printsupport6 libstdc++6 libqt6svg6 libqt6charts6; do
  [[ ", $depends" == *", $d"* ]] || fail "the package does not depend on $d (Depends: $depends)"
done
root=$work/root
dpkg -x "$deb" "$root"
(cd "$prefix" && find . | sort) >"$work/installed.list"
(cd "$root/usr" && find . | sort) >"$work/packaged.list"
diff "$work/installed.list" "$work/packaged.list" >&2 || fail "the package holds other files than cmake --install"
ok "$(basename "$deb"): Depends: $depends"

# 3. The installed commands
mkdir "$work/links"
for p in "${programs[@]}"; do
  title=${p^^}
  before=$(snapshot "$root/usr/share/$p")
  expect_window "$p (from another folder)" "$title" "$root/usr/bin/$p"
  ln -s "$root/usr/bin/$p" "$work/links/$p"
  expect_window "$p (through a symbolic link)" "$title" "$work/links/$p"
  exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$p.desktop" | sed 's/ *%[a-zA-Z]//g')
  expect_window "$p (desktop entry: $exec_line)" "$title" env PATH="$root/usr/bin:$PATH" sh -c "exec $exec_line"
  # A data file named relative to the folder the command starts from (the
  # launcher changes to the data folder), and one handed over by the
  # desktop entry as a file manager does (%F: absolute names).
  file=${data_sample[$p]}
  cp "$top/tests/fuzz/seeds/datafile/$file" "$work/elsewhere/"
  expect_data_window "$p $file (from another folder)" "${data_window[$p]}" "$root/usr/bin/$p" "$file"
  exec_file=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$p.desktop" | sed "s|%F|$work/elsewhere/$file|")
  expect_data_window "$p $file (desktop entry: $exec_file)" "${data_window[$p]}" \
    env PATH="$root/usr/bin:$PATH" sh -c "exec $exec_file"
  rm "$work/elsewhere/$file"
  [ "$before" = "$(snapshot "$root/usr/share/$p")" ] || fail "$p changed its data folder"
  ok "$p: the data folder is unchanged"

  # Without info.txt: the program ends at once, silently, with exit code 0.
  cp -a "$root" "$work/noinfo"
  rm "$work/noinfo/usr/share/$p/info.txt"
  run "$work/noinfo/usr/bin/$p"
  if [ "$(cat "$work/rc")" != 0 ] || [ -s "$work/out" ] || [ -s "$work/err" ]; then
    show_run
    fail "$p without info.txt did not end silently with exit code 0"
  fi
  rm -rf "$work/noinfo"
  ok "$p: without info.txt it ends at once, silently, exit 0"
done
echo "install check: passed (${programs[*]})"

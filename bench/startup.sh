#!/usr/bin/env bash
# Start-up of KALVENTO and VELMIRA against a bare Qt program (bench/bare_qt.cpp)
# that shows one empty main window: wall time with hyperfine, peak memory
# (maximum resident set) with GNU time. Each program starts on the offscreen
# platform from the data folder and ends once its main window has painted
# (R717_QUIT_AFTER_SHOW).
#
#   bench/startup.sh [build folder, default build/test]
#
# Needs hyperfine and time (Debian packages).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$top/build/test}" && pwd)/bin
for p in kalvento velmira bare_qt; do
  [ -x "$bin/$p" ] || { echo "build $p first (cmake --build … --target $p)" >&2; exit 2; }
done
export QT_QPA_PLATFORM=offscreen R717_QUIT_AFTER_SHOW=1
cd "$top/data"

hyperfine --shell=none --warmup 5 --runs 40 --export-markdown "${TMPDIR:-/tmp}/r717_startup.md" \
  -n bare "$bin/bare_qt" -n "bare with a label" "$bin/bare_qt --label" \
  -n kalvento "$bin/kalvento" -n velmira "$bin/velmira" >/dev/null
cat "${TMPDIR:-/tmp}/r717_startup.md"

peak() {  # median of 15 runs, MiB
  for _ in $(seq 15); do /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; done |
    sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1024 }'
}
echo
echo "| program | peak memory [MiB] |"
echo "|---|---|"
echo "| bare | $(peak "$bin/bare_qt") |"
echo "| bare with a label | $(peak "$bin/bare_qt" --label) |"
for p in kalvento velmira; do echo "| $p | $(peak "$bin/$p") |"; done

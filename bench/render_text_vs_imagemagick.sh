#!/usr/bin/env bash
# The whole `veltrano-cli render-text` process against ImageMagick drawing the
# same text at the same ten sizes (ten `convert label:` runs, one per cross
# model, the point sizes of size code 9 at 96 dots per inch), side by side in
# one run: each round times one of each, and the medians are compared.
#
#   bench/render_text_vs_imagemagick.sh [BUILD_DIR] [ROUNDS]
#
# ImageMagick is only for this comparison (apt-get install imagemagick); the
# build and the tests never need it. CONVERT names its convert program when
# another one comes first on the PATH.
set -euo pipefail

BUILD="${1:-$(cd "$(dirname "$0")/.." && pwd)/build}"
ROUNDS="${2:-21}"
CLI="$BUILD/bin/veltrano-cli"
CONVERT="${CONVERT:-convert}"
TEXT="Pharmacie de garde 2"              # 20 characters
POINTS=(10 9 10 9 12 10 16 10 10 9)      # LD0 LD1 GB0 GB1 HD1 HD2 HD3 HD4 CF0 FP0

"$CONVERT" -version 2>/dev/null | grep -q ImageMagick \
    || { echo "ImageMagick's convert is needed for this comparison (or set CONVERT)" >&2; exit 1; }
[ -x "$CLI" ] || { echo "no $CLI: build first" >&2; exit 1; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

now() { date +%s%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

cli_round() {
    "$CLI" --home "$WORK" render-text --text "$TEXT" --out cli.bmp >/dev/null
}
imagemagick_round() {
    local k
    for k in "${!POINTS[@]}"; do
        "$CONVERT" -density 96 -font Liberation-Sans -pointsize "${POINTS[$k]}" -fill red -background black \
            label:"$TEXT" "BMP3:$WORK/im_$k.bmp"
    done
}

cli_round && imagemagick_round # warm the caches of both
: >"$WORK/cli.ns"
: >"$WORK/im.ns"
for _ in $(seq "$ROUNDS"); do
    start=$(now); cli_round; echo $(($(now) - start)) >>"$WORK/cli.ns"
    start=$(now); imagemagick_round; echo $(($(now) - start)) >>"$WORK/im.ns"
done
cli=$(median <"$WORK/cli.ns")
im=$(median <"$WORK/im.ns")
awk -v cli="$cli" -v im="$im" -v rounds="$ROUNDS" 'BEGIN {
    printf "veltrano-cli render-text (10 pictures): median %.1f ms\n", cli / 1e6
    printf "ImageMagick, 10 x convert label:      : median %.1f ms\n", im / 1e6
    printf "ratio: %.1f x (target: 20 x), %d rounds\n", im / cli, rounds
}'

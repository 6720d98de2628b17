#!/usr/bin/env bash
# sample_sources.sh SAMPLE OUT [FONT [BITMAP_FACE]]
# Writes into OUT the sources that the sample's pack needs beside SAMPLE and that are made rather than kept: the fonts
# (FONT as assets/res/ui/font/default.ttf, and BITMAP_FACE, the face that the sample's bitmap fonts are drawn from, as
# fonts/sans.ttf), the item table generated from its hand-written head, the game's TLS identity in builtin/sslcert/,
# made here since no private key lives in the sources, the figures of the world level, written as models, and the
# pictures of the numbered emoticons. Pack OUT after SAMPLE: its item table takes the place of the sample's.
set -euo pipefail
sample=$1 out=$2
font=${3:-/usr/share/fonts/truetype/wqy/wqy-microhei.ttc}
face=${4:-/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf}

mkdir -p "$out/assets/res/ui/font" "$out/fonts" "$out/builtin/sslcert"
cp "$font" "$out/assets/res/ui/font/default.ttf"
cp "$face" "$out/fonts/sans.ttf"

identity=$out/builtin/sslcert
key=$(mktemp)
trap 'rm -f "$key"' EXIT
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 3650 -subj /CN=quill-sample \
    -keyout "$key" -out "$identity/gameclient_crt.bytes" 2>/dev/null
# With the certificate beside the key, since a container of a key alone draws a warning; the client takes the key.
openssl pkcs12 -export -in "$identity/gameclient_crt.bytes" -inkey "$key" -passout pass: \
    -out "$identity/gameclient_pfx.bytes"

# A few thousand items, so that the bag has enough to scroll through.
"$(dirname "$0")/sample_items.sh" "$sample/design/Item_Item.lua" 3000 "$out/design/Item_Item.lua"

python3 "$sample/models/make_figures.py" "$out"
python3 "$sample/pictures/make_emoticons.py" "$out"

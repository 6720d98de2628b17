#!/usr/bin/env bash
# publish_sample.sh PACKER SAMPLE FONT BITMAP_FACE CONTENT SITE CLIENT_CERTIFICATE
# Packs the sample game into CONTENT, the content that ships beside the client, and publishes it into SITE, which the
# development server serves: release 100, and as its first patch the release with the files of SAMPLE/patch.
# BITMAP_FACE is the face that the sample's bitmap fonts are drawn from, as the source fonts/sans.ttf.
# The game's TLS identity is made here, since no private key lives in the sources: its certificate is also left in
# CLIENT_CERTIFICATE, for the development server to admit that client alone.
set -euo pipefail
packer=$1 sample=$2 font=$3 face=$4 content=$5 site=$6 certificate=$7
work=$site.sources

rm -rf "$work" "$site"
mkdir -p "$work/font/assets/res/ui/font" "$work/font/fonts" "$work/identity/builtin/sslcert"
cp "$font" "$work/font/assets/res/ui/font/default.ttf"
cp "$face" "$work/font/fonts/sans.ttf"

identity=$work/identity/builtin/sslcert
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 3650 -subj /CN=quill-sample \
    -keyout "$work/key.pem" -out "$identity/gameclient_crt.bytes" 2>/dev/null
# With the certificate beside the key, since a container of a key alone draws a warning; the client takes the key.
openssl pkcs12 -export -in "$identity/gameclient_crt.bytes" -inkey "$work/key.pem" -passout pass: \
    -out "$identity/gameclient_pfx.bytes"
cp "$identity/gameclient_crt.bytes" "$certificate"

# The item table is generated from its hand-written head, a few thousand rows.
"$(dirname "$0")/sample_items.sh" "$sample/design/Item_Item.lua" 3000 "$work/items/design/Item_Item.lua"

# The figures of the world level, their weapons and parts are written as models, and packed like any other.
python3 "$sample/models/make_figures.py" "$work/figures"

"$packer" pack "$sample" "$work/items" "$work/font" "$work/identity" "$work/figures" -o "$content"
"$packer" release "$content" -o "$site" --version 100
"$packer" pack "$sample" "$work/items" "$work/font" "$work/identity" "$work/figures" "$sample/patch" -o "$work/patched"
"$packer" patch "$work/patched" -o "$site"
rm -rf "$work"

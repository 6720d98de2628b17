#!/usr/bin/env bash
# publish_sample.sh PACKER SAMPLE FONT BITMAP_FACE CONTENT SITE CLIENT_CERTIFICATE
# Packs the sample game into CONTENT, the content that ships beside the client, and publishes it into SITE, which the
# development server serves: release 100, and as its first patch the release with the files of SAMPLE/patch.
# The sources that are made (see sample_sources.sh) include the game's TLS identity: its certificate is also left in
# CLIENT_CERTIFICATE, for the development server to admit that client alone.
set -euo pipefail
packer=$1 sample=$2 font=$3 face=$4 content=$5 site=$6 certificate=$7
made=$site.sources

rm -rf "$made" "$site"
"$(dirname "$0")/sample_sources.sh" "$sample" "$made" "$font" "$face"
cp "$made/builtin/sslcert/gameclient_crt.bytes" "$certificate"

"$packer" pack "$sample" "$made" -o "$content"
"$packer" release "$content" -o "$site" --version 100
"$packer" pack "$sample" "$made" "$sample/patch" -o "$made.patched"
"$packer" patch "$made.patched" -o "$site"
rm -rf "$made" "$made.patched"

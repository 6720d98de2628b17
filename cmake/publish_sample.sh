#!/usr/bin/env bash
# publish_sample.sh PACKER SAMPLE FONT CONTENT SITE
# Packs the sample game into CONTENT, the content that ships beside the client, and publishes it into SITE, which the
# development server serves: release 100, and as its first patch the release with the files of SAMPLE/patch.
set -euo pipefail
packer=$1 sample=$2 font=$3 content=$4 site=$5
work=$site.sources

rm -rf "$work" "$site"
mkdir -p "$work/font/assets/res/ui/font"
cp "$font" "$work/font/assets/res/ui/font/default.ttf"

"$packer" pack "$sample" "$work/font" -o "$content"
"$packer" release "$content" -o "$site" --version 100
"$packer" pack "$sample" "$work/font" "$sample/patch" -o "$work/patched"
"$packer" patch "$work/patched" -o "$site"
rm -rf "$work"

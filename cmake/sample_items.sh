#!/usr/bin/env bash
# sample_items.sh SOURCE COUNT OUT
# Writes the sample's item table to OUT: the hand-written items of SOURCE, then generated ones up to COUNT items in
# all, so that the bag has enough to scroll through. Names and prices follow from the id alone.
set -euo pipefail
source=$1 count=$2 out=$3
mkdir -p "$(dirname "$out")"
awk -v count="$count" '
    /^}/ {
        split("青竹 松烟 澄心 紫檀 白玉 黄铜 乌木 云母 赤金 寒铁", material, " ")
        split("笔 墨 纸 砚 印 扇 灯 琴 剑 镜 壶 匣", kind, " ")
        split("寻常之物。 做工精细。 传自前朝。 略有磨损。 香气淡淡。", note, " ")
        for (n = written; n < count; ++n) {
            id = 1001 + n
            printf "    [%d] = { Name = \"%s%s·%d\", Description = \"%s\", Price = %d },\n",
                id, material[n % 10 + 1], kind[int(n / 10) % 12 + 1], id, note[n % 5 + 1], 5 + (n * 37) % 500
        }
    }
    /^    \[[0-9]+\]/ { ++written }
    { print }
' "$source" > "$out"

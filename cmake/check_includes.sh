#!/usr/bin/env bash
# Fails when a folder of src/ includes a folder that is not on a lower floor, or when a header outside script/ and
# bindings/ includes the script conversions.
set -euo pipefail
cd "$(dirname "$0")/../src"

floors=(base script engine toolkit core device patch resources data "records text" game audio
    "richtext render sdk net" ui web "voice media" launch app)

declare -A floor_of
for floor in "${!floors[@]}"; do
    for folder in ${floors[floor]}; do floor_of[$folder]=$floor; done
done

status=0
for folder in */; do
    folder=${folder%/}
    if [[ ! -v floor_of[$folder] ]]; then
        echo "src/$folder has no floor in $0" >&2
        status=1
        continue
    fi
    while IFS=: read -r file line text; do
        [[ $text =~ include[[:space:]]*([\"\<])([^\"\>]+) ]] || continue
        path=${BASH_REMATCH[2]}
        # A system header such as <net/if.h> may share a folder's name; only our own files count.
        [[ ${BASH_REMATCH[1]} == '<' && ! -f $path ]] && continue
        included=${path%%/*}
        if [[ $included != "$folder" ]] && ((${floor_of[$included]:-999} >= ${floor_of[$folder]})); then
            echo "src/$file:$line: $folder may not include $included" >&2
            status=1
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*("[^"]+/|<[^>]+/)' "$folder")
done

# The conversions are compiled only where something converts, so that changing them rebuilds little: a header that
# other files include reaches them through neither script/convert.h, the binder that includes it, nor a folder's
# bindings/.
while IFS=: read -r file line text; do
    [[ $file == script/* || $file == */bindings/* ]] && continue
    [[ $text =~ include[[:space:]]*\"([^\"]+) ]] || continue
    echo "src/$file:$line: a header outside script/ and bindings/ may not include ${BASH_REMATCH[1]}" >&2
    status=1
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(script/(convert|bind|overload|signature)\.h|[^"/]+/bindings/)' \
    --include='*.h' --include='*.inc' -- */)
exit $status

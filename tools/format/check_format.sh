#!/usr/bin/env bash
# Checks that the C++ is laid out as .clang-format says: every .cpp and .h that git tracks (outside a git
# checkout, those under the source folders). Names each file that is not, and the command that formats
# them all; exit status 1 then. ctest's house.format runs it.
#
#   tools/format/check_format.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
    format_all="git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i"
else
    mapfile -t files < <(find app flow games runtime story tests tools -name '*.cpp' -o -name '*.h' | sort)
    format_all="find app flow games runtime story tests tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i"
fi

unformatted=()
for file in "${files[@]}"; do
    clang-format --dry-run --Werror "$file" 2> /dev/null || unformatted+=("$file")
done
if ((${#unformatted[@]})); then
    printf '%s is not laid out as .clang-format says\n' "${unformatted[@]}" >&2
    echo "${#unformatted[@]} of ${#files[@]} files; format them all with: $format_all" >&2
    exit 1
fi
echo "all ${#files[@]} files are laid out as .clang-format says"

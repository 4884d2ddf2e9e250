#!/usr/bin/env bash
# Brings the message catalogue up to date with the code and the balance data.
#
#   scripts/update_catalogue.sh           remakes assets/i18n/templates/<area>.pot, then merges
#                                         them into every language's <area>.po (msgmerge)
#   scripts/update_catalogue.sh --check   makes the templates in a scratch folder and fails,
#                                         naming the area, when the shipped ones differ (the
#                                         POT-Creation-Date aside); changes nothing
#
# A template holds every text of its area: the calls Tr("..."), TrN("...", "..."),
# TrCtx("context", "...") and Mark("...") in the area's folders (GNU xgettext reads them), and
# the texts of the balance data a player reads (names of boosts, cards, chests and upgrades,
# event texts), which the JSON keeps in English. A template whose texts did not change keeps its
# date, so an unchanged catalogue leaves every file as it was. A language lacking an area's file
# gets none here: `msginit` makes it (docs/translating.md).
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
[ "${1:-}" = "--check" ] && check=1

i18n=assets/i18n
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The source folders of each area. A folder ending in "/." means its own files only, not the
# folders below it.
declare -A sources=(
  [core]="engine"
  [menu]="scenes/menu ui/menu ui/. scenes/kit scenes/. app startup persistence services monetization"
  [mission]="campaign scenes/campaign ui/campaign_screen tutorial scenes/tutorial audio"
  [between]="progression scenes/between"
)
# The balance data each area holds: "file:field ..." (a field is a key at any depth whose value
# is a text; each text becomes a msgid).
declare -A data=(
  [core]=""
  [menu]="assets/balance/MissionListSO.json:name assets/tutorial/MissionListSO.json:name"
  [mission]="assets/balance/ArmiesConfigSO.json:name assets/balance/EventsConfigSO.json:text
             assets/balance/UpgradeConfigSO.json:textName assets/balance/MapConfigSO.json:missionName"
  [between]="assets/balance/BoostConfigSO.json:name assets/balance/CardConfigSO.json:name
             assets/balance/ChestConfigSO.json:name"
)
areas=(core menu mission between)

# The C++ sources of an area, sorted, one per line.
area_files() {
  local folder
  for folder in ${sources[$1]}; do
    if [[ "$folder" == */. ]]; then
      find "${folder%/.}" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \)
    else
      find "$folder" -type f \( -name '*.cpp' -o -name '*.h' \)
    fi
  done | LC_ALL=C sort
}

# The balance texts of an area, written as Mark("...") calls into files under $work/data named
# like the JSON files, so that xgettext reads them with the JSON file as their location.
data_files() {
  local item
  for item in ${data[$1]}; do
    local file="${item%%:*}" field="${item#*:}"
    [ -f "$file" ] || continue
    mkdir -p "$work/data/$(dirname "$file")"
    python3 - "$file" "$field" >>"$work/data/$file" <<'PY'
import json, sys
path, field = sys.argv[1], sys.argv[2]
def walk(node):
    if isinstance(node, dict):
        for key, value in node.items():
            if key == field and isinstance(value, str) and value:
                print("Mark(%s);" % json.dumps(value, ensure_ascii=False))
            else:
                walk(value)
    elif isinstance(node, list):
        for value in node:
            walk(value)
walk(json.load(open(path, encoding="utf-8")))
PY
    echo "$file"
  done | LC_ALL=C sort -u
}

# make_template AREA OUT: the area's template.
make_template() {
  local area="$1" out="$2"
  local list="$work/$area.files"
  area_files "$area" >"$list"
  local datalist="$work/$area.data"
  data_files "$area" >"$datalist"
  # The data files are found under $work/data by xgettext's search path (-D).
  cat "$datalist" >>"$list"
  xgettext --files-from="$list" -D "$work/data" -D . -o "$out" \
    -L C++ --from-code=UTF-8 -k --keyword=Tr:1 --keyword=TrN:1,2 --keyword=TrCtx:1c,2 --keyword=Mark:1 \
    --flag=Tr:1:no-c-format --flag=TrN:1:no-c-format --flag=TrN:2:no-c-format --flag=TrCtx:2:no-c-format \
    --flag=Mark:1:no-c-format --add-comments=TRANSLATORS: --add-location=file --sort-output \
    --package-name=Realms --force-po --no-wrap 2>"$work/xgettext.log" || { cat "$work/xgettext.log" >&2; exit 1; }
  # Its advice on a bug address is for projects with a mailing list; any other word is news.
  grep -v -e 'msgid-bugs-address' -e 'Makevars' -e 'MSGID_BUGS_ADDRESS' -e 'specify an --msgid' "$work/xgettext.log" >&2 || true
  # The texts are UTF-8, and so is every language's file made from the template (msginit
  # would otherwise take the code set of the translator's locale, or ASCII).
  sed -i 's/charset=CHARSET/charset=UTF-8/' "$out"
}

# Whether two templates hold the same, the creation date aside.
same_template() {
  [ -f "$1" ] && [ -f "$2" ] && cmp -s <(grep -v '^"POT-Creation-Date:' "$1") <(grep -v '^"POT-Creation-Date:' "$2")
}

status=0
mkdir -p "$work/templates"
for area in "${areas[@]}"; do
  made="$work/templates/$area.pot"
  make_template "$area" "$made"
  shipped="$i18n/templates/$area.pot"
  if [ "$check" = 1 ]; then
    if ! same_template "$made" "$shipped"; then
      echo "$shipped is not what scripts/update_catalogue.sh makes now: run it" >&2
      diff <(grep -v '^"POT-Creation-Date:' "$shipped" 2>/dev/null || true) <(grep -v '^"POT-Creation-Date:' "$made") | head -20 >&2 || true
      status=1
    fi
    continue
  fi
  mkdir -p "$i18n/templates"
  same_template "$made" "$shipped" || cp "$made" "$shipped"
done
[ "$check" = 1 ] && exit "$status"

# Every language's files follow their templates; new texts come in untranslated (never as
# fuzzy guesses), texts gone from the code are kept as obsolete comments.
for folder in "$i18n"/*/; do
  code="$(basename "$folder")"
  [ "$code" = templates ] && continue
  for area in "${areas[@]}"; do
    po="$folder$area.po"
    [ -f "$po" ] || continue
    msgmerge --quiet --update --backup=off --no-fuzzy-matching --add-location=file --sort-output --no-wrap \
      "$po" "$i18n/templates/$area.pot"
  done
done

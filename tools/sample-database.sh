#!/usr/bin/env bash
# Writes the sample analysis (a solvent depot) once into FOLDER/quorvane_bdd.db,
# the database the program opens when it starts in FOLDER, and its reference
# bases (the danger, system, feared-event and action-title files the program
# reads from FOLDER), then says how to log in and open it. A database or a base
# already there is kept as it is, with what the user did in it. The database
# is written aside and moved in whole, so a failed or interrupted write never
# leaves half a database where the program looks.
#
#   tools/sample-database.sh WRITER FOLDER [WRITER OPTIONS...]
#
# WRITER is the sample-analysis program of the build (tools/sample-analysis);
# the options after FOLDER go to it (for example --scenarios 1000).
set -euo pipefail
writer="$1"
folder="$2"
shift 2
database="$folder/quorvane_bdd.db"

# The first login, as the store makes the default user of a new database.
say_how_to_open() {
  cat <<TEXT
Sample analysis: $database
  Log in as "Default" with the password "brunelka" (change it on the user page),
  then choose "Charger une analyse" and open "Dépôt de solvants de Saint-Fons".
  The danger and system bases of the map's tool bar hold its dangers and systems.
TEXT
}

if [ ! -f "$database" ]; then
  mkdir -p "$folder"
  aside="$(mktemp "$folder/.sample-XXXXXX.db")"
  rm -f "$aside" # the writer makes the database itself
  trap 'rm -f "$aside" "$aside-journal" "$aside-wal" "$aside-shm"' EXIT
  echo "Writing the sample analysis into $database ..."
  "$writer" "$aside" "$@"
  mv "$aside" "$database"
fi
# Bases from before the sample had them, or deleted to start again, come back.
"$writer" --bases "$folder"
say_how_to_open

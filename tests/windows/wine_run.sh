#!/usr/bin/env bash
# Runs a Windows program under the tests' Wine (wine_env.sh), with its
# standard input, output, error and exit status.
#   wine_run.sh PROGRAM.exe [ARGS...]
source "$(dirname "$0")/wine_env.sh"
exec "$WINE" "$@"

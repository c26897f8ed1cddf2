#!/usr/bin/env bash
# Runs a command with Orca listening, as a blind student hears the program: Orca on the
# accessibility bus of tests/a11y/atspi_session.sh, speaking through speech-dispatcher into
# a file instead of a sound card (its generic module appends each utterance as one line to
# $NOTAKAR_SPEECH_FILE). Everything lives in a private home: no setting of the machine's
# Orca or speech-dispatcher is read or changed. Exits 77 (skipped) when orca,
# speech-dispatcher's generic module or xdotool are missing.
# Usage: orca_session.sh COMMAND [ARGUMENT...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

[ $# -ge 1 ] || { echo "usage: orca_session.sh COMMAND [ARGUMENT...]" >&2; exit 2; }
/usr/bin/python3 -c 'import importlib.util, sys; sys.exit(importlib.util.find_spec("orca") is None)' 2>/dev/null \
    || { echo "skipped: orca is not installed"; exit 77; }
command -v speech-dispatcher >/dev/null || { echo "skipped: speech-dispatcher is not installed"; exit 77; }
generic=
for folder in /usr/lib/speech-dispatcher-modules /usr/lib/*/speech-dispatcher-modules /usr/libexec/speech-dispatcher-modules; do
    [ -x "$folder/sd_generic" ] && generic="$folder/sd_generic"
done
[ -n "$generic" ] || { echo "skipped: speech-dispatcher's generic module is not installed"; exit 77; }
command -v xdotool >/dev/null || { echo "skipped: xdotool is not installed"; exit 77; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
       XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/run" \
       NOTAKAR_SPEECH_FILE="$scratch/speech.txt" NOTAKAR_ORCA_LOG="${NOTAKAR_ORCA_LOG:-}"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME/orca" "$XDG_CACHE_HOME" \
         "$XDG_RUNTIME_DIR" "$scratch/speechd-log"
chmod 700 "$XDG_RUNTIME_DIR"
: >"$NOTAKAR_SPEECH_FILE"
# No sound card: the audio goes to libao's null driver (the generic module opens one for
# its sound icons).
echo default_driver=null >"$HOME/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 3
LogDir "$scratch/speechd-log"
AudioOutputMethod "libao"
AddModule "file" "sd_generic" "file.conf"
DefaultModule "file"
Timeout 5
CONF
# One line per utterance, in UTF-8 whatever language Orca asks for.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> '$NOTAKAR_SPEECH_FILE'"
GenericMaxChunkLength 100000
GenericDelimiters "\\n"
AddVoice "tr" "male1" "tr"
AddVoice "en" "male1" "en"
GenericLanguage "tr" "tr" "utf-8"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "en-US" "en" "utf-8"
CONF
status=0
"$here/atspi_session.sh" "$@" || status=$?
exit "$status"

# Sourced by ./run and ./test: installs what is missing on a Debian 12
# machine, then configures and builds the project in build/.
set -euo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
paquets=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
         libgl-dev libbenchmark-dev fonts-dejavu-core)
# The condensed face of the assistant window's captions.
paquets+=(fonts-dejavu-extra)
# The validators of the desktop entry and of the software-centre description,
# run by ctest.
paquets+=(desktop-file-utils appstream)

manquants=()
for p in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    manquants+=("$p")
  fi
done

if [ ${#manquants[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    sudo_=()
  elif command -v sudo >/dev/null 2>&1; then
    sudo_=(sudo)
  else
    echo "Paquets manquants : ${manquants[*]}" >&2
    echo "Installez-les en tant qu'administrateur : apt-get install ${manquants[*]}" >&2
    exit 1
  fi
  echo "Installation de : ${manquants[*]}"
  "${sudo_[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi

cmake -S "$racine" -B "$racine/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$racine/build" --parallel "$(nproc)"

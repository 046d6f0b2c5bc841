# Shared by the fault tests that mount file systems of their own (source it
# instead of wine_lib.sh): the mounts, undone before the folders go.
source "$(dirname "${BASH_SOURCE[0]}")/wine_lib.sh"

MOUNTS=()
# Before wine_lib's clean-up removes the folders.
unmount_all() {
  local dir
  for dir in "${MOUNTS[@]}"; do
    umount "$dir" 2>/dev/null || umount -l "$dir" 2>/dev/null
  done
  return 0
}
on_cleanup unmount_all

mount_tmpfs() {  # DIR OPTIONS
  require_root
  mkdir -p "$1"
  mount -t tmpfs -o "$2" tmpfs "$1"
  MOUNTS+=("$1")
}

# Run by cpack on the staged files before it packs them. Folders made during the install
# take their modes from the umask of whoever runs cpack; the package gets Debian's modes,
# as dh_fixperms gives them, so that no umask makes the installed folders unreadable.
file(CHMOD_RECURSE "${CPACK_TEMPORARY_DIRECTORY}"
  DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

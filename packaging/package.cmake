# `make package`: a Debian package of everything installed, its library
# dependencies computed from the program by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentrel)
set(CPACK_PACKAGE_VENDOR Zentrel)
set(CPACK_PACKAGE_CONTACT "Zentrel <contact@zentrel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "on-screen ruler")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A small borderless window that stays above the others and carries a graduated\n"
    "scale in inches, centimetres, pixels or a unit of your own, at any zoom, lying\n"
    "or standing, and reads out where the pointer lies along it. French interface.")
set(CPACK_PACKAGE_FILE_NAME_DEFAULT OFF)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zentrel.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so no library scan finds them: the face behind "Arial"
# on the scale, the French texts of the toolkit's own dialogs, and PipeWire,
# which reads a GNOME Wayland desktop's screen cast.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libpipewire-0.3-0")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
include(CPack)

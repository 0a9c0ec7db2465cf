# The Debian package (./dev package): cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrano)
set(CPACK_PACKAGE_VENDOR "Veltrano")
set(CPACK_PACKAGE_CONTACT "Veltrano developers <developers@veltrano.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor and controller for LED pharmacy crosses")
# Debian shows the description as it stands: lines of at most 79 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Composes programs of display items for LED pharmacy crosses, previews them\n"
    "on a drawn cross and sends them, with the clock, the brightness and the\n"
    "opening hours, through a USB radio transmitter.\n"
    "\n"
    "Includes veltrano-cli (the operations on the command line) and veltrano-sim\n"
    "(a virtual cross).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the programs link are found by dpkg-shlibdeps. What Qt loads
# at run time is invisible to it: the SQLite driver of the program files,
# the fonts the windows and the text pictures are drawn with, and Qt's own
# translations of its buttons and dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, fonts-liberation2, fonts-comic-neue, qt6-translations-l10n")
# Opening the FAQ documents goes through the desktop's default programs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")

include(CPack)

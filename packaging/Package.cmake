# `make package`: a Debian package of everything `cmake --install` puts in
# place, installed under /usr. Library dependencies come from
# dpkg-shlibdeps; the sounds' decoder is named here as well, and what the
# program loads at run time without linking to it (the fonts).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pemola)
set(CPACK_PACKAGE_VENDOR Larkfen)
set(CPACK_PACKAGE_CONTACT "Larkfen <pemola@larkfen.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory puzzle game with shapes")
set(CPACK_PACKAGE_DESCRIPTION
  "A square board of shapes shows while a countdown runs; then the board is
blanked out, one cell is marked, and the player names the shape that stood
there. Each right answer leads to a larger board or one more shape; a wrong
answer ends the game, and a good result enters the highscore table.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.larkfen.com/pemola.html")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libmpg123-0, fonts-comfortaa, fonts-dejavu-core, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "qt6-wayland, gsettings-desktop-schemas, qt6-translations-l10n, fonts-noto-core, fonts-noto-cjk")

include(CPack)

# `cpack` in a build folder makes a Debian package of what the install rules name.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sniper)
set(CPACK_PACKAGE_VENDOR "sniper developers")
set(CPACK_PACKAGE_CONTACT "sniper developers <sniper@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sniper game: scope, aim by tilt or finger, fire")
set(CPACK_PACKAGE_INSTALL_DIRECTORY sniper)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Found at run time, not linked: the font that covers the Chinese texts, Mesa's drivers for
# GLES where there is no GPU driver of the vendor's, and SDL2_mixer, which the game loads when
# it opens a sound device.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, libgl1-mesa-dri, libegl-mesa0, libsdl2-mixer-2.0-0")
include(CPack)

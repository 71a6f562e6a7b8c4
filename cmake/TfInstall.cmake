# Install rules and the Debian package (cpack -G DEB in the build folder). The installed layout is the one
# tf::Paths looks for next to the executable:
#   <prefix>/bin/timefront, timefront-sim, timefront-games (the local game service the game starts)
#   <prefix>/share/timefront/{data, assets, baked}
#   <prefix>/share/applications, icons/hicolor, metainfo, man/man6
include(GNUInstallDirs)
set(TF_SHARE ${CMAKE_INSTALL_DATADIR}/timefront)

install(TARGETS timefront timefront-sim timefront-games RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${TF_SHARE}/data)
install(FILES ${CMAKE_SOURCE_DIR}/assets/fonts.json DESTINATION ${TF_SHARE}/assets)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/sounds DESTINATION ${TF_SHARE}/assets)
# The bakes: atlases and manifests (not the single part PNGs, which only previews read), sounds, and music as
# Ogg only (an older bake's WAVs stay behind).
install(DIRECTORY ${TF_BAKED_DIR}/art DESTINATION ${TF_SHARE}/baked PATTERN "parts" EXCLUDE)
install(DIRECTORY ${TF_BAKED_DIR}/sounds DESTINATION ${TF_SHARE}/baked)
install(DIRECTORY ${TF_BAKED_DIR}/music DESTINATION ${TF_SHARE}/baked FILES_MATCHING PATTERN "*.ogg")

# The icon: the age-one emblem from the baked art, at the hicolor sizes.
set(TF_ICON_SOURCE ${TF_BAKED_DIR}/art/icons/ages/parts/age1.png)
if(NOT TF_BAKE_ASSETS AND NOT EXISTS ${TF_ICON_SOURCE})
  message(WARNING "${TF_ICON_SOURCE} is missing: no icons, and the package will lack them")
  set(tf_no_icons ON)
endif()
# With TF_BAKE_ASSETS the PNG comes out of the ages sheet's bake (its manifest is the rule's output).
if(TF_BAKE_ASSETS)
  set(tf_icon_dep ${TF_BAKED_DIR}/art/icons/ages/manifest.json)
else()
  set(tf_icon_dep ${TF_ICON_SOURCE})
endif()
set(tf_icon_outputs "")
set(tf_icon_sizes 32 48 64 128 256)
if(tf_no_icons)
  set(tf_icon_sizes "")
endif()
foreach(px ${tf_icon_sizes})
  set(out ${CMAKE_BINARY_DIR}/icons/hicolor/${px}x${px}/apps/timefront.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/hicolor/${px}x${px}/apps
    COMMAND $<TARGET_FILE:iconbake> ${TF_ICON_SOURCE} ${out} --size ${px}
    DEPENDS iconbake ${tf_icon_dep}
    COMMENT "Icon ${px}x${px}" VERBATIM)
  list(APPEND tf_icon_outputs ${out})
endforeach()
add_custom_target(tf_icons ALL DEPENDS ${tf_icon_outputs})
if(NOT tf_no_icons)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  # The window's own icon (Platform reads <baked>/icon.png, in the build tree the baked part itself).
  install(FILES ${CMAKE_BINARY_DIR}/icons/hicolor/128x128/apps/timefront.png DESTINATION ${TF_SHARE}/baked
    RENAME icon.png)
endif()

install(FILES ${CMAKE_SOURCE_DIR}/packaging/timefront.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/packaging/timefront.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/io.timefront.Timefront.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/io.timefront.Timefront.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(${CMAKE_SOURCE_DIR}/packaging/timefront.6.in ${CMAKE_BINARY_DIR}/packaging/timefront.6 @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/timefront.6.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/timefront.6
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/timefront.6 VERBATIM)
add_custom_target(tf_manpage ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/timefront.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/timefront.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# cpack -G DEB: one package, the libraries found by dpkg-shlibdeps, the font the game draws with.
set(CPACK_PACKAGE_NAME timefront)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Timefront developers <dev@timefront.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Side-view battle strategy through seven ages")
set(CPACK_PACKAGE_DESCRIPTION "Timefront is a side-view battle strategy game: buy units, build turrets, evolve
through seven ages from clubs to hovertanks, and bring down the other side's base.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
include(CPack)

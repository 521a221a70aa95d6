# What `cmake --install` lays out, as GNUInstallDirs names the folders: the game, its data where
# the game looks for it (<prefix>/share/tovrin beside <prefix>/bin), and what a desktop needs.
install(TARGETS tovrin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tovrin)
install(FILES ${PROJECT_SOURCE_DIR}/dist/tovrin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/dist/tovrin.metainfo.xml.in ${PROJECT_BINARY_DIR}/tovrin.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tovrin.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${TOVRIN_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${TOVRIN_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

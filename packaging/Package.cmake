# Included by the top CMakeLists.txt: what an installed program has beyond its program folder, and
# the Debian package made from it.

# The AppStream id names the desktop entry and the metadata.
set(DIZOZ_APP_ID org.chengxinwendao.Chengxin)
install(FILES desktop/${DIZOZ_APP_ID}.desktop DESTINATION share/applications)
install(FILES desktop/${DIZOZ_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# An installed program keeps its settings in the user's config folder, whoever runs it; this file
# beside the executable tells it that it is installed (core/shell/ProgramFiles).
install(FILES packaging/installed DESTINATION ${DIZOZ_INSTALL_DIR})

# Debian's documents: the machine-readable copyright, the changelog and the manual page, the last
# two compressed the way Debian's tools do (gzip -9n: no name, no time stamp).
set(DIZOZ_DOCS_DIR ${CMAKE_BINARY_DIR}/packaging)
foreach(document changelog chengxin.1)
  add_custom_command(
    OUTPUT ${DIZOZ_DOCS_DIR}/${document}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DIZOZ_DOCS_DIR}
    COMMAND sh -c "gzip -9n -c '${CMAKE_SOURCE_DIR}/packaging/${document}' > '${DIZOZ_DOCS_DIR}/${document}.gz'"
    DEPENDS packaging/${document}
    VERBATIM)
  list(APPEND DIZOZ_DOCS ${DIZOZ_DOCS_DIR}/${document}.gz)
endforeach()
add_custom_target(package_documents ALL DEPENDS ${DIZOZ_DOCS})
install(FILES packaging/copyright ${DIZOZ_DOCS_DIR}/changelog.gz DESTINATION share/doc/chengxin)
install(FILES ${DIZOZ_DOCS_DIR}/chengxin.1.gz DESTINATION share/man/man1)

# Built as Debian builds its own programs: fortified C library calls (they need the optimiser), a
# read-only GOT, and no compiler tag in each object.
if(NOT DIZOZ_SANITIZE)
  target_compile_definitions(dizoz_flags INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
target_compile_options(dizoz_flags INTERFACE -fno-ident)
target_link_options(chengxin PRIVATE -Wl,-z,relro,-z,now)
# The C library's start files bring a compiler tag of their own; the installed copy goes without.
install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${DIZOZ_INSTALL_DIR}/chengxin\" COMMAND_ERROR_IS_FATAL ANY)")

set(CPACK_PACKAGE_NAME chengxin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chinese temple-lot divination")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_SOURCE_DIR}/packaging/description)
set(CPACK_PACKAGE_CONTACT "澄心问道 <chengxin@chengxinwendao.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries and their versions come from the binary (dpkg-shlibdeps); what it loads or shows
# without linking it is named here: Qt's platform plugins and its SQLite driver (the journal),
# OpenCC's dictionaries, the fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, libqt6sql6-sqlite, libopencc-data, fonts-arphic-uming | fonts-noto-cjk, fonts-arphic-ukai")
# Noto CJK has the Hong Kong forms (説, 綫 …) the AR PL faces lack. The help has a window of its
# own, so a CHM viewer is only a choice.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xchm")
# The executable stripped, its debug symbols in chengxin-dbgsym.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/InstalledSize.cmake)
include(CPack)

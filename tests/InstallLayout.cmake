# What `cmake --install` lays out: the program folder lib/chengxin/ (the executable, dat/ with the
# help, skins/, the marker of an installed folder) — and no settings file, even when a run from the
# build folder left one there — with the bin/chengxin link, the desktop entry, the metadata and the
# icons that AppStream accepts as one tree, the copyright, the changelog and the manual page.
set(settings "${BUILD}/app/dat/DizOz.ini")
set(made_settings FALSE)
if(NOT EXISTS "${settings}")
  file(WRITE "${settings}" "[window]\r\nleft=1\r\n")
  set(made_settings TRUE)
endif()
set(prefix "${BUILD}/install-layout-test")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}" RESULT_VARIABLE failed OUTPUT_QUIET)
if(made_settings)
  file(REMOVE "${settings}")
endif()
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(wanted lib/chengxin/chengxin lib/chengxin/dat lib/chengxin/dat/help/index.html lib/chengxin/installed
        bin/chengxin share/applications/org.chengxinwendao.Chengxin.desktop
        share/metainfo/org.chengxinwendao.Chengxin.metainfo.xml
        share/icons/hicolor/256x256/apps/chengxin.png share/icons/hicolor/16x16/apps/chengxin.png
        share/doc/chengxin/copyright share/doc/chengxin/changelog.gz share/man/man1/chengxin.1.gz)
  if(NOT EXISTS "${prefix}/${wanted}")
    message(FATAL_ERROR "not installed: ${wanted}")
  endif()
endforeach()
file(GLOB skins "${prefix}/lib/chengxin/skins/*.skn")
if(NOT skins)
  message(FATAL_ERROR "no skins installed")
endif()
file(READ_SYMLINK "${prefix}/bin/chengxin" link)
if(NOT link STREQUAL "../lib/chengxin/chengxin")
  message(FATAL_ERROR "bin/chengxin links to ${link}")
endif()
if(EXISTS "${prefix}/lib/chengxin/dat/DizOz.ini")
  message(FATAL_ERROR "the builder's settings file was installed")
endif()
execute_process(COMMAND appstreamcli validate-tree --no-net "${prefix}" RESULT_VARIABLE invalid OUTPUT_VARIABLE said
                ERROR_VARIABLE said)
if(invalid)
  message(FATAL_ERROR "appstreamcli validate-tree:\n${said}")
endif()
execute_process(COMMAND sh -c "gzip -dc '${prefix}/share/man/man1/chengxin.1.gz' | LC_ALL=C.UTF-8 man --warnings -l - 2>&1 >/dev/null"
                OUTPUT_VARIABLE said)
if(NOT said STREQUAL "")
  message(FATAL_ERROR "man finds fault with chengxin(1):\n${said}")
endif()
file(REMOVE_RECURSE "${prefix}")

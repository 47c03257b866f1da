# cpack -G DEB: the programs, their manual pages and picture, its copyright and changelog. The
# library and its header install with cmake --install, for programs of one's own.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/sawangles)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${PROJECT_SOURCE_DIR}/docs/angles.svg
        DESTINATION ${doc_dir} COMPONENT program)

# Debian compresses manual pages and changelogs with gzip -9n (no name, no time stamp), so that
# the same sources make the same package.
find_program(GZIP gzip REQUIRED)
set(compressed_files)
foreach(source IN LISTS SAWANGLES_PROGRAMS ITEMS changelog)
  if(source STREQUAL "changelog")
    set(path ${CMAKE_CURRENT_LIST_DIR}/changelog)
    set(compressed ${PROJECT_BINARY_DIR}/changelog.gz)
  else()
    set(path ${PROJECT_SOURCE_DIR}/docs/${source}.1)
    set(compressed ${PROJECT_BINARY_DIR}/${source}.1.gz)
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
  endif()
  add_custom_command(OUTPUT ${compressed} COMMAND ${GZIP} -9n -c ${path} > ${compressed}
                     DEPENDS ${path} VERBATIM)
  list(APPEND compressed_files ${compressed})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed_files})
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${doc_dir} COMPONENT program)

set(CPACK_PACKAGE_NAME sawangles)
set(CPACK_PACKAGE_VENDOR "sawangles maintainers")
set(CPACK_PACKAGE_CONTACT "sawangles maintainers <maintainers@users.noreply.c-seed-0a888b50.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "table-saw settings for polygonal forms with sloped sides")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "sawangles works out how to set a table saw to cut the corners of a tapered
box, a planter, a hopper or a staved column. Given the number of sides and the
slope of the sides, it prints the miter gauge angle, the blade tilt for
mitered corners and the blade tilt for butted corners, to four decimals.
It asks its two questions on the terminal, or takes them from a pipe.
sawchart prints the settings as a chart to pin up, in text, CSV or SVG, and
sawcuts prints a form's cut list: its boards' sizes and the plank for them.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL program)
set(CPACK_GENERATOR DEB)
include(CPack)

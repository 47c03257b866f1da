# cpack -G DEB: a package per install component. sawangles: the programs (each with vio linked
# into it), their manual pages and the picture; libvio-dev: vio.h, the static library, the CMake
# package and vio.pc; and, built with BUILD_SHARED_LIBS, libvio1: the shared library, with its
# shlibs file, on which libvio-dev then depends. Each carries the copyright and changelog.
set(package_components program development)
set(program_package sawangles)
set(development_package libvio-dev)
if(TARGET vio_shared)
  get_target_property(vio_soversion vio_shared SOVERSION)
  list(APPEND package_components library)
  set(library_package libvio${vio_soversion})
  set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS library)
  set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/docs/angles.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${program_package} COMPONENT program)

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

foreach(component IN LISTS package_components)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${${component}_package} COMPONENT ${component})
  string(TOUPPER ${component} COMPONENT)
  set(CPACK_DEBIAN_${COMPONENT}_PACKAGE_NAME ${${component}_package})
endforeach()

# Each description's first line is its package's synopsis.
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "table-saw settings for polygonal forms with sloped sides
sawangles works out how to set a table saw to cut the corners of a tapered
box, a planter, a hopper or a staved column. Given the number of sides and the
slope of the sides, it prints the miter gauge angle, the blade tilt for
mitered corners and the blade tilt for butted corners, to four decimals.
It asks its two questions on the terminal, or takes them from a pipe.
sawchart prints the settings as a chart to pin up, in text, CSV or SVG,
sawcuts prints a form's cut list: its boards' sizes and the plank for them,
and sawcorner prints the settings of any one corner, with unequal slopes and
thicknesses, and of crown molding on a compound miter saw.")
set(vio_summary "vio prompts for typed values with a default and units, and prints typed
values with the fewest decimals that reproduce them, an engineering form for
exponents and thousands separators, on the console through C stdio.")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "console value input and output for C++ (development files)
${vio_summary}
This package holds the header vio/vio.h, the static library, the CMake package
(find_package(vio)) and the pkg-config file vio.pc.")
set(CPACK_DEBIAN_LIBRARY_DESCRIPTION "console value input and output for C++ (shared library)
${vio_summary}
This package holds the shared library.")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")  # or it would come first in every description
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)

# The shared library's package gets a shlibs file, and lets dpkg's ldconfig trigger update the
# loader's cache. CPack 3.25 would call ldconfig from a postinst and a postrm of its own unless
# the package brings those scripts; naming them, though there are none, keeps it from writing
# them (CPack warns that it skips them).
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/libvio/triggers
    ${CMAKE_CURRENT_LIST_DIR}/libvio/postinst ${CMAKE_CURRENT_LIST_DIR}/libvio/postrm)

set(CPACK_PACKAGE_NAME sawangles)
set(CPACK_PACKAGE_VENDOR "sawangles maintainers")
set(CPACK_PACKAGE_CONTACT "sawangles maintainers <maintainers@users.noreply.c-seed-0a888b50.example>")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING IGNORE)
set(CPACK_COMPONENTS_ALL ${package_components})
set(CPACK_GENERATOR DEB)
include(CPack)

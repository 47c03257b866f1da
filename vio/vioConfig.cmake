# find_package(vio): the vio static library as the imported target vio::vio.
include("${CMAKE_CURRENT_LIST_DIR}/vioTargets.cmake")
